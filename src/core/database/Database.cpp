/*
 * Wraps one Qt SQLite connection per Database object, each under a unique connection name, and
 * also keeps SQLite's own handle for a cache of compiled SqlStatements. Failures from either layer
 * become Error exceptions with Portuguese text from DatabaseErrorText. An update hook counts
 * writes to tables other than case tables, so referenceVersion can tell callers when what they
 * read from the reference tables may have changed. Transactions map onto SAVEPOINTs named after
 * the nesting depth, so they nest. The destructor clears the statement cache before closing the
 * connection.
 */
#include "core/database/Database.h"

#include "base/Error.h"
#include "core/database/Schema.h"
#include "core/database/SqlStatement.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <atomic>
#include <sqlite3.h>

namespace quorra {

namespace {

// Qt identifies connections by name, so each Database needs its own. The atomic counter keeps
// names distinct even across threads: quorra-1, quorra-2, and so on.
QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("quorra-%1").arg(++counter);
}

// Always throws. The path is added to the message only when there is one, so a database in memory
// gets the shorter form.
[[noreturn]] void Fail(const QSqlError& error, const QString& path = QString()) {
    const QString text = DatabaseErrorText(error);
    if (path.isEmpty())
        throw Error(QStringLiteral("Erro no banco de dados: %1.").arg(text));
    throw Error(QStringLiteral("Erro no banco de dados \"%1\": %2.").arg(path, text));
}

} // namespace

QString DatabaseErrorText(const QSqlError& error) {
    // SQLite's result codes; an extended code keeps the primary one in its low byte.
    bool numeric = false;
    // An extended code such as 261 (5 + 256) masks to 5, so it shares the primary code's message.
    // When the native code is not a number, numeric stays false and the switch is skipped.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    // The driver's own text is preferred, with Qt's combined text as the fallback.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (numeric) {
        switch (code) {
        case 5: // SQLITE_BUSY
        case 6: // SQLITE_LOCKED
            return QStringLiteral("o banco de dados está bloqueado por outro programa; tente "
                                  "novamente em instantes");
        case 7: // SQLITE_NOMEM
            return QStringLiteral("memória insuficiente");
        case 8: // SQLITE_READONLY
            return QStringLiteral("o banco de dados não pode ser alterado (somente leitura)");
        case 10: // SQLITE_IOERR
            return QStringLiteral("erro de leitura ou gravação no disco");
        case 11: // SQLITE_CORRUPT
            return QStringLiteral("o banco de dados está danificado");
        case 13: // SQLITE_FULL
            return QStringLiteral("o disco está cheio");
        case 14: // SQLITE_CANTOPEN
            return QStringLiteral("não foi possível abrir o arquivo do banco de dados");
        case 19: // SQLITE_CONSTRAINT
            return QStringLiteral("registro repetido ou incompleto");
        case 26: // SQLITE_NOTADB
            return QStringLiteral("o arquivo não é um banco de dados");
        default:
            break;
        }
    }
    // An error of a statement names the table or column it could not find.
    static const QRegularExpression missing(
        QStringLiteral("^no such (table|column): ([A-Za-z0-9_.]+)"));
    // Example: "no such column: T.X_Y" yields "a coluna T.X_Y não existe".
    if (const auto match = missing.match(text); match.hasMatch()) {
        return (match.captured(1) == QLatin1String("table")
                    ? QStringLiteral("a tabela %1 não existe")
                    : QStringLiteral("a coluna %1 não existe"))
            .arg(match.captured(2));
    }
    // Anything else is named by its raw, unmasked code, or reported as unexpected when there is no
    // numeric code.
    return numeric ? QStringLiteral("erro %1 do SQLite").arg(error.nativeErrorCode())
                   : QStringLiteral("erro inesperado");
}

