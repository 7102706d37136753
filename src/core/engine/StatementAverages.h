#pragma once

#include "base/Money.h"

#include <QDate>

namespace quorra {

class StatementServices;

// What statementAverage averages: amount columns, one hours column or one hour-value column
// (callers pass one kind at a time), and the one-sixth add-on of the weekly paid rest.
struct AverageParts {
    bool fixedSalary = false;
    bool salaryDifference = false;
    bool variableSalary = false;
    bool dayOvertimeHours = false;       // NUMERO_MEDIO_HE_DIURNO
    bool dayOvertimeHourValue = false;   // SALARIO_HE_DIURNO
    bool nightOvertimeHours = false;     // NUMERO_MEDIO_HE_NOTURNO
    bool nightOvertimeHourValue = false; // SALARIO_HE_NOTURNO
    bool nightHours = false;             // NUMERO_MEDIO_HN
    bool nightHourPremium = false;       // SALARIO_HORA_NOTURNO
    bool unhealthy = false;
    bool hazard = false;
    bool oneSixth = false;
    // Hours as entered (hundredths) instead of each month's rounded to a whole hour; their
    // average is rounded to the hundredth.
    bool exactHours = false;
};

// The averages behind a reflex of hours: the hours, the value of an hour and their product.
struct HourAverages {
    Money hours;
    Money hourValue;
    Money amount; // hours × hourValue, rounded to currency
};

// hours × the value of an hour, rounded to currency.
Money HoursTimesValue(Money hours, Money value);

// Averages over a range of statement months.
class StatementAverages {
public:
    explicit StatementAverages(StatementServices& services)
        : m_services(services) {}

    // The average over the statement months from the month of start to the month of end (built
    // first): amounts over every month, hours (each month's rounded to a whole hour, ties to
    // even, unless exactHours) over every month, hour values over the months that have one. 0 for a
    // range without a month, or for hour values without a month that has one.
    Money statementAverage(qint64 caseId, const QDate& start, const QDate& end,
                           const AverageParts& parts);
    // The average of an hours column (hours, with the one-sixth add-on when it asks for it) and,
    // when it is above 0, the average of an hour-value column (hourValue) over the same range;
    // all 0 when there are no hours.
    HourAverages hoursTimesHourValue(qint64 caseId, const QDate& start, const QDate& end,
                                     const AverageParts& hours, const AverageParts& hourValue);

private:
    StatementServices& m_services;
};

} // namespace quorra
