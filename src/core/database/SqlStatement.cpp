/*
 * Wraps one compiled SQLite statement and how it is run. The constructor compiles the SQL once,
 * marked for reuse. The bind methods fill its parameters by zero-based position, step runs it one
 * row at a time, and the readers take columns of the current row. A failure to compile or to step
 * becomes an Error carrying the database's message, formatted by FailureText; constraint failures
 * are thrown as DuplicateKeyError instead. reset rewinds the statement and unbinds its values, so
 * the same compiled statement can run again.
 */
#include "core/database/SqlStatement.h"

#include "core/database/Database.h"

#include <QByteArray>
#include <QSqlError>
#include <array>
#include <sqlite3.h>

namespace quorra {

namespace {

// The database's message for its last failure, as the generic layer reports it.
QString FailureText(sqlite3* connection) {
    // The connection's message and extended code are wrapped in a QSqlError so that
    // DatabaseErrorText formats them the same way as errors from the generic layer.
    const QSqlError error(QString(), QString::fromUtf8(sqlite3_errmsg(connection)),
                          QSqlError::StatementError,
                          QString::number(sqlite3_extended_errcode(connection)));
    return QStringLiteral("Erro no banco de dados: %1.").arg(DatabaseErrorText(error));
}

} // namespace

SqlStatement::SqlStatement(sqlite3* connection, const QString& sql)
    : m_connection(connection) {
    const QByteArray text = sql.toUtf8();
    // Passing the byte length spares SQLite from searching for a terminator. The persistent flag
    // tells SQLite that the statement will be kept and reused.
    if (sqlite3_prepare_v3(connection, text.constData(), static_cast<int>(text.size()),
                           SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) != SQLITE_OK) {
        const QString failure = FailureText(connection);
        // A throwing constructor gets no destructor call, so whatever statement was made must be
        // finalized here; finalize also accepts a null statement.
        sqlite3_finalize(m_statement);
        throw Error(failure);
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(m_statement);
}

void SqlStatement::bindNull(int position) {
    // SQLite numbers its parameters from 1, so every bind adds one to the zero-based position.
    sqlite3_bind_null(m_statement, position + 1);
}

void SqlStatement::bindInteger(int position, qint64 value) {
    sqlite3_bind_int64(m_statement, position + 1, value);
}

void SqlStatement::bindReal(int position, double value) {
    sqlite3_bind_double(m_statement, position + 1, value);
}

void SqlStatement::bindText(int position, const QString& value) {
    if (value.isNull()) {
        bindNull(position);
        return;
    }
    // The database keeps its texts in UTF-8. A short ASCII text (a flag, a code, a day) is its
    // own UTF-8 and goes from the stack; SQLite copies it either way.
    constexpr qsizetype kShortText = 32;
    // For example, "S" is copied into the buffer and bound with length 1. For "Férias" the loop
    // stops at 'é' with length 1, which is not 6, so the text falls through to the UTF-8
    // conversion below.
    if (value.size() <= kShortText) {
        std::array<char, kShortText> ascii{};
        qsizetype length = 0;
        for (const QChar c : value) {
            if (c.unicode() >= 0x80)
                break;
            ascii[static_cast<size_t>(length++)] = static_cast<char>(c.unicode());
        }
        if (length == value.size()) {
            // SQLITE_TRANSIENT makes SQLite copy the bytes before the stack buffer goes out of
            // scope.
            sqlite3_bind_text(m_statement, position + 1, ascii.data(), static_cast<int>(length),
                              SQLITE_TRANSIENT);
            return;
        }
    }
    // Qt's conversion is faster than SQLite's.
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(m_statement, position + 1, utf8.constData(), static_cast<int>(utf8.size()),
                      SQLITE_TRANSIENT);
}

void SqlStatement::bind(int position, const QVariant& value) {
    if (value.isNull()) {
        bindNull(position);
        return;
    }
    // Bool and the integer types are bound as int64, so true goes in as 1. Double is bound as a
    // real. Every other type, such as a date, is bound as the text of its toString.
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        bindInteger(position, value.toLongLong());
        break;
    case QMetaType::Double:
        bindReal(position, value.toDouble());
        break;
    default:
        bindText(position, value.toString());
        break;
    }
}

void SqlStatement::bindAll(std::initializer_list<QVariant> values) {
    int position = 0;
    for (const QVariant& value : values)
        bind(position++, value);
}

bool SqlStatement::step() {
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        break;
    }
    // The low byte of an extended code is its primary code, so every kind of constraint failure, a
    // primary key among them, maps to SQLITE_CONSTRAINT. The code and message are read before the
    // reset so that they describe the failed step.
    const bool constraint = (sqlite3_errcode(m_connection) & 0xff) == SQLITE_CONSTRAINT;
    const QString failure = FailureText(m_connection);
    sqlite3_reset(m_statement);
    if (constraint)
        throw DuplicateKeyError(QStringLiteral("Key violation."));
    throw Error(failure);
}

void SqlStatement::reset() {
    sqlite3_reset(m_statement);
    // Clearing the bindings sets every parameter back to NULL, so a value bound for one run cannot
    // carry into the next.
    sqlite3_clear_bindings(m_statement);
}

SqlStatement::Kind SqlStatement::kind(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return Kind::Integer;
    case SQLITE_FLOAT:
        return Kind::Real;
    case SQLITE_TEXT:
        return Kind::Text;
    case SQLITE_BLOB:
        return Kind::Bytes;
    default:
        return Kind::Null;
    }
}

bool SqlStatement::isNull(int column) const {
    return kind(column) == Kind::Null;
}

bool SqlStatement::isReal(int column) const {
    return kind(column) == Kind::Real;
}

qint64 SqlStatement::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double SqlStatement::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

QString SqlStatement::text(int column) const {
    const auto* characters =
        reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // The byte count is asked for after the text pointer, so it counts the bytes of the UTF-8 form
    // just returned.
    return QString::fromUtf8(characters, sqlite3_column_bytes(m_statement, column));
}

QVariant SqlStatement::variant(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        // Integers come back as qlonglong, whatever width the column was declared with.
        return QVariant::fromValue<qlonglong>(integer(column));
    case SQLITE_FLOAT:
        return real(column);
    case SQLITE_TEXT:
        return text(column);
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QByteArray(bytes, sqlite3_column_bytes(m_statement, column));
    }
    default:
        // A null reads as a null text, as in the generic layer.
        return QVariant(QMetaType::fromType<QString>());
    }
}

} // namespace quorra
