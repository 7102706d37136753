#include "core/engine/ChosenTotals.h"

#include "base/TextHelpers.h"
#include "core/database/Row.h"
#include "core/engine/ItemTotals.h"

namespace quorra {

namespace {

const char16_t* CaseFlag(ClaimItem item) {
    switch (item) {
    case ClaimItem::Notice:
        return u"CALCULA_AVISO_PREVIO";
    case ClaimItem::Salary:
        return u"CALCULA_SALARIO";
    case ClaimItem::Thirteenth:
        return u"CALCULA_13_SALARIO";
    case ClaimItem::Vacation:
        return u"CALCULA_FERIAS";
    case ClaimItem::Fgts:
        return u"CALCULA_FGTS";
    case ClaimItem::Overtime:
        return u"CALCULA_HORAS_EXTRAS";
    case ClaimItem::NightPremium:
        return u"CALCULA_NOTURNO";
    case ClaimItem::UnhealthyPremium:
        return u"CALCULA_INSALUBRIDADE";
    case ClaimItem::HazardPremium:
        return u"CALCULA_PERICULOSIDADE";
    case ClaimItem::WeeklyRest:
        return u"CALCULA_RSR";
    case ClaimItem::Interest:
        return u"CALCULA_JUROS";
    case ClaimItem::Fines:
        return u"CALCULA_MULTAS";
    }
    return u"";
}

Money StoredTotal(ItemTotals& totals, ClaimItem item, qint64 caseId) {
    switch (item) {
    case ClaimItem::Notice:
        return totals.noticeTotal(caseId);
    case ClaimItem::Salary:
        return totals.salaryTotal(caseId);
    case ClaimItem::Thirteenth:
        return totals.thirteenthTotal(caseId);
    case ClaimItem::Vacation:
        return totals.vacationTotal(caseId);
    case ClaimItem::Fgts:
        return totals.fgtsTotal(caseId);
    case ClaimItem::Overtime:
        return totals.overtimeTotal(caseId);
    case ClaimItem::NightPremium:
        return totals.nightPremiumTotal(caseId);
    case ClaimItem::UnhealthyPremium:
        return totals.unhealthyTotal(caseId);
    case ClaimItem::HazardPremium:
        return totals.hazardTotal(caseId);
    case ClaimItem::WeeklyRest:
        return totals.weeklyRestTotal(caseId);
    case ClaimItem::Interest:
        return totals.interestTotal(caseId);
    case ClaimItem::Fines:
        return totals.finesTotal(caseId);
    }
    return {};
}

} // namespace

Money ChosenTotal(ItemTotals& totals, const Row& caseRecord, const Row& askingRow,
                  const ItemChoice& choice) {
    if (!IsYes(caseRecord.text(CaseFlag(choice.item))) || !IsYes(askingRow.text(choice.column)))
        return {};
    return StoredTotal(totals, choice.item, caseRecord.integer(u"PROCESSO_ID"));
}

Money ChosenTotals(ItemTotals& totals, const Row& caseRecord, const Row& askingRow,
                   std::initializer_list<ItemChoice> choices) {
    Money sum;
    for (const ItemChoice& choice : choices)
        sum += ChosenTotal(totals, caseRecord, askingRow, choice);
    return sum;
}

} // namespace quorra
