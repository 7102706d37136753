#pragma once

#include "base/Money.h"
#include "core/database/Row.h"

#include <QDate>
#include <QString>
#include <optional>

namespace quorra {

class Database;
class StatementServices;

// The weekly paid rest item and the add-on it gives to the notice, 13th salary and vacation
// bases: one sixth, or by the calendar of each month (TIPO_CALCULO "C", WeeklyRestCalendar).
class WeeklyRestItem {
public:
    WeeklyRestItem(Database& database, StatementServices& services)
        : m_database(database)
        , m_services(services) {}

    Money calculateWeeklyRest(qint64 caseId, const QDate& contractStart, const QDate& contractEnd);
    // Makes the case's TAB_RSR row the source of restReflexFlag when the case computes weekly
    // rest and the asking row asks for it; otherwise restReflexFlag answers "N". Under the
    // calendar choice the statement services then take each month's ratio for the add-on.
    void openRestReflex(bool caseComputesRest, bool rowAsksForRest, qint64 caseId,
                        const QDate& contractStart, const QDate& contractEnd);
    // The first character of a TAB_RSR column of the opened row ("N" when empty or not open).
    QString restReflexFlag(const QString& column) const;
    Money weeklyRestTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
    std::optional<Row> m_reflexRow;
};

} // namespace quorra