Database::Database(const QString& dataDirectory)
    : m_connectionName(NextConnectionName())
    , m_filePath(QDir(dataDirectory).filePath(QString::fromLatin1(kFileName))) {
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be created
    // fails here.
    if (!QDir().mkpath(dataDirectory))
        throw Error(QStringLiteral("Não foi possível criar a pasta %1.").arg(dataDirectory));
    open();
    // Write-ahead logging keeps every commit to one short sync and lets quorra-cli read while
    // the calculator is open.
    execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    execute(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

Database::Database(InMemory)
    : m_connectionName(NextConnectionName()) {
    open();
}

std::unique_ptr<Database> Database::inMemory() {
    // Uses new rather than make_unique because the InMemory constructor is private.
    return std::unique_ptr<Database>(new Database(InMemory{}));
}

void Database::open() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_filePath.isEmpty() ? QStringLiteral(":memory:") : m_filePath);
    // Waits up to 5000 ms on a lock held by another connection before failing with a busy error.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // On failure the error is copied and the local handle dropped before removeDatabase, so no
    // copy of the connection is still alive when Qt removes it.
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        Fail(error, m_filePath);
    }
    // SQLite's own handle of the connection, for the statements that move many rows.
    const QVariant handle = db.driver()->handle();
    // The handle is taken only when the driver really exposes a sqlite3 pointer; otherwise
    // m_connection stays null and no update hook is installed.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_connection = *static_cast<sqlite3* const*>(handle.constData());
    if (m_connection)
        sqlite3_update_hook(m_connection, &Database::NoteRowWritten, this);
}

// SQLite calls this for each row changed through this connection. Rows of case tables are ignored,
// so only writes to other tables move the version.
void Database::NoteRowWritten(void* database, int /*operation*/, const char* /*schema*/,
                              const char* table, qint64 /*rowId*/) {
    if (!IsCaseTableName(table))
        ++static_cast<Database*>(database)->m_referenceWrites;
}

Database::ReferenceVersion Database::referenceVersion() const {
    StatementUse query(statement(QStringLiteral("PRAGMA data_version")));
    // data_version changes when another connection commits to the same file. Paired with the count
    // of own writes, the pair changes on either kind of change; a missing row reads as 0.
    return {m_referenceWrites, query->step() ? query->integer(0) : 0};
}

Database::~Database() {
    // The compiled statements are finalized first, because they were built on the handle that
    // closing the connection ends.
    m_statements.clear();
    {
        // The copy is scoped so that it is gone before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase Database::connection() const {
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlQuery Database::prepare(const QString& sql) const {
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        Fail(query.lastError(), m_filePath);
    return query;
}

SqlStatement& Database::statement(const QString& sql) const {
    // operator[] inserts an empty slot on a miss. If compiling throws, the slot is erased, so a
    // later call compiles again instead of returning an empty entry.
    std::unique_ptr<SqlStatement>& cached = m_statements[sql];
    if (!cached) {
        try {
            cached = std::make_unique<SqlStatement>(m_connection, sql);
        } catch (...) {
            m_statements.erase(sql);
            throw;
        }
    }
    return *cached;
}

void Database::execute(QSqlQuery& query) {
    if (!query.exec())
        Fail(query.lastError());
}

QSqlQuery Database::execute(const QString& sql, std::initializer_list<QVariant> values) const {
    QSqlQuery query = prepare(sql);
    // Values bind in order to the positional placeholders.
    for (const QVariant& value : values)
        query.addBindValue(value);
    execute(query);
    return query;
}

void Database::run(const QString& sql, std::initializer_list<QVariant> values) const {
    StatementUse use(statement(sql));
    use->bindAll(values);
    // Steps until done, so a statement that yields rows still runs to its end.
    while (use->step()) {
    }
}

QVariant Database::scalar(const QString& sql, std::initializer_list<QVariant> values) const {
    StatementUse query(statement(sql));
    query->bindAll(values);
    return query->step() ? query->variant(0) : QVariant();
}

Transaction::Transaction(Database& database)
    : m_database(database)
    , m_name(QStringLiteral("unit%1").arg(++database.m_savepointDepth)) {
    try {
        m_database.run(QStringLiteral("SAVEPOINT ") + m_name);
    } catch (...) {
        --m_database.m_savepointDepth;
        throw;
    }
}

Transaction::~Transaction() {
    // Without commit, the changes are rolled back to the savepoint and the savepoint is then
    // released. The results of exec are not checked, so the destructor never throws.
    if (m_open) {
        QSqlQuery query(m_database.connection());
        query.exec(QStringLiteral("ROLLBACK TO ") + m_name);
        query.exec(QStringLiteral("RELEASE ") + m_name);
        --m_database.m_savepointDepth;
    }
}

void Transaction::commit() {
    // RELEASE merges the changes into the enclosing savepoint, or commits them when this is the
    // outermost one.
    m_database.run(QStringLiteral("RELEASE ") + m_name);
    m_open = false;
    --m_database.m_savepointDepth;
}

} // namespace quorra
