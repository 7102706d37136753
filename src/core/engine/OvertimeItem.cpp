#include "core/engine/OvertimeItem.h"

#include "base/Error.h"
#include "base/TextHelpers.h"
#include "core/database/RowStore.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/PaidOvertime.h"
#include "core/engine/StatementAverages.h"
#include "core/engine/StatementServices.h"

namespace quorra {

namespace {

const QString kItem = QStringLiteral("Horas Extras");
const QString kTable = QStringLiteral("TAB_HORAS_EXTRAS");

} // namespace

Money OvertimeItem::calculateOvertime(qint64 caseId) {
    const std::vector<Row> periods = RowStore(m_database).caseRows(CaseTable(kTable), caseId);
    // The first period decides for all of them.
    const QString onlyReflexes =
        periods.empty() ? QStringLiteral("N") : FlagOf(periods.front().text(u"IND_APENAS_REFLEXO"));
    // An overtime hour is paid in full, or only its premium is due (the hour itself was paid).
    const int fullHour =
        periods.empty() || periods.front().text(u"IND_APENAS_ADICIONAL") == QLatin1String("N") ? 1
                                                                                               : 0;

    for (const Row& period : periods) {
        const MonthBaseParts parts = HourBaseParts(period);
        const Fraction overtimeRate = PercentRate(period, u"PERCENTUAL", fullHour);
        const Fraction nightRate = PercentRate(period, u"ACRESCIMO_NOTURNO", fullHour);
        const std::vector<QDate> months = PeriodMonths(kItem, period);
        // The hours claimed in each month: those due less those already paid.
        QString paidError;
        const std::optional<std::vector<PaidOvertime::MonthHours>> hours =
            PaidOvertime::periodHours(period, &paidError);
        if (!hours)
            throw CalculationError(paidError);
        if (hours->size() != months.size())
            throw CalculationError(QStringLiteral("Horas Extras: período inválido."));
        for (size_t i = 0; i < months.size(); ++i) {
            const QDate& month = months[i];
            const qint64 dayHours = (*hours)[i].claimedDay;
            const qint64 nightHours = (*hours)[i].claimedNight;
            const Fraction hour = HourValue(m_services.monthBase(caseId, month, parts), period);
            const Fraction dayOvertime = overtimeRate * hour;
            const Fraction nightOvertime = overtimeRate * nightRate * hour;
            const Money amount =
                HoursTimes(dayHours, dayOvertime) + HoursTimes(nightHours, nightOvertime);

            StatementMonth& row = m_services.requireStatementMonth(month.year(), month.month());
            row.overtime += amount;
            AddHours(row.dayOvertimeHours, dayHours);
            AddHours(row.nightOvertimeHours, nightHours);
            row.dayOvertimeHourValue = RunningMean(row.dayOvertimeHourValue, dayOvertime);
            row.nightOvertimeHourValue = RunningMean(row.nightOvertimeHourValue, nightOvertime);
            row.onlyReflexOvertime = onlyReflexes;
            m_services.processPendingEvents();
        }
    }

    return StoreCorrectedTotal(m_services, m_database, onlyReflexes == QLatin1String("N"),
                               &StatementMonth::overtime, kTable, QStringLiteral("VALOR_APURADO"),
                               caseId);
}

OvertimeHourValues OvertimeItem::hourValuesOf(qint64 caseId, const QDate& month) {
    if (!month.isValid())
        return {};
    const std::vector<Row> periods = RowStore(m_database).caseRows(CaseTable(kTable), caseId);
    if (periods.empty())
        return {};
    const int fullHour =
        periods.front().text(u"IND_APENAS_ADICIONAL") == QLatin1String("N") ? 1 : 0;
    const QDate first(month.year(), month.month(), 1);
    OvertimeHourValues values;
    for (const Row* period : PeriodsValuing(kItem, periods, first)) {
        const Fraction hour =
            HourValue(m_services.monthBase(caseId, first, HourBaseParts(*period)), *period);
        const Fraction overtimeRate = PercentRate(*period, u"PERCENTUAL", fullHour);
        const Fraction nightRate = PercentRate(*period, u"ACRESCIMO_NOTURNO", fullHour);
        values.day = RunningMean(values.day, overtimeRate * hour);
        values.night = RunningMean(values.night, overtimeRate * nightRate * hour);
    }
    return values;
}

Money OvertimeItem::overtimeReflex(bool caseComputesOvertime, bool rowAsksForOvertime,
                                   OvertimeReflexDetail* detail, bool oneSixth,
                                   const ReflexWindow& window, qint64 caseId) {
    if (detail)
        *detail = {};
    if (!caseComputesOvertime || !rowAsksForOvertime)
        return {};

    AverageParts dayHours;
    dayHours.dayOvertimeHours = true;
    dayHours.oneSixth = oneSixth;
    AverageParts nightHours;
    nightHours.nightOvertimeHours = true;
    nightHours.oneSixth = oneSixth;

    if (window.courtPractice()) {
        dayHours.exactHours = true;
        nightHours.exactHours = true;
        HourAverages day;
        HourAverages night;
        day.hours = m_averages.statementAverage(caseId, window.start, window.end, dayHours);
        night.hours = m_averages.statementAverage(caseId, window.start, window.end, nightHours);
        if (day.hours > Money() || night.hours > Money()) {
            const OvertimeHourValues values = hourValuesOf(caseId, window.hourValueMonth);
            if (day.hours > Money())
                day.hourValue = values.day;
            if (night.hours > Money())
                night.hourValue = values.night;
        }
        if (detail)
            *detail = {day.hours, day.hourValue, night.hours, night.hourValue};
        return HoursTimesValue(day.hours, day.hourValue) +
               HoursTimesValue(night.hours, night.hourValue);
    }

    AverageParts dayValue;
    dayValue.dayOvertimeHourValue = true;
    const HourAverages day =
        m_averages.hoursTimesHourValue(caseId, window.start, window.end, dayHours, dayValue);
    AverageParts nightValue;
    nightValue.nightOvertimeHourValue = true;
    const HourAverages night =
        m_averages.hoursTimesHourValue(caseId, window.start, window.end, nightHours, nightValue);

    if (detail)
        *detail = {day.hours, day.hourValue, night.hours, night.hourValue};
    return day.amount + night.amount;
}

Money OvertimeItem::overtimeTotal(qint64 caseId) {
    return FirstItemColumn(m_database, kTable, QStringLiteral("VALOR_APURADO"), caseId);
}

} // namespace quorra
