#pragma once

#include "base/Error.h"

#include <QString>
#include <QVariant>
#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

namespace quorra {

// A primary key that already exists ("Key violation.").
class DuplicateKeyError : public Error {
public:
    using Error::Error;
};

// A compiled statement of SQLite, used directly where rows go in and out by the thousand (the
// typed rows of RowStore): binding and reading by position without the per-value costs of the
// generic SQL layer. Values are bound and read exactly as that layer binds and reads them, so
// both see the same stored values.
class SqlStatement {
public:
    // Compiles the statement; throws Error with the database's message when it does not compile.
    SqlStatement(sqlite3* connection, const QString& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Positions start at 0. A null QString binds NULL, as the generic layer does.
    void bindNull(int position);
    void bindInteger(int position, qint64 value);
    void bindReal(int position, double value);
    void bindText(int position, const QString& value);
    // A value of the generic layer, bound as that layer binds it.
    void bind(int position, const QVariant& value);
    // Binds the values from position 0 on.
    void bindAll(std::initializer_list<QVariant> values);

    // Runs the statement to its next row; false when it has no more. Throws DuplicateKeyError
    // when it breaks a key or another constraint, Error with the database's message otherwise.
    bool step();
    // Ready to run again, with every value unbound.
    void reset();

    // How the value of a column of the current row is stored.
    enum class Kind { Null, Integer, Real, Text, Bytes };
    Kind kind(int column) const;
    bool isNull(int column) const;
    bool isReal(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    // The value as the generic layer reads it (integer, real, text, bytes or a null text).
    QVariant variant(int column) const;

private:
    sqlite3* m_connection;
    sqlite3_stmt* m_statement = nullptr;
};

// Resets a statement when the work with it ends, however it ends: a cached statement left in
// the middle of its rows would keep its read open.
class StatementUse {
public:
    explicit StatementUse(SqlStatement& statement)
        : m_statement(statement) {}
    ~StatementUse() { m_statement.reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    SqlStatement& operator*() { return m_statement; }
    SqlStatement* operator->() { return &m_statement; }

private:
    SqlStatement& m_statement;
};

} // namespace quorra
