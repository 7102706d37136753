#pragma once

#include "core/database/Row.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace quorra {

class Database;

// A column of the order in which rows are read.
struct SortColumn {
    QString column;
    bool descending = false;
};

// A row as read, with the identity the database gave it (SQLite's rowid).
struct StoredRow {
    Row row;
    qint64 rowid = 0;
};

// The rows of one case in one table, read and written by their rowid, so that a row whose key
// columns change and the tables without a key are written alike.
class CaseRowStorage {
public:
    CaseRowStorage(Database& database, const TableDef& table);

    // The rows whose owner column (PROCESSO_ID for the case tables) holds the owner, in the
    // given order, else in key order (insertion order for a table without a key).
    std::vector<StoredRow> read(const QString& ownerColumn, const QVariant& owner,
                                const std::vector<SortColumn>& order) const;
    Row readOne(qint64 rowid) const;
    // The rowid of the new row. Throws DuplicateKeyError when the key exists.
    qint64 insert(const Row& row) const;
    // Writes only the given columns, so that columns changed meanwhile by an update over all
    // the case's rows keep their values. Throws DuplicateKeyError when the key exists.
    void update(qint64 rowid, const Row& row, const std::vector<int>& columns) const;
    void remove(qint64 rowid) const;

private:
    Database& m_database;
    const TableDef& m_table;
};

// Sets the columns to the values on every row of the case in the table (the options a table
// repeats on each of its rows).
void UpdateAllCaseRows(Database& database, const TableDef& table, qint64 caseId,
                       const std::vector<std::pair<QString, QVariant>>& values);

// The columns whose values differ.
std::vector<int> ChangedColumns(const Row& before, const Row& after);

} // namespace quorra
