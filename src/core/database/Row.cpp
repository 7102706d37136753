/*
 * Holds one row of a described table as a vector of typed FieldValues, one per column, and
 * converts them between three forms: the case file's text, Qt variants for storage, and direct
 * binding and reading through SqlStatement. The named getters and setters look the column up by
 * name and throw Error for an unknown one, while a getter that finds a value of another kind
 * returns an empty default. Money, Decimal and the integer types all hold an integer count (Money
 * at four decimals, Decimal at its column's scale), so their conversions differ only in how that
 * count is written and checked. Text from a case file is checked against the column's type, range
 * and length, and a refusal comes back as a Portuguese message instead of an exception.
 */
#include "core/database/Row.h"

#include "base/BrazilianFormat.h"
#include "base/Calendar.h"
#include "base/Error.h"
#include "base/TextHelpers.h"
#include "base/Windows1252.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quorra {

namespace {

// Timestamps are stored as this text and read back with the same pattern in setFromStorage.
const QString kTimestampStorage = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// 10 raised to exponent by repeated multiplication; PowerOfTen(4) is 10000.
qint64 PowerOfTen(int exponent) {
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// Whether a parsed count fits the column. Identifier takes up to 18 digits, Integer and SmallInt
// the 32- and 16-bit ranges, and Decimal fewer than size digits in the whole count, scale
// included, so size 5 takes −99999 to 99999. Money is decided by Money::fits, and any other type
// always fits.
bool IntegerFits(const ColumnDef& column, qint64 value) {
    switch (column.type) {
    case ColumnType::Identifier:
        return value > -PowerOfTen(18) && value < PowerOfTen(18);
    case ColumnType::Integer:
        return value >= std::numeric_limits<qint32>::min() &&
               value <= std::numeric_limits<qint32>::max();
    case ColumnType::SmallInt:
        return value >= std::numeric_limits<qint16>::min() &&
               value <= std::numeric_limits<qint16>::max();
    case ColumnType::Decimal:
        return value > -PowerOfTen(column.size) && value < PowerOfTen(column.size);
    case ColumnType::Money:
        return Money::fits(value);
    default:
        return true;
    }
}

// A number too large for any column rather than a text that is no number.
bool IsNumberTooLarge(QStringView text) {
    // Any number that parses and has a magnitude of 1e14 or more counts as too large rather than
    // invalid.
    if (const auto real = ParseReal(text))
        return std::fabs(*real) >= 1e14;
    // Beyond the range of a double: digits with a positive exponent of hundreds.
    const qsizetype e = text.indexOf(u'E', 0, Qt::CaseInsensitive);
    return e > 0 && !text.mid(e + 1).startsWith(u'-') && ParseReal(text.left(e)).has_value();
}

// An optional sign and decimal digits only: integer columns take no fraction or exponent.
bool IsWholeNumberText(QStringView text) {
    // Surrounding spaces are ignored, then one sign. "+12" passes, while "1.0", "1e3" and a bare
    // "-" do not.
    text = text.trimmed();
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.mid(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

// Every column starts as std::monostate, that is, null.
Row::Row(const TableDef& table)
    : m_table(&table)
    , m_values(table.columns.size()) {}

void Row::setValue(int index, FieldValue value) {
    m_values[static_cast<size_t>(index)] = std::move(value);
}

// The index of a named column. An absent name throws Error naming both the column and the table,
// so every named accessor below fails on a misspelt name instead of reading another column.
int Row::require(QStringView column) const {
    const int index = m_table->indexOf(column);
    if (index < 0) {
        throw Error(
            QStringLiteral("Coluna %1 não existe na tabela %2.").arg(column, m_table->name));
    }
    return index;
}

bool Row::isNull(QStringView column) const {
    return std::holds_alternative<std::monostate>(value(require(column)));
}

qint64 Row::integer(QStringView column) const {
    const FieldValue& v = value(require(column));
    if (const auto* i = std::get_if<qint64>(&v))
        return *i;
    return 0;
}

// Money is kept as its raw unit count, so a null column reads as zero.
Money Row::money(QStringView column) const {
    return Money::fromUnits(integer(column));
}

qint64 Row::scaled(QStringView column) const {
    return integer(column);
}

// Turns the stored count back into a number with the column's scale: 12345 at scale 2 reads as
// 123.45.
long double Row::decimal(QStringView column) const {
    const int index = require(column);
    const FieldValue& v = value(index);
    if (const auto* i = std::get_if<qint64>(&v)) {
        return static_cast<long double>(*i) /
               static_cast<long double>(
                   PowerOfTen(m_table->columns[static_cast<size_t>(index)].scale));
    }
    return 0;
}

double Row::real(QStringView column) const {
    const FieldValue& v = value(require(column));
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    return 0;
}

QDate Row::date(QStringView column) const {
    const FieldValue& v = value(require(column));
    if (const auto* d = std::get_if<QDate>(&v))
        return *d;
    return {};
}

QDateTime Row::timestamp(QStringView column) const {
    const FieldValue& v = value(require(column));
    if (const auto* d = std::get_if<QDateTime>(&v))
        return *d;
    return {};
}

QString Row::text(QStringView column) const {
    const FieldValue& v = value(require(column));
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    return {};
}

void Row::setNull(QStringView column) {
    setValue(require(column), std::monostate{});
}

void Row::setInteger(QStringView column, qint64 v) {
    setValue(require(column), v);
}

void Row::setMoney(QStringView column, Money v) {
    setValue(require(column), v.units());
}

void Row::setDecimal(QStringView column, long double v) {
    const int index = require(column);
    const ColumnDef& def = m_table->columns[static_cast<size_t>(index)];
    // The value is rounded to the nearest count at the column's scale: 12.3456 at scale 2 becomes
    // the count 1235.
    const long double count = std::nearbyintl(v * PowerOfTen(def.scale));
    // The comparison is false for NaN too; a count beyond the column's digits would be written
    // to the case file and then refused by the reader.
    if (!(std::fabs(count) < static_cast<long double>(PowerOfTen(def.size)))) {
        throw Error(QStringLiteral("Valor acima do máximo aceito na coluna %1 (%2 dígitos).")
                        .arg(def.name)
                        .arg(def.size));
    }
    setValue(index, static_cast<qint64>(count));
}

void Row::setScaled(QStringView column, qint64 v) {
    setValue(require(column), v);
}

void Row::setReal(QStringView column, double v) {
    const int index = require(column);
    // The negated test also refuses NaN and infinities.
    if (!(std::fabs(v) <= kMaxReal)) {
        throw Error(QStringLiteral("Valor acima do máximo aceito na coluna %1.")
                        .arg(m_table->columns[static_cast<size_t>(index)].name));
    }
    setValue(index, v);
}

void Row::setDate(QStringView column, const QDate& v) {
    // An invalid date or timestamp is stored as null, so reading it back gives the same empty
    // value.
    setValue(require(column), v.isValid() ? FieldValue(v) : FieldValue());
}

void Row::setTimestamp(QStringView column, const QDateTime& v) {
    setValue(require(column), v.isValid() ? FieldValue(v) : FieldValue());
}

void Row::setText(QStringView column, const QString& v) {
    // An empty string becomes null, so once set, a null and an empty text cannot be told apart.
    setValue(require(column), v.isEmpty() ? FieldValue() : FieldValue(v));
}

// The case file's text for a column, with null as an empty string. Money is written from its unit
// count and Decimal from its count and scale.
QString Row::fileText(int index) const {
    const FieldValue& v = value(index);
    const ColumnDef& column = m_table->columns[static_cast<size_t>(index)];
    if (std::holds_alternative<std::monostate>(v))
        return {};
    switch (column.type) {
    case ColumnType::Identifier:
    case ColumnType::Integer:
    case ColumnType::SmallInt:
        return QString::number(std::get<qint64>(v));
    case ColumnType::Money:
        return GeneralMoneyText(Money::fromUnits(std::get<qint64>(v)));
    case ColumnType::Decimal:
        return GeneralScaledText(std::get<qint64>(v), column.scale);
    case ColumnType::Float:
        return GeneralNumberText(std::get<double>(v));
    case ColumnType::Date:
        return DateText(std::get<QDate>(v));
    case ColumnType::Timestamp:
        return TimestampText(std::get<QDateTime>(v));
    case ColumnType::Char:
    case ColumnType::Varchar:
        return std::get<QString>(v);
    }
    // Reached only for a type the switch does not list.
    return {};
}

// Parses one field of the case file into the row. Returns nullopt on success and a message
// otherwise; on a refusal the stored value is left unchanged.
std::optional<QString> Row::setFromFileText(int index, QStringView text) {
    const ColumnDef& column = m_table->columns[static_cast<size_t>(index)];
    const auto refuse = [&] {
        return QStringLiteral("valor \"%1\" inválido para a coluna %2.")
            .arg(ShortText(text), column.name);
    };
    // The message states the column's maximum. For Decimal it is built from size and scale: size 7
    // and scale 2 give "99999,99".
    const auto tooLarge = [&] {
        return QStringLiteral("valor \"%1\" acima do máximo aceito na coluna %2 (valor máximo %3).")
            .arg(ShortText(text), column.name,
                 column.type == ColumnType::Money ? QStringLiteral("99.999.999.999.999,9999")
                 : column.type == ColumnType::Float
                     ? QStringLiteral("1.000.000.000.000.000")
                     : QString(QString(column.size - column.scale, u'9') +
                               (column.scale > 0 ? QStringLiteral(",") + QString(column.scale, u'9')
                                                 : QString())));
    };
    // Empty text is a valid null only for Char and Varchar; every other type refuses it.
    if (text.isEmpty() && column.type != ColumnType::Char && column.type != ColumnType::Varchar)
        return refuse();
    switch (column.type) {
    case ColumnType::Identifier:
    case ColumnType::Integer:
    case ColumnType::SmallInt:
    case ColumnType::Money:
    case ColumnType::Decimal: {
        // Money is parsed with four decimals and Decimal with its column's scale. The integer
        // types take none, and their text must be digits only.
        const int scale = column.type == ColumnType::Money     ? 4
                          : column.type == ColumnType::Decimal ? column.scale
                                                               : 0;
        if (scale == 0 && !IsWholeNumberText(text))
            return refuse();
        const auto parsed = ParseScaled(text, scale);
        // A failed parse is split in two: a huge number gets the too-large message, and anything
        // else is invalid.
        if (!parsed)
            return IsNumberTooLarge(text) ? tooLarge() : refuse();
        // A value out of range is too large for Decimal and Money, and invalid for the integer
        // columns.
        if (!IntegerFits(column, *parsed))
            return column.type == ColumnType::Decimal || column.type == ColumnType::Money
                       ? tooLarge()
                       : refuse();
        setValue(index, *parsed);
        return std::nullopt;
    }
    case ColumnType::Float: {
        const auto parsed = ParseReal(text);
        if (!parsed)
            return IsNumberTooLarge(text) ? tooLarge() : refuse();
        if (!(std::fabs(*parsed) <= kMaxReal))
            return tooLarge();
        setValue(index, *parsed);
        return std::nullopt;
    }
    case ColumnType::Date: {
        const auto parsed = ParseDate(text);
        if (!parsed)
            return refuse();
        setValue(index, *parsed);
        return std::nullopt;
    }
    case ColumnType::Timestamp: {
        const auto parsed = ParseTimestamp(text);
        if (!parsed)
            return refuse();
        setValue(index, *parsed);
        return std::nullopt;
    }
    case ColumnType::Char:
    case ColumnType::Varchar:
        // The length is counted in UTF-16 units, and a text over size is refused before its
        // characters are checked.
        if (text.size() > column.size) {
            return QStringLiteral("valor \"%1\" maior que %2 caracteres na coluna %3.")
                .arg(ShortText(text))
                .arg(column.size)
                .arg(column.name);
        }
        // A character outside Windows-1252 is refused, and the message names it.
        if (const QChar c = FirstCharacterOutsideWindows1252(text); !c.isNull()) {
            return QStringLiteral("caractere \"%1\" não pode ser gravado na coluna %2.")
                .arg(c)
                .arg(column.name);
        }
        // Empty text becomes null, as in setText.
        setValue(index, text.isEmpty() ? FieldValue() : FieldValue(text.toString()));
        return std::nullopt;
    }
    return refuse();
}

// The form for the generic Qt layer: integers as qlonglong, doubles as they are, dates through
// DateStorageText and timestamps as kTimestampStorage text.
QVariant Row::storageValue(int index) const {
    const FieldValue& v = value(index);
    if (const auto* i = std::get_if<qint64>(&v))
        return QVariant::fromValue<qlonglong>(*i);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* date = std::get_if<QDate>(&v))
        return DateStorageText(*date);
    if (const auto* stamp = std::get_if<QDateTime>(&v))
        return stamp->toString(kTimestampStorage);
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    // A typed null, so that the driver binds NULL.
    return QVariant(QMetaType::fromType<qlonglong>());
}

// Reverses storageValue by the column's type. A null variant gives null whatever the type.
void Row::setFromStorage(int index, const QVariant& stored) {
    if (stored.isNull()) {
        setValue(index, std::monostate{});
        return;
    }
    switch (m_table->columns[static_cast<size_t>(index)].type) {
    case ColumnType::Identifier:
    case ColumnType::Integer:
    case ColumnType::SmallInt:
    case ColumnType::Money:
    case ColumnType::Decimal:
        setValue(index, static_cast<qint64>(stored.toLongLong()));
        break;
    case ColumnType::Float:
        setValue(index, stored.toDouble());
        break;
    case ColumnType::Date:
        setValue(index, DateFromStorageText(stored.toString()));
        break;
    case ColumnType::Timestamp:
        setValue(index, QDateTime::fromString(stored.toString(), kTimestampStorage));
        break;
    case ColumnType::Char:
    case ColumnType::Varchar:
        setValue(index, stored.toString());
        break;
    }
}

// The SqlStatement counterpart of storageValue: binds each kind by position, with the same text
// forms for dates and timestamps and NULL for an empty value.
void Row::bindStorage(int index, SqlStatement& statement, int position) const {
    const FieldValue& v = value(index);
    if (const auto* i = std::get_if<qint64>(&v))
        statement.bindInteger(position, *i);
    else if (const auto* d = std::get_if<double>(&v))
        statement.bindReal(position, *d);
    else if (const auto* date = std::get_if<QDate>(&v))
        statement.bindText(position, DateStorageText(*date));
    else if (const auto* stamp = std::get_if<QDateTime>(&v))
        statement.bindText(position, stamp->toString(kTimestampStorage));
    else if (const auto* s = std::get_if<QString>(&v))
        statement.bindText(position, *s);
    else
        statement.bindNull(position);
}

void Row::setFromStatement(int index, const SqlStatement& statement, int column) {
    const SqlStatement::Kind stored = statement.kind(column);
    if (stored == SqlStatement::Kind::Null) {
        setValue(index, std::monostate{});
        return;
    }
    // The stored forms of the columns' own types are read directly; anything else is converted
    // as setFromStorage converts it.
    switch (m_table->columns[static_cast<size_t>(index)].type) {
    case ColumnType::Identifier:
    case ColumnType::Integer:
    case ColumnType::SmallInt:
    case ColumnType::Money:
    case ColumnType::Decimal:
        // An integer stored in a numeric column is taken as it is. A REAL or TEXT value in the
        // same column falls through to setFromStorage, which converts it with toLongLong.
        if (stored == SqlStatement::Kind::Integer)
            return setValue(index, statement.integer(column));
        break;
    case ColumnType::Float:
        if (stored == SqlStatement::Kind::Real)
            return setValue(index, statement.real(column));
        break;
    case ColumnType::Char:
    case ColumnType::Varchar:
        if (stored == SqlStatement::Kind::Text)
            return setValue(index, statement.text(column));
        break;
    // Dates and timestamps are stored as text and always need parsing, so they always go through
    // setFromStorage.
    case ColumnType::Date:
    case ColumnType::Timestamp:
        break;
    }
    setFromStorage(index, statement.variant(column));
}

} // namespace quorra
