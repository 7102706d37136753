/*
 * Reads an actual and an expected case file into two throwaway databases through the program's own
 * import, then walks every case table, pairing rows by position and listing each column that
 * differs. A table whose row counts differ is reported once by its counts, and its rows are not
 * compared. Money columns one stored unit apart go to ties, Float columns closer than 0.5e-9 pass,
 * and DATA_CALCULO is never compared.
 */
#include "CaseFileComparison.h"

#include "base/Feedback.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseFileReader.h"
#include "core/store/CaseRecordStore.h"
#include "core/store/CaseTables.h"
#include "support/RecordingPrompts.h"

#include <QTemporaryDir>
#include <cmath>

namespace quorra::test {
namespace {

// The rows of a case file, table by table, read by the program's own reader.
class ReadCase {
public:
    // m_dir is declared before m_database, so the temporary folder exists before the database is
    // opened in it; swapping the two members would open the database on a path not yet made.
    explicit ReadCase(const QString& path)
        : m_database(m_dir.path()) {
        Feedback silent;
        RecordingPrompts prompts;
        CreateCaseTables(m_database, silent);
        ImportCaseFileRows(m_database, path, prompts, silent);
        // Only the first case record counts; its PROCESSO_ID selects every row that rows()
        // returns.
        m_caseId = FirstCaseRecord(m_database)->integer(u"PROCESSO_ID");
    }
    std::vector<Row> rows(const TableDef& table) const {
        return RowStore(m_database).caseRows(table, m_caseId);
    }

private:
    QTemporaryDir m_dir;
    Database m_database;
    qint64 m_caseId = 0;
};

// Labels a cell by table name, the row's key column texts joined with '/', and the column name; a
// row keyed 3 and 7 in column C of table T gives "T [3/7] C".
QString Where(const Row& row, int column) {
    QStringList key;
    for (const QString& name : row.table().key)
        key << row.fileText(row.table().indexOf(name));
    return QStringLiteral("%1 [%2] %3")
        .arg(row.table().name, key.join(u'/'), row.table().columns[size_t(column)].name);
}

void CompareRows(const Row& actual, const Row& expected, CaseFileComparison& result) {
    const TableDef& table = actual.table();
    for (int i = 0; i < int(table.columns.size()); ++i) {
        const ColumnDef& column = table.columns[size_t(i)];
        if (column.name == QLatin1String("DATA_CALCULO") || actual.value(i) == expected.value(i))
            continue;
        const QString got = actual.fileText(i);
        const QString wanted = expected.fileText(i);
        const QString line =
            QStringLiteral("%1: %2, esperado %3").arg(Where(expected, i), got, wanted);
        // Money values are compared as their stored integers: 12345 against 12346 is a tie, while
        // 12345 against 12347 is a difference.
        const auto* a = std::get_if<qint64>(&actual.value(i));
        const auto* e = std::get_if<qint64>(&expected.value(i));
        const auto* ra = std::get_if<double>(&actual.value(i));
        const auto* re = std::get_if<double>(&expected.value(i));
        if (column.type == ColumnType::Money && a && e && std::llabs(*a - *e) == 1)
            result.ties << line;
        else if (column.type == ColumnType::Float && ra && re && std::fabs(*ra - *re) < 0.5e-9)
            continue;
        else
            result.differences << line;
    }
}

} // namespace

CaseFileComparison CompareCaseFiles(const QString& actualPath, const QString& expectedPath) {
    const ReadCase actual(actualPath);
    const ReadCase expected(expectedPath);
    CaseFileComparison result;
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

} // namespace quorra::test
