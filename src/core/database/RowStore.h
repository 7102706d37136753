#pragma once

#include "base/Error.h"
#include "core/database/Database.h"
#include "core/database/Row.h"

#include <QSqlError>
#include <vector>

namespace quorra {

// The statement broke a key or another constraint of the table.
bool IsConstraintViolation(const QSqlError& error);

// Typed reads and writes of whole rows of a catalogue table.
class RowStore {
public:
    explicit RowStore(const Database& database)
        : m_database(database) {}

    // Rows of the case, in key order (insertion order for a table without a key).
    std::vector<Row> caseRows(const TableDef& table, qint64 caseId) const;
    // Rows matching "WHERE <condition>" with positional values, in key order.
    std::vector<Row> select(const TableDef& table, const QString& condition,
                            std::initializer_list<QVariant> values = {}) const;
    // Throws DuplicateKeyError when the key exists. For many rows of one table, RowInserter
    // prepares the statement once.
    void insert(const Row& row) const;
    // Replaces the columns of the row with the same key.
    void update(const Row& row) const;
    // Deletes every row of the table that belongs to the case.
    void deleteCaseRows(const TableDef& table, qint64 caseId) const;

private:
    std::vector<Row> read(const TableDef& table, SqlStatement& statement) const;
    const Database& m_database;
};

// Inserts many rows into one table through one prepared statement.
class RowInserter {
public:
    RowInserter(const Database& database, const TableDef& table);
    // Throws DuplicateKeyError when the key exists.
    void insert(const Row& row);

private:
    const TableDef& m_table;
    SqlStatement* m_statement; // kept by the database
};

} // namespace quorra
