#include "core/engine/NightPremiumItem.h"

#include "base/TextHelpers.h"
#include "core/database/RowStore.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/StatementAverages.h"
#include "core/engine/StatementServices.h"

namespace quorra {

namespace {

const QString kItem = QStringLiteral("Adicional Noturno");
const QString kTable = QStringLiteral("TAB_NOTURNO");

} // namespace

Money NightPremiumItem::calculateNightPremium(qint64 caseId) {
    const std::vector<Row> periods = RowStore(m_database).caseRows(CaseTable(kTable), caseId);
    // The first period decides for all of them.
    const bool onlyReflexes =
        !periods.empty() && IsYes(periods.front().text(u"IND_APENAS_REFLEXO"));

    for (const Row& period : periods) {
        const MonthBaseParts parts = HourBaseParts(period);
        const Fraction premiumRate = PercentRate(period, u"ACRESCIMO_NOTURNO");
        const qint64 hours = period.scaled(u"NUMERO_MEDIO");
        const std::optional<QString> periodFlag = FlagValue(period.text(u"IND_APENAS_REFLEXO"));
        for (const QDate& month : PeriodMonths(kItem, period)) {
            const Fraction hourPremium =
                premiumRate * HourValue(m_services.monthBase(caseId, month, parts), period);
            const Money amount = HoursTimes(hours, hourPremium);

            StatementMonth& row = m_services.requireStatementMonth(month.year(), month.month());
            row.nightPremium += amount;
            row.nightHourPremium = RunningMean(row.nightHourPremium, hourPremium);
            AddHours(row.nightHours, hours);
            row.onlyReflexNight = periodFlag;
            m_services.processPendingEvents();
        }
    }

    return StoreCorrectedTotal(m_services, m_database, !onlyReflexes, &StatementMonth::nightPremium,
                               kTable, QStringLiteral("VALOR_APURADO"), caseId);
}

Money NightPremiumItem::hourPremiumOf(qint64 caseId, const QDate& month) {
    if (!month.isValid())
        return {};
    const std::vector<Row> periods = RowStore(m_database).caseRows(CaseTable(kTable), caseId);
    const QDate first(month.year(), month.month(), 1);
    Money premium;
    for (const Row* period : PeriodsValuing(kItem, periods, first)) {
        premium = RunningMean(
            premium,
            PercentRate(*period, u"ACRESCIMO_NOTURNO") *
                HourValue(m_services.monthBase(caseId, first, HourBaseParts(*period)), *period));
    }
    return premium;
}

Money NightPremiumItem::nightReflex(bool caseComputesNight, bool rowAsksForNight,
                                    NightReflexDetail* detail, bool oneSixth,
                                    const ReflexWindow& window, qint64 caseId) {
    if (detail)
        *detail = {};
    if (!caseComputesNight || !rowAsksForNight)
        return {};

    AverageParts hours;
    hours.nightHours = true;
    hours.oneSixth = oneSixth;
    if (window.courtPractice()) {
        hours.exactHours = true;
        HourAverages night;
        night.hours = m_averages.statementAverage(caseId, window.start, window.end, hours);
        if (night.hours > Money())
            night.hourValue = hourPremiumOf(caseId, window.hourValueMonth);
        if (detail)
            *detail = {night.hours, night.hourValue};
        return HoursTimesValue(night.hours, night.hourValue);
    }
    AverageParts hourPremium;
    hourPremium.nightHourPremium = true;
    const HourAverages night =
        m_averages.hoursTimesHourValue(caseId, window.start, window.end, hours, hourPremium);
    if (detail)
        *detail = {night.hours, night.hourValue};
    return night.amount;
}

Money NightPremiumItem::nightPremiumTotal(qint64 caseId) {
    return FirstItemColumn(m_database, kTable, QStringLiteral("VALOR_APURADO"), caseId);
}

} // namespace quorra
