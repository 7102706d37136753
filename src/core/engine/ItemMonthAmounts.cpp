/*
 * Collects the nominal amounts of one claimed item month by month from the statement. Items with a
 * statement column are read straight from it through the pointer to member that ColumnOf picks.
 * Vacation and fines have no column, so AddCorrected rebuilds theirs by dividing a corrected
 * amount by the month's correction factor. Both paths skip the same months: those without a factor
 * or with factor 0.
 */
#include "core/engine/ItemMonthAmounts.h"

#include "core/database/RowStore.h"
#include "core/engine/StatementServices.h"

#include <utility>

namespace quorra {

namespace {

// Vacation, interest and fines give null. The caller handles vacation and fines itself, so
// interest yields no months.
StatementColumn ColumnOf(ClaimItem item) {
    switch (item) {
    case ClaimItem::Notice:
        return &StatementMonth::notice;
    case ClaimItem::Salary:
        return &StatementMonth::salary;
    case ClaimItem::Thirteenth:
        return &StatementMonth::thirteenthSalary;
    case ClaimItem::Fgts:
        return &StatementMonth::fgts;
    case ClaimItem::Overtime:
        return &StatementMonth::overtime;
    case ClaimItem::NightPremium:
        return &StatementMonth::nightPremium;
    case ClaimItem::UnhealthyPremium:
        return &StatementMonth::unhealthyPremium;
    case ClaimItem::HazardPremium:
        return &StatementMonth::hazardPremium;
    case ClaimItem::WeeklyRest:
        return &StatementMonth::weeklyRest;
    case ClaimItem::Vacation:
    case ClaimItem::Interest:
    case ClaimItem::Fines:
        break;
    }
    return nullptr;
}

// A corrected amount brought back to the nominal amount of its month.
void AddCorrected(std::vector<MonthAmount>& amounts, const StatementMonth* month, Money corrected) {
    // A corrected 1,000.0000 (10,000,000 units) in a month with factor 1.25 gives 8,000,000 units.
    // A missing or zero factor, or a zero amount, adds nothing.
    if (!month || !month->correctionFactor || *month->correctionFactor == 0 || corrected.isZero())
        return;
    amounts.push_back(
        {month, static_cast<long double>(corrected.units()) / *month->correctionFactor});
}

} // namespace

std::vector<MonthAmount> ItemMonthAmounts(StatementServices& services, ClaimItem item, Money total,
                                          qint64 caseId) {
    std::vector<MonthAmount> amounts;
    // A zero total stops here even for column items, whose amounts otherwise come from the column,
    // not from total.
    if (total.isZero())
        return amounts;
    Statement& statement = services.statement();
    if (const StatementColumn column = ColumnOf(item)) {
        for (const StatementMonth* month : std::as_const(statement).months()) {
            const Money amount = month->*column;
            if (!amount.isZero() && month->correctionFactor && *month->correctionFactor != 0)
                amounts.push_back({month, static_cast<long double>(amount.units())});
        }
    } else if (item == ClaimItem::Vacation) {
        for (const Row& row :
             RowStore(services.database()).caseRows(CaseTable(u"TAB_FERIAS"), caseId)) {
            const QDate end = row.date(u"PERIODO_FINAL");
            if (end.isValid())
                AddCorrected(amounts, std::as_const(statement).find(end.year(), end.month()),
                             row.money(u"VALOR_DEVIDO"));
        }
    } else if (item == ClaimItem::Fines) {
        // The fines' whole total goes to the contract's end month; without a contract end they
        // give no month.
        const QDate dismissal = services.contractEnd();
        if (dismissal.isValid())
            AddCorrected(amounts,
                         std::as_const(statement).find(dismissal.year(), dismissal.month()), total);
    }
    return amounts;
}

} // namespace quorra
