/*
 * Averages statement columns over a range of months for one case. statementAverage first has
 * StatementServices build every month of the range, then walks those months in key order, adding
 * the selected amounts, hours or hour values, and optionally the weekly-rest add-on, taken either
 * month by month from the services' rest calendar or as one sixth of the average. The divisor
 * depends on the kind of column: every month for amounts and hours, only months with a non-zero
 * value for hour values. hoursTimesHourValue chains two such averages and multiplies them.
 */
#include "core/engine/StatementAverages.h"

#include "base/Calendar.h"
#include "base/Fraction.h"
#include "base/Rounding.h"
#include "core/engine/StatementServices.h"

namespace quorra {

namespace {

// Hours of a month (hundredths) rounded to a whole hour, ties to even: 20.5 gives 20, 21.5
// gives 22.
qint64 WholeHours(qint64 hundredths) {
    return DivideRoundingTiesToEven(hundredths, 100);
}

// Hours take precedence when the divisor is chosen below, then hour values; anything else is
// averaged as amounts.
bool AnyHours(const AverageParts& parts) {
    return parts.dayOvertimeHours || parts.nightOvertimeHours || parts.nightHours;
}

bool AnyHourValue(const AverageParts& parts) {
    return parts.dayOvertimeHourValue || parts.nightOvertimeHourValue || parts.nightHourPremium;
}

} // namespace

Money HoursTimesValue(Money hours, Money value) {
    // Both operands are in ten-thousandths, so the product is divided by 10000 once and rounded
    // once: 2 hours (20000) times 15.00 (150000) gives 300000, that is 30.00.
    return (Fraction::of(hours) * Fraction::of(value) / 10000).rounded();
}

Money StatementAverages::statementAverage(qint64 caseId, const QDate& start, const QDate& end,
                                          const AverageParts& parts) {
    if (!start.isValid() || !end.isValid())
        return {};
    // Both ends sit on day 1, so the month-by-month walk in ensureStatementMonths always reaches
    // the end month, also on day 1.
    const QDate firstMonth(start.year(), start.month(), 1);
    const QDate lastMonth(end.year(), end.month(), 1);
    m_services.ensureStatementMonths(lastMonth, firstMonth, caseId);

    qint64 months = 0;
    qint64 nonZeroMonths = 0;
    Money amounts;
    // Whole hours, or hundredths of an hour when the hours are taken as entered.
    qint64 hours = 0;
    // Whole hours times 10000, or hundredths times 100, both give ten-thousandths of an hour.
    const qint64 hourScale = parts.exactHours ? 100 : 10000;
    // By the calendar the add-on of the weekly rest is each month's own ratio: it is summed
    // month by month (in ten-thousandths of an amount or of an hour), exactly.
    const WeeklyRestCalendar* calendar = parts.oneSixth ? m_services.restCalendar() : nullptr;
    Fraction restOnAmounts(0);
    Fraction restOnHours(0);
    const auto addHours = [&hours, &parts](const std::optional<qint64>& column) {
        hours += parts.exactHours ? column.value_or(0) : WholeHours(column.value_or(0));
    };
    // Zero hour values are neither added nor counted, so months without one do not pull the
    // average down.
    const auto addHourValue = [&](Money value) {
        if (!value.isZero()) {
            amounts += value;
            ++nonZeroMonths;
        }
    };
    for (const StatementMonth* row : m_services.statement().monthsBetween(
             YearMonthKey(start.year(), start.month()), YearMonthKey(end.year(), end.month()))) {
        // The values before this month isolate its own contribution, which is what the calendar
        // ratio applies to.
        const Money amountsBefore = amounts;
        const qint64 hoursBefore = hours;
        ++months;
        if (parts.fixedSalary)
            amounts += row->fixedSalary;
        if (parts.salaryDifference)
            amounts += row->salaryDifference;
        if (parts.variableSalary)
            amounts += row->variableSalary;
        if (parts.unhealthy)
            amounts += row->unhealthyPremium;
        if (parts.hazard)
            amounts += row->hazardPremium;
        if (parts.dayOvertimeHours)
            addHours(row->dayOvertimeHours);
        if (parts.nightOvertimeHours)
            addHours(row->nightOvertimeHours);
        if (parts.nightHours)
            addHours(row->nightHours);
        if (parts.dayOvertimeHourValue)
            addHourValue(row->dayOvertimeHourValue);
        if (parts.nightOvertimeHourValue)
            addHourValue(row->nightOvertimeHourValue);
        if (parts.nightHourPremium)
            addHourValue(row->nightHourPremium);
        if (calendar) {
            const Fraction ratio = calendar->ratio(row->year, row->month);
            const Money monthAmounts = amounts - amountsBefore;
            const auto monthHours = static_cast<Fraction::Integer>(hours - hoursBefore) * hourScale;
            restOnAmounts = restOnAmounts + Fraction::of(monthAmounts) * ratio;
            restOnHours = restOnHours + Fraction(monthHours) * ratio;
        }
        // Lets the feedback handle pending events once per month of a long range.
        m_services.processPendingEvents();
    }

    // A range without months has nothing to average: its average is 0.
    Fraction average(0);
    Fraction averageAddOn(0);
    if (AnyHours(parts)) {
        if (months > 0) {
            average = Fraction(static_cast<Fraction::Integer>(hours) * hourScale, months);
            averageAddOn = restOnHours / months;
        }
    } else if (!AnyHourValue(parts)) {
        if (months > 0) {
            average = Fraction(amounts.units(), months);
            averageAddOn = restOnAmounts / months;
        }
    } else if (nonZeroMonths > 0) {
        average = Fraction(amounts.units(), nonZeroMonths);
        averageAddOn = restOnAmounts / nonZeroMonths;
    }
    // The calendar add-on replaces the flat one; without a calendar a sixth is added: an average
    // of 600.00 becomes 700.00.
    if (calendar)
        average = average + averageAddOn;
    else if (parts.oneSixth)
        average = average + average / 6;
    // Hours taken as entered average to the hundredth of an hour, as they are entered.
    if (parts.exactHours && AnyHours(parts))
        return average.roundedToCents();
    return average.rounded();
}

HourAverages StatementAverages::hoursTimesHourValue(qint64 caseId, const QDate& start,
                                                    const QDate& end, const AverageParts& hours,
                                                    const AverageParts& hourValue) {
    HourAverages result;
    result.hours = statementAverage(caseId, start, end, hours);
    // No hours means no product: the hour-value average is not computed and every field stays 0.
    if (result.hours <= Money())
        return {};
    result.hourValue = statementAverage(caseId, start, end, hourValue);
    result.amount = HoursTimesValue(result.hours, result.hourValue);
    return result;
}

} // namespace quorra
