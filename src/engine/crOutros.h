#pragma once

#include "shell/Money.h"

namespace quorra {

class Database;
class TdmComuns;

// Other credits and other debits.
class TdmOutros {
public:
    TdmOutros(Database& database, TdmComuns& comuns)
        : m_database(database)
        , m_comuns(comuns) {}

    Money CalculateOtherCredits(qint64 caseId);
    // The corrected total of the debits, as a positive amount; the run subtracts it.
    Money CalculateOtherDebits(qint64 caseId);

private:
    Database& m_database;
    TdmComuns& m_comuns;
};

} // namespace quorra
