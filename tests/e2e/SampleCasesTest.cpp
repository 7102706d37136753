// The sample cases: their tables are imported with "quorra-cli tables import --replace", their
// case is calculated with "quorra-cli calc", and the result must match the expected file table
// by table and row by row (amounts to the ten-thousandth, INDICE_CM to nine decimals, the time
// of the calculation aside).
#include "ProgramRun.h"
#include "base/Feedback.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseFileReader.h"
#include "core/store/CaseRecordStore.h"
#include "core/store/CaseTables.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace quorra::test {
namespace {

// The rows of a case file, table by table, read by the program's own reader.
class ReadCase {
public:
    // m_dir is declared before m_database, so the temporary folder exists when the database is
    // opened on its path. Each ReadCase gets its own database, with the case tables created and
    // the file imported into it.
    explicit ReadCase(const QString& path)
        : m_database(m_dir.path()) {
        Feedback silent;
        RecordingPrompts prompts;
        CreateCaseTables(m_database, silent);
        ImportCaseFileRows(m_database, path, prompts, silent);
        // Only the first case record is used. Its PROCESSO_ID keys every later rows() query.
        m_caseId = FirstCaseRecord(m_database)->integer(u"PROCESSO_ID");
    }
    // Rows come back in the row store's order. CompareCaseFiles pairs them by position, so both
    // files must list rows in the same order.
    std::vector<Row> rows(const TableDef& table) const {
        return RowStore(m_database).caseRows(table, m_caseId);
    }

private:
    QTemporaryDir m_dir;
    Database m_database;
    qint64 m_caseId = 0;
};

// Only the differences fail the test. The ties are just printed.
struct Comparison {
    QStringList differences;
    QStringList ties; // amounts one ten-thousandth apart
};

// Labels a cell as the table name, then its key values joined by '/' in brackets, then the column
// name. A key ANO/MES of 2004 and 1 in table T, column C gives "T [2004/1] C".
QString Where(const Row& row, int column) {
    QStringList key;
    for (const QString& name : row.table().key)
        key << row.fileText(row.table().indexOf(name));
    return QStringLiteral("%1 [%2] %3")
        .arg(row.table().name, key.join(u'/'), row.table().columns[size_t(column)].name);
}

// Walks the columns by index, assuming both rows share one table definition. DATA_CALCULO is
// always skipped, and equal values pass.
void CompareRows(const Row& actual, const Row& expected, Comparison& result) {
    const TableDef& table = actual.table();
    for (int i = 0; i < int(table.columns.size()); ++i) {
        const ColumnDef& column = table.columns[size_t(i)];
        if (column.name == QLatin1String("DATA_CALCULO") || actual.value(i) == expected.value(i))
            continue;
        const QString got = actual.fileText(i);
        const QString wanted = expected.fileText(i);
        const QString line =
            QStringLiteral("%1: %2, esperado %3").arg(Where(expected, i), got, wanted);
        // get_if gives null unless the value holds that type, so the tolerances below apply only
        // when both sides are integers or both are doubles.
        const auto* a = std::get_if<qint64>(&actual.value(i));
        const auto* e = std::get_if<qint64>(&expected.value(i));
        const auto* ra = std::get_if<double>(&actual.value(i));
        const auto* re = std::get_if<double>(&expected.value(i));
        // Money is held as whole ten-thousandths. 12345 against 12346 is a tie, while 12345
        // against 12347 is a difference. A Float gap under 0.5e-9 (equal to nine decimals) is
        // dropped without a line.
        if (column.type == ColumnType::Money && a && e && std::llabs(*a - *e) == 1)
            result.ties << line;
        else if (column.type == ColumnType::Float && ra && re && std::fabs(*ra - *re) < 0.5e-9)
            continue;
        else
            result.differences << line;
    }
}

// Reads both files into separate databases and walks every case table. A table whose row counts
// differ gets one summary line, and its rows are not compared, since pairing them by position
// would mismatch.
Comparison CompareCaseFiles(const QString& actualPath, const QString& expectedPath) {
    const ReadCase actual(actualPath);
    const ReadCase expected(expectedPath);
    Comparison result;
    for (const TableDef* table : CaseTableList()) {
        const std::vector<Row> got = actual.rows(*table);
        const std::vector<Row> wanted = expected.rows(*table);
        if (got.size() != wanted.size()) {
            result.differences << QStringLiteral("%1: %2 linhas, esperadas %3")
                                      .arg(table->name)
                                      .arg(got.size())
                                      .arg(wanted.size());
            continue;
        }
        for (size_t r = 0; r < got.size(); ++r)
            CompareRows(got[r], wanted[r], result);
    }
    return result;
}

class SampleCasesTest : public ::testing::TestWithParam<QString> {};

// Each sample gets a fresh home. Its tables are imported with --replace, then a copy of its case
// is calculated into out.QRA.XML inside that home.
TEST_P(SampleCasesTest, CalculatesLikeTheExpectedFile) {
    const QDir sample(QStringLiteral(QUORRA_SAMPLES_DIR) + QLatin1Char('/') + GetParam());
    QTemporaryDir home;
    QStringList tableFiles;
    // Every file under tables/ is passed, in entryList order.
    for (const QString& name :
         QDir(sample.filePath(QStringLiteral("tables"))).entryList(QDir::Files))
        tableFiles << sample.filePath(QStringLiteral("tables/") + name);
    const ProgramResult imported = RunProgram(
        CliPath(), QStringList{QStringLiteral("tables"), QStringLiteral("import"),
                               QStringLiteral("--home"), home.path(), QStringLiteral("--replace")} +
                       tableFiles);
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();

    const QString input = home.filePath(QStringLiteral("case.QRA.XML"));
    ASSERT_TRUE(QFile::copy(sample.filePath(QStringLiteral("case.QRA.XML")), input));
    const QString output = home.filePath(QStringLiteral("out.QRA.XML"));
    const ProgramResult run =
        RunProgram(CliPath(), {QStringLiteral("calc"), QStringLiteral("--home"), home.path(), input,
                               QStringLiteral("-o"), output});

    // A sample with expected_error.txt must fail instead. The run exits with 1, prints exactly
    // "<input>: <message>" and a newline on stderr, and writes no output file. The message is
    // trimmed, so trailing newlines in the file do not matter.
    QFile expectedError(sample.filePath(QStringLiteral("expected_error.txt")));
    if (expectedError.open(QIODevice::ReadOnly)) {
        const QString message = QString::fromUtf8(expectedError.readAll()).trimmed();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, input + QStringLiteral(": ") + message + QLatin1Char('\n'));
        EXPECT_FALSE(QFile::exists(output));
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const Comparison comparison =
        CompareCaseFiles(output, sample.filePath(QStringLiteral("expected.QRA.XML")));
    // Ties are printed but do not fail the test.
    for (const QString& tie : comparison.ties)
        std::cout << "  " << GetParam().toStdString()
                  << " um décimo de milésimo: " << tie.toStdString() << '\n';
    // Only the first 40 differences go into the failure message.
    EXPECT_TRUE(comparison.differences.isEmpty())
        << comparison.differences.mid(0, 40).join(u'\n').toStdString();
}

// There is one parameter per subfolder of the samples directory. The folder name also becomes the
// test name, so it must be a valid gtest name.
QStringList Samples() {
    return QDir(QStringLiteral(QUORRA_SAMPLES_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleCasesTest, ::testing::ValuesIn(Samples()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace quorra::test
