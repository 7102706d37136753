/*
 * Builds sample rows for every case table, stores them through RowStore, reads a case back table
 * by table, and turns a row into texts that compare readably. FullCaseRows walks CaseTableList and
 * asks SampleRow for each table; SampleRow fills the columns with SampleValue and leaves some
 * columns null. Seed 0 gives each table's first row, and seed 1 a second, different row for
 * TAB_SALARIO and TAB_JT_EXTRA. StoredCaseRows walks the same table list, so for a stored case its
 * tables come in the same order as in FullCaseRows.
 */
#include "core/store/CaseFileFixtures.h"

#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"

namespace quorra::test {

namespace {

// A value of the column's type that differs from row to row (seed) and column to column (i).
FieldValue SampleValue(const ColumnDef& column, int i, int seed) {
    // Identifier columns always get 0. Integer example: seed 1, column 4 gives -1004. Money
    // changes sign with the column's parity: column 3, seed 1 gives -123456789 + 1 = -123456788.
    switch (column.type) {
    case ColumnType::Identifier:
        return FieldValue(qint64(0));
    case ColumnType::Integer:
        return FieldValue(qint64(-1000 * seed - i));
    case ColumnType::SmallInt:
        return FieldValue(qint64(2000 + seed + i));
    case ColumnType::Char:
        return FieldValue(column.size == 1 ? QStringLiteral("S") : QStringLiteral("AB"));
    case ColumnType::Varchar:
        // Cut to column.size so it fits the column; the text holds "<", ">", "&" and accented
        // letters, which the case file has to escape and encode.
        return FieldValue(QStringLiteral("Açúcar & <Filhos> Ltda. %1").arg(seed).left(column.size));
    case ColumnType::Date:
        // For seed 0 and column 5 this is 2005-03-01 plus 5 days, that is 2005-03-06.
        return FieldValue(QDate(2005, 3, 1 + seed).addDays(i));
    case ColumnType::Timestamp:
        // Seed 0 has a time of day and seed 1 is midnight, so both timestamp forms get written and
        // read.
        return FieldValue(seed == 0 ? QDateTime(QDate(2026, 12, 15), QTime(4, 27, 3))
                                    : QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    case ColumnType::Money:
        return FieldValue(qint64(123456789) * (i % 2 == 0 ? 1 : -1) + seed);
    case ColumnType::Float:
        return FieldValue(1.123456789 + i + seed);
    case ColumnType::Decimal:
        return FieldValue(qint64(1250 + i + seed));
    }
    // Reached only when type holds a value outside the cases above; it returns a default, null,
    // FieldValue.
    return {};
}

Row SampleRow(const TableDef& table, qint64 caseId, int seed) {
    Row row(table);
    for (int i = 0; i < static_cast<int>(table.columns.size()); ++i) {
        const ColumnDef& column = table.columns[static_cast<size_t>(i)];
        // Key columns are always filled. Other columns at index 2, 5, 8 and so on stay null.
        const bool isKey = table.key.contains(column.name, Qt::CaseInsensitive);
        // Every third column that is not part of the key stays null.
        if (!isKey && i % 3 == 2)
            continue;
        row.setValue(i, SampleValue(column, i, seed));
    }
    // Set after the loop, so it overrides whatever the loop put in PROCESSO_ID and every row
    // belongs to caseId.
    row.setInteger(u"PROCESSO_ID", caseId);
    return row;
}

} // namespace

std::vector<Row> FullCaseRows(qint64 caseId) {
    std::vector<Row> rows;
    for (const TableDef* table : CaseTableList()) {
        rows.push_back(SampleRow(*table, caseId, 0));
        // Only these two tables get a second row, made with seed 1 so that it differs from the
        // first.
        const bool twoRows = table->name == QLatin1String("TAB_SALARIO") ||
                             table->name == QLatin1String("TAB_JT_EXTRA");
        if (twoRows)
            rows.push_back(SampleRow(*table, caseId, 1));
    }
    return rows;
}

void InsertRows(Database& database, const std::vector<Row>& rows) {
    const RowStore store(database);
    for (const Row& row : rows)
        store.insert(row);
}

std::vector<Row> StoredCaseRows(const Database& database, qint64 caseId) {
    std::vector<Row> rows;
    const RowStore store(database);
    for (const TableDef* table : CaseTableList()) {
        for (Row& row : store.caseRows(*table, caseId))
            rows.push_back(std::move(row));
    }
    return rows;
}

QStringList RowTexts(const Row& row) {
    // The first text is the table name, then one "COLUMN=value" per column in table order; a null
    // value (monostate) prints "null" instead of its fileText.
    QStringList texts{row.table().name};
    for (int i = 0; i < static_cast<int>(row.table().columns.size()); ++i) {
        const QString value = row.fileText(i);
        texts << row.table().columns[static_cast<size_t>(i)].name + QLatin1Char('=') +
                     (std::holds_alternative<std::monostate>(row.value(i)) ? QStringLiteral("null")
                                                                           : value);
    }
    return texts;
}

} // namespace quorra::test
