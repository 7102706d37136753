#include "core/database/RowStore.h"

#include "base/Error.h"

#include <QSqlError>
#include <QStringList>

namespace quorra {

namespace {

QString OrderClause(const TableDef& table) {
    return QStringLiteral(" ORDER BY ") +
           (table.hasKey() ? table.key.join(QStringLiteral(", ")) : QStringLiteral("rowid"));
}

QString ColumnList(const TableDef& table) {
    QStringList names;
    for (const ColumnDef& column : table.columns)
        names << column.name;
    return names.join(QStringLiteral(", "));
}

} // namespace

bool IsConstraintViolation(const QSqlError& error) {
    // SQLITE_CONSTRAINT and its extended codes (primary key 1555, unique 2067).
    const int code = error.nativeErrorCode().toInt();
    return (code & 0xff) == 19;
}

std::vector<Row> RowStore::read(const TableDef& table, QSqlQuery& query) const {
    Database::execute(query);
    std::vector<Row> rows;
    const int count = static_cast<int>(table.columns.size());
    while (query.next()) {
        Row row(table);
        for (int i = 0; i < count; ++i)
            row.setFromStorage(i, query.value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> RowStore::caseRows(const TableDef& table, qint64 caseId) const {
    return select(table, QStringLiteral("PROCESSO_ID = ?"), {QVariant::fromValue(caseId)});
}

std::vector<Row> RowStore::select(const TableDef& table, const QString& condition,
                                  std::initializer_list<QVariant> values) const {
    QSqlQuery& query = m_database.cachedStatement(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(ColumnList(table), table.name, condition) +
        OrderClause(table));
    int position = 0;
    for (const QVariant& value : values)
        query.bindValue(position++, value);
    std::vector<Row> rows = read(table, query);
    query.finish();
    return rows;
}

void RowStore::insert(const Row& row) const {
    RowInserter(m_database, row.table()).insert(row);
}

RowInserter::RowInserter(const Database& database, const TableDef& table)
    : m_table(table) {
    QStringList marks;
    for (size_t i = 0; i < table.columns.size(); ++i)
        marks << QStringLiteral("?");
    m_query = &database.cachedStatement(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table.name, ColumnList(table), marks.join(QStringLiteral(", "))));
}

void RowInserter::insert(const Row& row) {
    for (int i = 0; i < static_cast<int>(m_table.columns.size()); ++i)
        m_query->bindValue(i, row.storageValue(i));
    if (!m_query->exec()) {
        if (IsConstraintViolation(m_query->lastError()))
            throw DuplicateKeyError(QStringLiteral("Key violation."));
        throw Error(QStringLiteral("Erro no banco de dados: %1.")
                        .arg(DatabaseErrorText(m_query->lastError())));
    }
}

void RowStore::update(const Row& row) const {
    const TableDef& table = row.table();
    if (!table.hasKey())
        throw Error(QStringLiteral("A tabela %1 não tem chave.").arg(table.name));
    QStringList assignments;
    QStringList conditions;
    for (const ColumnDef& column : table.columns)
        assignments << column.name + QStringLiteral(" = ?");
    for (const QString& key : table.key)
        conditions << key + QStringLiteral(" = ?");
    QSqlQuery& query =
        m_database.cachedStatement(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                       .arg(table.name, assignments.join(QStringLiteral(", ")),
                                            conditions.join(QStringLiteral(" AND "))));
    int position = 0;
    for (int i = 0; i < static_cast<int>(table.columns.size()); ++i)
        query.bindValue(position++, row.storageValue(i));
    for (const QString& key : table.key)
        query.bindValue(position++, row.storageValue(table.indexOf(key)));
    if (!query.exec()) {
        if (IsConstraintViolation(query.lastError()))
            throw DuplicateKeyError(QStringLiteral("Key violation."));
        throw Error(QStringLiteral("Erro no banco de dados: %1.")
                        .arg(DatabaseErrorText(query.lastError())));
    }
}

void RowStore::deleteCaseRows(const TableDef& table, qint64 caseId) const {
    QSqlQuery& query = m_database.cachedStatement(
        QStringLiteral("DELETE FROM %1 WHERE PROCESSO_ID = ?").arg(table.name));
    query.bindValue(0, QVariant::fromValue(caseId));
    Database::execute(query);
}

} // namespace quorra
