#include "core/database/Database.h"

#include "base/Error.h"

#include <QDir>
#include <QSqlError>
#include <atomic>

namespace quorra {

namespace {

QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("quorra-%1").arg(++counter);
}

[[noreturn]] void Fail(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    throw Error(text);
}

} // namespace

Database::Database(const QString& dataDirectory)
    : m_connectionName(NextConnectionName())
    , m_filePath(QDir(dataDirectory).filePath(QString::fromLatin1(kFileName))) {
    if (!QDir().mkpath(dataDirectory))
        throw Error(QStringLiteral("Não foi possível criar a pasta %1.").arg(dataDirectory));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_filePath);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        Fail(error);
    }
    // Write-ahead logging keeps every commit to one short sync and lets quorra-cli read while
    // the calculator is open.
    execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    execute(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

Database::~Database() {
    m_statements.clear();
    {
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
        Fail(query.lastError());
    return query;
}

QSqlQuery& Database::cachedStatement(const QString& sql) const {
    auto found = m_statements.find(sql);
    if (found == m_statements.end())
        found = m_statements.insert(sql, prepare(sql));
    return *found;
}

void Database::execute(QSqlQuery& query) {
    if (!query.exec())
        Fail(query.lastError());
}

QSqlQuery Database::execute(const QString& sql, std::initializer_list<QVariant> values) const {
    QSqlQuery query = prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    execute(query);
    return query;
}

QVariant Database::scalar(const QString& sql, std::initializer_list<QVariant> values) const {
    QSqlQuery& query = cachedStatement(sql);
    int position = 0;
    for (const QVariant& value : values)
        query.bindValue(position++, value);
    execute(query);
    QVariant value = query.next() ? query.value(0) : QVariant();
    query.finish();
    return value;
}

Transaction::Transaction(Database& database)
    : m_database(database)
    , m_name(QStringLiteral("unit%1").arg(++database.m_savepointDepth)) {
    try {
        m_database.execute(QStringLiteral("SAVEPOINT ") + m_name);
    } catch (...) {
        --m_database.m_savepointDepth;
        throw;
    }
}

Transaction::~Transaction() {
    if (m_open) {
        QSqlQuery query(m_database.connection());
        query.exec(QStringLiteral("ROLLBACK TO ") + m_name);
        query.exec(QStringLiteral("RELEASE ") + m_name);
        --m_database.m_savepointDepth;
    }
}

void Transaction::commit() {
    m_database.execute(QStringLiteral("RELEASE ") + m_name);
    m_open = false;
    --m_database.m_savepointDepth;
}

} // namespace quorra
