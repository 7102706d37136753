/*
 * Moves whole Rows between the catalogue tables and SQLite through statements the Database returns
 * for a SQL text. Reads fill one Row per result row by position; writes bind each Row column by
 * position and step the statement once.
 */
#include "core/database/RowStore.h"

#include "base/Error.h"

#include <QSqlError>

namespace quorra {

bool IsConstraintViolation(const QSqlError& error) {
    // SQLITE_CONSTRAINT and its extended codes (primary key 1555, unique 2067).
    const int code = error.nativeErrorCode().toInt();
    // Extended codes keep the primary code in the low byte: 2067 = 8 × 256 + 19 and 1555 = 6 × 256
    // + 19, so both give 19. A native code that is not a number reads as 0 and gives false.
    return (code & 0xff) == 19;
}

std::vector<Row> RowStore::read(const TableDef& table, SqlStatement& statement) const {
    std::vector<Row> rows;
    const int count = static_cast<int>(table.columns.size());
    // Result column i fills Row column i, so the statement must select the columns in table order,
    // as ColumnListOf gives them.
    while (statement.step()) {
        Row row(table);
        for (int i = 0; i < count; ++i)
            row.setFromStatement(i, statement, i);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> RowStore::caseRows(const TableDef& table, qint64 caseId) const {
    StatementUse statement(m_database.statement(CaseRowsStatementOf(table)));
    statement->bindInteger(0, caseId);
    return read(table, *statement);
}

std::vector<Row> RowStore::select(const TableDef& table, const QString& condition,
                                  std::initializer_list<QVariant> values) const {
    StatementUse statement(
        m_database.statement(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                 .arg(ColumnListOf(table), table.name, condition) +
                             OrderClauseOf(table)));
    statement->bindAll(values);
    return read(table, *statement);
}

void RowStore::insert(const Row& row) const {
    RowInserter(m_database, row.table()).insert(row);
}

RowInserter::RowInserter(const Database& database, const TableDef& table)
    : m_table(table) {
    // Every insert of this inserter reuses the statement behind this pointer.
    m_statement = &database.statement(InsertStatementOf(table));
}

void RowInserter::insert(const Row& row) {
    StatementUse statement(*m_statement);
    for (int i = 0; i < static_cast<int>(m_table.columns.size()); ++i)
        row.bindStorage(i, *statement, i);
    statement->step();
}

void RowStore::update(const Row& row) const {
    const TableDef& table = row.table();
    if (!table.hasKey())
        throw Error(QStringLiteral("A tabela %1 não tem chave.").arg(table.name));
    StatementUse statement(m_database.statement(UpdateStatementOf(table)));
    // Binding follows UpdateStatementOf: every column for SET, then the key for WHERE.
    // TAB_SALARIO's 10 columns bind at 0 to 9 and PROCESSO_ID, ANO, MES at 10 to 12.
    int position = 0;
    for (int i = 0; i < static_cast<int>(table.columns.size()); ++i)
        row.bindStorage(i, *statement, position++);
    for (const int key : KeyColumnsOf(table))
        row.bindStorage(key, *statement, position++);
    statement->step();
}

void RowStore::deleteCaseRows(const TableDef& table, qint64 caseId) const {
    StatementUse statement(m_database.statement(
        QStringLiteral("DELETE FROM %1 WHERE PROCESSO_ID = ?").arg(table.name)));
    statement->bindInteger(0, caseId);
    statement->step();
}

} // namespace quorra
