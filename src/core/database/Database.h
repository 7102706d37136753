#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <unordered_map>

struct sqlite3;

namespace quorra {

class SqlStatement;

// What went wrong in the database, in Portuguese: SQLite's common failures (a locked, damaged or
// foreign file, a full disk, a repeated key) are translated; others are named by their code.
QString DatabaseErrorText(const QSqlError& error);

// The program's database: one SQLite file in the data directory, holding the reference tables
// (EnsureReferenceTables) and the case tables (CreateCaseTables).
class Database {
public:
    static constexpr const char* kFileName = "Quorra.db";

    // Opens the database of a data directory, creating the folder and the file when needed.
    // Throws Error when they cannot be used.
    explicit Database(const QString& dataDirectory);
    // A database in memory, seen by this connection alone and gone when it closes: for scratch
    // work whose case tables nobody else reads, with no file to write nor sync.
    static std::unique_ptr<Database> inMemory();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QSqlDatabase connection() const;
    // Empty for a database in memory.
    QString filePath() const { return m_filePath; }

    // A prepared statement; throws Error with the database's message when it does not compile.
    QSqlQuery prepare(const QString& sql) const;
    // Runs a statement with positional values; throws Error on failure.
    QSqlQuery execute(const QString& sql, std::initializer_list<QVariant> values = {}) const;
    // Runs a prepared statement; throws Error on failure.
    static void execute(QSqlQuery& query);
    // Runs a statement that returns no rows (a change, a savepoint) through statement(), kept
    // compiled: for statements that every case runs again. Throws Error on failure.
    void run(const QString& sql, std::initializer_list<QVariant> values = {}) const;

    // The first column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, std::initializer_list<QVariant> values = {}) const;

    // A statement of SQLite's own (SqlStatement) kept compiled while the database is open, for
    // statements that run often (the typed rows of RowStore, scalar, the monthly band look-ups):
    // compiling a statement costs more than running it, and binding and reading by position a
    // fraction of the generic layer's per-value work. Reset each use with StatementUse.
    SqlStatement& statement(const QString& sql) const;

    // Changes whenever a table other than a case table may have changed: a row written through
    // this connection, or a commit of another connection to the same file. What was read from
    // the reference tables may be kept while it stays the same.
    struct ReferenceVersion {
        quint64 ownWrites = 0;
        qint64 otherConnections = 0;
        bool operator==(const ReferenceVersion&) const = default;
    };
    ReferenceVersion referenceVersion() const;
    // For a writer that empties a reference table with "DELETE FROM <table>": SQLite erases the
    // whole table at once then, without the notice of each row that referenceVersion counts.
    void noteReferenceTableEmptied() { ++m_referenceWrites; }

private:
    friend class Transaction;
    struct InMemory {};
    explicit Database(InMemory);
    // Opens m_filePath (in memory when empty) under m_connectionName.
    void open();
    // SQLite's notice of a row inserted, updated or deleted through this connection.
    static void NoteRowWritten(void* database, int operation, const char* schema, const char* table,
                               qint64 rowId);
    QString m_connectionName;
    QString m_filePath;
    int m_savepointDepth = 0;
    quint64 m_referenceWrites = 0;
    sqlite3* m_connection = nullptr; // owned by the connection above
    mutable std::unordered_map<QString, std::unique_ptr<SqlStatement>> m_statements;
};

// A unit of work: the changes made while it lives are committed together by commit() and undone
// when it ends without commit(). Transactions nest.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_database;
    QString m_name;
    bool m_open = true;
};

} // namespace quorra
