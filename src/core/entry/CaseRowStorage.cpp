#include "core/entry/CaseRowStorage.h"

#include "base/Error.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"

#include <QSqlError>
#include <QStringList>

namespace quorra {

namespace {

QString OrderClause(const TableDef& table, const std::vector<SortColumn>& order) {
    QStringList terms;
    for (const SortColumn& sort : order) {
        // Names come from the catalogue, never from the caller's text.
        terms << table.column(sort.column).name +
                     (sort.descending ? QStringLiteral(" DESC") : QString());
    }
    if (terms.isEmpty())
        terms = table.hasKey() ? table.key : QStringList{QStringLiteral("rowid")};
    return terms.join(QStringLiteral(", "));
}

void Fill(Row& row, const QSqlQuery& query, int firstColumn) {
    for (int i = 0; i < static_cast<int>(row.table().columns.size()); ++i)
        row.setFromStorage(i, query.value(firstColumn + i));
}

} // namespace

CaseRowStorage::CaseRowStorage(Database& database, const TableDef& table)
    : m_database(database)
    , m_table(table) {}

std::vector<StoredRow> CaseRowStorage::read(const QString& ownerColumn, const QVariant& owner,
                                            const std::vector<SortColumn>& order) const {
    QSqlQuery query =
        m_database.execute(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                               .arg(ColumnListOf(m_table), m_table.name,
                                    m_table.column(ownerColumn).name, OrderClause(m_table, order)),
                           {owner});
    std::vector<StoredRow> rows;
    while (query.next()) {
        StoredRow stored{Row(m_table), query.value(0).toLongLong()};
        Fill(stored.row, query, 1);
        rows.push_back(std::move(stored));
    }
    return rows;
}

Row CaseRowStorage::readOne(qint64 rowid) const {
    QSqlQuery query = m_database.execute(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                             .arg(ColumnListOf(m_table), m_table.name),
                                         {QVariant::fromValue(rowid)});
    if (!query.next())
        throw Error(QStringLiteral("O registro foi excluído da tabela %1.").arg(m_table.name));
    Row row(m_table);
    Fill(row, query, 0);
    return row;
}

qint64 CaseRowStorage::insert(const Row& row) const {
    RowStore(m_database).insert(row);
    return m_database.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

void CaseRowStorage::update(qint64 rowid, const Row& row, const std::vector<int>& columns) const {
    if (columns.empty())
        return;
    QStringList assignments;
    for (int column : columns)
        assignments << m_table.columns[static_cast<size_t>(column)].name + QStringLiteral(" = ?");
    QSqlQuery query = m_database.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                             .arg(m_table.name, assignments.join(u", ")));
    for (int column : columns)
        query.addBindValue(row.storageValue(column));
    query.addBindValue(QVariant::fromValue(rowid));
    if (!query.exec()) {
        if (IsConstraintViolation(query.lastError()))
            throw DuplicateKeyError(QStringLiteral("Key violation."));
        throw Error(QStringLiteral("Erro no banco de dados: %1.")
                        .arg(DatabaseErrorText(query.lastError())));
    }
}

void CaseRowStorage::remove(qint64 rowid) const {
    m_database.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_table.name),
                       {QVariant::fromValue(rowid)});
}

std::vector<int> ChangedColumns(const Row& before, const Row& after) {
    std::vector<int> changed;
    for (int i = 0; i < static_cast<int>(before.table().columns.size()); ++i) {
        if (before.value(i) != after.value(i))
            changed.push_back(i);
    }
    return changed;
}

void UpdateAllCaseRows(Database& database, const TableDef& table, qint64 caseId,
                       const std::vector<std::pair<QString, QVariant>>& values) {
    QStringList assignments;
    for (const auto& [column, value] : values)
        assignments << table.column(column).name + QStringLiteral(" = ?");
    QSqlQuery query =
        database.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE PROCESSO_ID = ?")
                             .arg(table.name, assignments.join(QStringLiteral(", "))));
    for (const auto& [column, value] : values)
        query.addBindValue(value);
    query.addBindValue(QVariant::fromValue(caseId));
    Database::execute(query);
}

} // namespace quorra
