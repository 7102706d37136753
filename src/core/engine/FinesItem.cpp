#include "core/engine/FinesItem.h"

#include "base/Error.h"
#include "base/Fraction.h"
#include "base/TextHelpers.h"
#include "core/database/RowStore.h"
#include "core/engine/ChosenTotals.h"
#include "core/engine/HazardPremiumItem.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/ItemTotals.h"
#include "core/engine/NightPremiumItem.h"
#include "core/engine/OvertimeItem.h"
#include "core/engine/StatementAverages.h"
#include "core/engine/StatementServices.h"
#include "core/engine/UnhealthyPremiumItem.h"

namespace quorra {

QDate FinesReferenceWindowStart(const QDate& contractStart, const QDate& dismissal) {
    const QDate yearBefore = QDate(dismissal.year(), dismissal.month(), 1).addMonths(-11);
    return contractStart.isValid() && contractStart > yearBefore ? contractStart : yearBefore;
}

Money FinesItem::calculateFines(const Row& caseRecord) {
    const qint64 caseId = caseRecord.integer(u"PROCESSO_ID");
    const QDate dismissal = caseRecord.date(u"DATA_FIM_PACTO");
    // A missing row reads as empty: no fine is asked for, and there is no row to store into.
    Row fines = CaseItemRow(m_sources.database, QStringLiteral("TAB_MULTAS"), caseId);

    Money fine467;
    if (IsYes(fines.text(u"IND_CALCULA_467"))) {
        const Money base = ChosenTotals(m_totals, caseRecord, fines,
                                        {{ClaimItem::Notice, u"SOBRE_467_AVISO_PREVIO"},
                                         {ClaimItem::Salary, u"SOBRE_467_SALARIO"},
                                         {ClaimItem::Thirteenth, u"SOBRE_467_13_SALARIO"},
                                         {ClaimItem::Vacation, u"SOBRE_467_FERIAS"},
                                         {ClaimItem::Fgts, u"SOBRE_467_FGTS"},
                                         {ClaimItem::Overtime, u"SOBRE_467_HORA_EXTRA"},
                                         {ClaimItem::NightPremium, u"SOBRE_467_NOTURNO"},
                                         {ClaimItem::UnhealthyPremium, u"SOBRE_467_INSALUBRIDADE"},
                                         {ClaimItem::HazardPremium, u"SOBRE_467_PERICULOSIDADE"},
                                         {ClaimItem::WeeklyRest, u"SOBRE_467_RSR"}});
        fine467 = (Fraction::of(base) / 2).rounded();
    }

    Money fine477;
    if (IsYes(fines.text(u"IND_CALCULA_477"))) {
        // One month's remuneration of the dismissal month: without a dismissal date there is
        // no such month, and the fine would silently be 0.
        if (!dismissal.isValid()) {
            throw CalculationError(
                QStringLiteral("Multa do artigo 477: a data de dispensa não foi informada."));
        }
        // One month's remuneration at the dismissal: under the courts' rule its averages are
        // the notice's.
        const QDate contractStart = caseRecord.date(u"DATA_INICIO_PACTO");
        const ReflexWindow window =
            ReflexRuleOf(caseRecord) == ReflexRule::CourtPractice
                ? NoticeReflexWindow(contractStart, dismissal)
                : ReflexWindow{FinesReferenceWindowStart(contractStart, dismissal), dismissal,
                               dismissal, ReflexRule::AsBefore};
        const auto flag = [](const Row& row, QStringView column) {
            return IsYes(row.text(column));
        };
        StatementServices& services = m_sources.services;

        MonthBaseParts pay;
        pay.fixedSalary = flag(fines, u"SOBRE_477_SALARIO_FIXO");
        pay.salaryDifference = flag(fines, u"SOBRE_477_DIFERENCA_SALAR");
        Money base = services.monthBase(caseId, dismissal, pay);
        if (flag(fines, u"SOBRE_477_SALARIO_VARIAVE")) {
            AverageParts variable;
            variable.variableSalary = true;
            base += m_sources.averages.statementAverage(caseId, window.start, window.end, variable);
        }
        base += m_sources.overtime.overtimeReflex(flag(caseRecord, u"CALCULA_HORAS_EXTRAS"),
                                                  flag(fines, u"SOBRE_477_HORA_EXTRA"), nullptr,
                                                  false, window, caseId);
        base += m_sources.nightPremium.nightReflex(flag(caseRecord, u"CALCULA_NOTURNO"),
                                                   flag(fines, u"SOBRE_477_NOTURNO"), nullptr,
                                                   false, window, caseId);
        base += m_sources.unhealthyPremium.unhealthyReflex(
            flag(caseRecord, u"CALCULA_INSALUBRIDADE"), flag(fines, u"SOBRE_477_INSALUBRIDADE"),
            dismissal.year(), dismissal.month(), false, dismissal, caseId);
        base += m_sources.hazardPremium.hazardReflex(flag(caseRecord, u"CALCULA_PERICULOSIDADE"),
                                                     flag(fines, u"SOBRE_477_PERICULOSIDADE"),
                                                     false, dismissal, caseId);
        // Corrected to the update date by the index of the dismissal month.
        const double index = services.monthIndex(dismissal.month(), dismissal.year(), caseId);
        fine477 = Money::fromCount(static_cast<long double>(base.units()) * index);
    }

    fines.setMoney(u"VALOR_APURADO_467", fine467);
    fines.setMoney(u"VALOR_APURADO_477", fine477);
    RowStore(m_sources.database).update(fines);
    return fine467 + fine477;
}

Money FinesItem::finesTotal(qint64 caseId) {
    const QVariant total = m_sources.database.scalar(
        QStringLiteral("SELECT COALESCE(VALOR_APURADO_467, 0) + COALESCE(VALOR_APURADO_477, 0) "
                       "FROM TAB_MULTAS WHERE PROCESSO_ID = ?"),
        {QVariant::fromValue(caseId)});
    return Money::fromUnits(total.toLongLong());
}

} // namespace quorra
