#pragma once

#include "base/Money.h"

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
    // averages used (0 when none).
    Money overtimeReflex(bool caseComputesOvertime, bool rowAsksForOvertime,
                         OvertimeReflexDetail* detail, bool oneSixth, const QDate& end,
                         const QDate& start, qint64 caseId);
    Money overtimeTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
    StatementAverages& m_averages;
};

} // namespace quorra
