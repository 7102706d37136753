#pragma once

#include "base/Money.h"

#include <QDate>

namespace quorra {

class Database;
class StatementServices;

// The unhealthy-work premium item and its reflex.
class UnhealthyPremiumItem {
public:
    UnhealthyPremiumItem(Database& database, StatementServices& services)
        : m_database(database)
        , m_services(services) {}

    // 0.1, 0.2 or 0.4 for the grades 1, 2 and 4; 0 for any other grade.
    static long double unhealthyRate(int grade);
    Money calculateUnhealthyPremium(qint64 caseId);
    Money unhealthyReflex(bool caseComputesUnhealthy, bool rowAsksForUnhealthy, int year, int month,
                          bool oneSixth, const QDate& date, qint64 caseId);
    Money unhealthyTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
};

} // namespace quorra
