#pragma once

#include "base/Money.h"
#include "core/engine/ReflexSources.h"

#include <QDate>
#include <QString>

namespace quorra {

class Database;
class StatementServices;
class StatementAverages;

// The overtime averages a reflex used (the notice stores them).
struct OvertimeReflexDetail {
    Money dayHours;
    Money dayHourValue;
    Money nightHours;
    Money nightHourValue;
};

// The value of a day and of a night overtime hour in one month.
struct OvertimeHourValues {
    Money day;
    Money night;
};

// The overtime item and its reflex.
class OvertimeItem {
public:
    OvertimeItem(Database& database, StatementServices& services, StatementAverages& averages)
        : m_database(database)
        , m_services(services)
        , m_averages(averages) {}

    Money calculateOvertime(qint64 caseId);
    // The overtime part of the base of the notice, 13th salary or vacation; 0 unless both the
    // case computes overtime and the asking row asks for it. detail, when given, receives the
    // averages used (0 when none). Under the courts' rule the hours as entered are averaged over
    // the window and valued at the hour of the window's hourValueMonth.
    Money overtimeReflex(bool caseComputesOvertime, bool rowAsksForOvertime,
                         OvertimeReflexDetail* detail, bool oneSixth, const ReflexWindow& window,
                         qint64 caseId);
    // The overtime hour values of month by the periods' own formula (that month's base, the
    // period's divisor and percentages): the mean of the periods that cover the month, as the
    // statement keeps it; for a month outside every period, the period that ends nearest before
    // it, or else the first period after it. 0 without periods.
    OvertimeHourValues hourValuesOf(qint64 caseId, const QDate& month);
    Money overtimeTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
    StatementAverages& m_averages;
};

} // namespace quorra
