/*
 * Builds a program folder in a temporary directory, opens its database there and prepares the
 * reference tables; the insert helpers then add single reference rows through SQL.
 */
#include "support/TestFolders.h"

#include "base/ProgramFolder.h"
#include "core/database/Schema.h"
#include "core/reference/ShippedTables.h"

#include <gtest/gtest.h>

namespace quorra::test {

TestProgram::TestProgram(Tables tables) {
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    m_database = std::make_unique<Database>(DataDirectory(folder()));
    // With Empty the reference tables are created without rows before EnsureReferenceTables runs;
    // with Shipped that call alone sets them up.
    if (tables == Tables::Empty)
        CreateEmptyReferenceTables(*m_database);
    EnsureReferenceTables(*m_database);
}

QString TestProgram::folder() const {
    return m_dir.path() + QLatin1Char('/');
}

void TestProgram::insertIndex(const QDate& date, double index, int series) {
    // Dates are stored as yyyy-MM-dd text; OR REPLACE lets a later row whose key clashes overwrite
    // the earlier one.
    m_database->execute(
        QStringLiteral("INSERT OR REPLACE INTO DIARIO (CodIndice, Data, Indice) VALUES (?, ?, ?)"),
        {series, date.toString(QStringLiteral("yyyy-MM-dd")), index});
}

void TestProgram::insertMinimumWage(int year, int month, double wage) {
    m_database->execute(
        QStringLiteral("INSERT OR REPLACE INTO VALORES (Ano, Mes, SalMin) VALUES (?, ?, ?)"),
        {year, month, wage});
}

} // namespace quorra::test
