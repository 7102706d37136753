/*
 * Declares the FGTS calculator. It works through references to the database and to TdmComuns,
 * whose shared statement CalculateFgts fills, and both must outlive it.
 */
#pragma once

#include "shell/Money.h"

#include <QDate>

namespace quorra {

class Database;
class TdmComuns;

// The FGTS deposits and their dismissal fine.
class TdmFGTS {
public:
    TdmFGTS(Database& database, TdmComuns& comuns)
        : m_database(database)
        , m_comuns(comuns) {}

    Money CalculateFgts(qint64 caseId, const QDate& contractStart, const QDate& contractEnd);
    Money FgtsTotal(qint64 caseId);

private:
    Database& m_database;
    TdmComuns& m_comuns;
};

} // namespace quorra
