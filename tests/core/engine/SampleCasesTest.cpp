#include "base/Error.h"
#include "base/Feedback.h"
#include "base/TextHelpers.h"
#include "base/Windows1252.h"
#include "core/database/RowStore.h"
#include "core/engine/DataModules.h"
#include "core/engine/EarningsFixture.h"
#include "core/reference/TableFiles.h"
#include "core/store/CaseTables.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <set>

// The sample cases calculated by the reference program: each case is loaded with the item rows
// and switches the import's check of the item tables left (the rows it created by default and
// the switches it changed are taken from the expected file, the rows of items it removed are
// left out), calculated as "Calcular" does (salary history, then the run), and every row of its
// expected file must come out the same, column by column.
namespace quorra::test {
namespace {

// The rows of a case file, read with the element splitter and the column texts of the catalogue.
std::vector<Row> ReadCaseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the sample");
    const QString text = DecodeWindows1252(file.readAll());
    std::vector<Row> rows;
    for (Element table = ParseElement(ParseElement(text).content); !table.tag.isEmpty();
         table = ParseElement(table.rest)) {
        const TableDef* definition = FindCaseTable(table.tag);
        if (!definition)
            throw std::runtime_error("unknown table in the sample");
        Row row(*definition);
        for (Element field = ParseElement(table.content); !field.tag.isEmpty();
             field = ParseElement(field.rest)) {
            if (row.setFromFileText(definition->indexOf(field.tag), field.content))
                throw std::runtime_error("bad value in the sample");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QString KeyOf(const Row& row) {
    QStringList parts{row.table().name};
    for (const QString& column : row.table().key)
        parts << row.fileText(row.table().indexOf(column));
    return parts.join(QLatin1Char('|'));
}

class SampleCasesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleCasesTest, CalculationMatchesTheReferenceProgram) {
    const QString folder = QStringLiteral(QUORRA_GOLDEN_DIR "/") + QLatin1String(GetParam());
    TestProgram program;
    Database& database = program.database();
    Feedback feedback;
    CreateCaseTables(database, feedback);
    for (const QString& name : QDir(folder + QStringLiteral("/tables")).entryList(QDir::Files)) {
        const QString path = folder + QStringLiteral("/tables/") + name;
        ImportTableFile(database, *TableFileFormatForPath(path), path, ImportMode::Replace,
                        feedback);
    }
    std::map<QString, Row> expected;
    std::set<QString> expectedTables;
    for (Row& row : ReadCaseFile(folder + QStringLiteral("/expected.QRA.XML"))) {
        expectedTables.insert(row.table().name);
        expected.emplace(KeyOf(row), std::move(row));
    }
    std::vector<Row> input = ReadCaseFile(folder + QStringLiteral("/case.QRA.XML"));
    std::set<QString> inputTables;
    for (const Row& row : input)
        inputTables.insert(row.table().name);
    for (const auto& [key, row] : expected) {
        const QString& table = row.table().name;
        if (!inputTables.contains(table) && table != QLatin1String("TAB_DEMONSTRATIVO_MENSAL"))
            input.push_back(row);
    }
    const RowStore store(database);
    for (Row& row : input) {
        if (!expectedTables.contains(row.table().name))
            continue;
        if (row.table().name == QLatin1String("TAB_PROCESSO")) {
            const Row& checked = expected.at(KeyOf(row));
            for (int i = 0; i < static_cast<int>(row.table().columns.size()); ++i) {
                if (row.table().columns[static_cast<size_t>(i)].name.startsWith(
                        QLatin1String("CALCULA_")))
                    row.setValue(i, checked.value(i));
            }
        }
        store.insert(row);
    }

    FixedClock clock;
    DataModules modules(database, clock);
    Row caseRecord = store.select(CaseTable(u"TAB_PROCESSO"), QStringLiteral("1 = 1")).front();
    modules.salary.prepareSalaryHistory(caseRecord);
    modules.run.runCalculation(caseRecord, feedback);
    store.update(caseRecord);

    QStringList differences;
    size_t actualRows = 0;
    for (const TableDef* table : CaseTableList()) {
        for (const Row& row : store.select(*table, QStringLiteral("1 = 1"))) {
            ++actualRows;
            const auto it = expected.find(KeyOf(row));
            if (it == expected.end()) {
                differences << QStringLiteral("extra row ") + KeyOf(row);
                continue;
            }
            for (int i = 0; i < static_cast<int>(table->columns.size()); ++i) {
                const QString& column = table->columns[static_cast<size_t>(i)].name;
                if (column == QLatin1String("DATA_CALCULO"))
                    continue;
                if (row.fileText(i) != it->second.fileText(i)) {
                    differences << QStringLiteral("%1 %2: %3, expected %4")
                                       .arg(KeyOf(row), column, row.fileText(i),
                                            it->second.fileText(i));
                }
            }
        }
    }
    EXPECT_EQ(actualRows, expected.size());
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleCasesTest, ::testing::Values("s2", "s3", "s17", "s40"));

} // namespace
} // namespace quorra::test
