#pragma once

#include "base/Money.h"

namespace quorra {

class Database;
class StatementServices;

// Other credits and other debits.
class OtherEntriesItem {
public:
    OtherEntriesItem(Database& database, StatementServices& services)
        : m_database(database)
        , m_services(services) {}

    Money calculateOtherCredits(qint64 caseId);
    // The corrected total of the debits, as a positive amount; the run subtracts it.
    Money calculateOtherDebits(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
};

} // namespace quorra
