#pragma once

#include "base/Money.h"

#include <QDate>

namespace quorra {

class Database;
class StatementServices;

// The hazard premium item and its reflex.
class HazardPremiumItem {
public:
    HazardPremiumItem(Database& database, StatementServices& services)
        : m_database(database)
        , m_services(services) {}

    Money calculateHazardPremium(qint64 caseId);
    Money hazardReflex(bool caseComputesHazard, bool rowAsksForHazard, bool oneSixth,
                       const QDate& date, qint64 caseId);
    Money hazardTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
};

} // namespace quorra
