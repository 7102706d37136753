/*
 * Checks the reference tables built from the shipped CSV files in a fresh program folder and the
 * lookups that read them. Row counts are compared with the CSV data lines, and a few known values
 * are read back through ReferenceLookup. EnsureReferenceTables is run again on altered databases:
 * it must not refill or drop existing tables, and it adds the monthly series to DIARIO only once.
 * An empty database must answer no value and a placeholder coverage text.
 */
#include "core/database/Database.h"
#include "core/reference/ReferenceLookup.h"
#include "core/reference/ShippedTables.h"
#include "support/TestFolders.h"

#include <QFile>
#include <gtest/gtest.h>

namespace quorra {
namespace {

// trimmed() drops the final newline, so a header plus three rows yields three newlines, the number
// of data lines. A file that cannot be opened fails the test and counts as 0.
int ShippedLines(const char* file) {
    QFile csv(QStringLiteral(QUORRA_SOURCE_DIR "/data/reference/") + QString::fromLatin1(file));
    EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
    return static_cast<int>(csv.readAll().trimmed().count('\n')); // lines after the header
}

int Count(Database& database, const char* table) {
    return database.scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table))
        .toInt();
}

TEST(ShippedTables, AFreshProgramFolderGetsEveryShippedRow) {
    test::TestProgram program(test::TestProgram::Tables::Shipped);
    Database& db = program.database();
    // DIARIO is filled from two files, the daily indices and the monthly series, so its count is
    // the sum of both.
    EXPECT_EQ(Count(db, "DIARIO"), ShippedLines("diario.csv") + ShippedLines("series_mensais.csv"));
    EXPECT_EQ(Count(db, "VALORES"), ShippedLines("valores.csv"));
    EXPECT_EQ(Count(db, "FAIXASINSS"), ShippedLines("faixasinss.csv"));
    EXPECT_EQ(Count(db, "FAIXASIR"), ShippedLines("faixasir.csv"));
    EXPECT_EQ(Count(db, "PrevEmpregador"), ShippedLines("prevempregador.csv"));
    EXPECT_EQ(Count(db, "PrevTerceiro"), ShippedLines("prevterceiro.csv"));
    EXPECT_EQ(Count(db, "tab_OUTROS_DESCRICAO"), ShippedLines("outros_descricao.csv"));
    EXPECT_EQ(Count(db, "PrevSAT"), ShippedLines("prevsat.csv"));

    const ReferenceLookup lookup(db);
    EXPECT_EQ(lookup.dailyIndex(QDate(1991, 2, 1)), 70.778253444764);
    // The lookup returns an optional: a day without a row gives no value rather than a zero.
    EXPECT_FALSE(lookup.dailyIndex(QDate(1991, 1, 31)));
    EXPECT_EQ(lookup.minimumWage(2026, 1), 1621.0);
    EXPECT_EQ(lookup.latestIndexDate(), QDate(2026, 11, 30));
    EXPECT_EQ(TablesCoverageText(lookup),
              QStringLiteral("Tabelas atualizadas até Dezembro de 2026."));
    const auto bands = lookup.inssBands(2026, 12);
    ASSERT_TRUE(bands);
    EXPECT_EQ(bands->limits[3], 8475.55);
    EXPECT_EQ(bands->rates[3], 14.0);
    // A zero limit is what the shipped table holds in that slot.
    EXPECT_EQ(bands->limits[4], 0.0);
    const auto tax = lookup.incomeTaxBands(2026, 12);
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->exemptionLimit, 2428.80);
    EXPECT_EQ(tax->topRate, 27.5);
    EXPECT_EQ(tax->deductions[2], 675.49);
}

TEST(ShippedTables, ExistingTablesAreNeverRefilledOrDropped) {
    test::TestProgram program(test::TestProgram::Tables::Shipped);
    Database& db = program.database();
    db.execute(QStringLiteral("DELETE FROM VALORES WHERE Ano < 2000"));
    const int kept = Count(db, "VALORES");
    // Run again on a table that already has rows: the deleted rows must not come back, and the
    // kept rows must not be dropped.
    EnsureReferenceTables(db);
    EXPECT_EQ(Count(db, "VALORES"), kept);
}

// A database filled before the monthly series were shipped gets them once; a daily index table
// replaced afterwards by a file without them keeps what it received.
TEST(ShippedTables, TheMonthlySeriesAreAddedOnceToAnOlderDatabase) {
    test::TestProgram program(test::TestProgram::Tables::Shipped);
    Database& db = program.database();
    // Codes 11 to 15 are the monthly series that the test counts.
    const auto seriesRows = [&db] {
        return db
            .scalar(QStringLiteral("SELECT count(*) FROM DIARIO WHERE CodIndice BETWEEN 11 AND 15"))
            .toInt();
    };
    EXPECT_EQ(seriesRows(), ShippedLines("series_mensais.csv"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Indice FROM DIARIO WHERE CodIndice = 15 AND "
                                       "Data = '2024-09-01'"))
                  .toDouble(),
              0.676227);

    db.execute(QStringLiteral("DELETE FROM DIARIO WHERE CodIndice <> 1"));
    // The server's daily index of code 2 is no monthly series.
    db.execute(QStringLiteral("INSERT INTO DIARIO VALUES (2, '2020-01-01', 5000)"));
    // Resetting the schema version makes the database look like one filled before the series were
    // shipped.
    db.execute(QStringLiteral("PRAGMA user_version = 0")); // as a database of an older version
    EnsureReferenceTables(db);
    EXPECT_EQ(seriesRows(), ShippedLines("series_mensais.csv"));

    db.execute(QStringLiteral("DELETE FROM DIARIO WHERE CodIndice > 2")); // an import
    // The second run sees a current version and does not add the series again, so the deleted rows
    // stay gone.
    EnsureReferenceTables(db);
    EXPECT_EQ(seriesRows(), 0);
}

TEST(ReferenceLookup, EmptyTablesAnswerNothing) {
    test::TestProgram program;
    const ReferenceLookup lookup(program.database());
    EXPECT_FALSE(lookup.latestIndexDate());
    EXPECT_FALSE(lookup.inssBands(2005, 3));
    // With no series 1 index and no band rows, the text ends in a dash instead of a month.
    EXPECT_EQ(TablesCoverageText(lookup), QStringLiteral("Tabelas atualizadas até —"));

    program.insertIndex(QDate(2005, 3, 1), 100, 2);
    // A series 2 row does not give a latest index date.
    EXPECT_FALSE(lookup.latestIndexDate()); // only series 1 counts
    program.database().execute(
        QStringLiteral("INSERT INTO FAIXASINSS (Ano, Mes, Limite1) VALUES (2009, 3, 100)"));
    // With no series 1 date, the coverage month comes from the FAIXASINSS row.
    EXPECT_EQ(TablesCoverageText(lookup), QStringLiteral("Tabelas atualizadas até Março de 2009."));
    // A month without its own row has no bands, whatever the months before it hold.
    EXPECT_FALSE(lookup.inssBands(2009, 4));
}

} // namespace
} // namespace quorra
