/*
 * Converts between the values of a Row and the texts that the item grids and dialogs show and
 * take. DisplayText formats a value by its column type and the FieldFormat. EditText starts from
 * that text but keeps every stored decimal of Money and Decimal values, and uses the stored text
 * form for timestamps. SetTypedText goes the other way: it trims the text, turns an empty entry
 * into null and checks clock times, dates and Brazilian numbers before handing the text to Row's
 * own parser.
 */
#include "core/entry/FieldText.h"

#include "base/BrazilianFormat.h"

#include <QRegularExpression>
#include <algorithm>

namespace quorra {

namespace {

// These types take typed numbers, which SetTypedText checks with IsTypedNumber and strips of
// thousands dots.
bool IsNumeric(ColumnType type) {
    switch (type) {
    case ColumnType::Identifier:
    case ColumnType::Integer:
    case ColumnType::SmallInt:
    case ColumnType::Money:
    case ColumnType::Decimal:
    case ColumnType::Float:
        return true;
    default:
        return false;
    }
}

bool IsWhole(ColumnType type) {
    return type == ColumnType::Identifier || type == ColumnType::Integer ||
           type == ColumnType::SmallInt;
}

// The number of decimals that keeps every stored digit of a count of 10^-scale, at least shown.
int DecimalsToKeep(qint64 scaled, int scale, int shown) {
    // Drops trailing zero digits while more decimals than shown remain. At scale 4 shown with 2,
    // 125000 gives 2, 12340 gives 3 and 123456 keeps 4, and zero always comes down to shown.
    int decimals = scale;
    while (decimals > shown && scaled % 10 == 0) {
        scaled /= 10;
        --decimals;
    }
    return decimals;
}

// Digits with an optional sign; fractions after a comma; dots only as thousands separators.
bool IsTypedNumber(const QString& text, bool whole) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?\\d+$"));
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d*)(,\\d*)?$"));
    // A whole number allows no dots at all, so "1.000" is refused in an integer column.
    if (whole)
        return wholeNumber.match(text).hasMatch();
    // The decimal pattern also matches "", "+" or ",", so at least one digit is required.
    // "1.234,56", "1234,56" and ",5" pass; "12.34" does not.
    return decimal.match(text).hasMatch() &&
           std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QString ClockTimeText(int hhmm) {
    // Hours are not padded and minutes take two digits: 830 gives "8:30" and 2200 gives "22:00".
    return QStringLiteral("%1:%2").arg(hhmm / 100).arg(hhmm % 100, 2, 10, QLatin1Char('0'));
}

std::optional<int> ParseClockTime(QStringView typed) {
    static const QRegularExpression withColon(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
    const QString text = typed.trimmed().toString();
    int hours = 0;
    int minutes = 0;
    if (const QRegularExpressionMatch match = withColon.match(text); match.hasMatch()) {
        hours = match.captured(1).toInt();
        minutes = match.captured(2).toInt();
    } else if (digits.match(text).hasMatch()) {
        const int number = text.toInt();
        // Two digits at most are whole hours; more are hours and minutes.
        hours = text.size() <= 2 ? number : number / 100;
        minutes = text.size() <= 2 ? 0 : number % 100;
    } else {
        return std::nullopt;
    }
    // Minutes above 59 and anything past 24:00 are refused: "775" and "2401" give nullopt, while
    // "24:00" gives 2400.
    if (minutes > 59 || hours * 100 + minutes > 2400)
        return std::nullopt;
    return hours * 100 + minutes;
}

QString DisplayText(const Row& row, int column, const FieldFormat& format) {
    const FieldValue& value = row.value(column);
    if (std::holds_alternative<std::monostate>(value))
        return {};
    const ColumnDef& def = row.table().columns[static_cast<size_t>(column)];
    switch (def.type) {
    case ColumnType::Identifier:
    case ColumnType::Integer:
    case ColumnType::SmallInt: {
        const qint64 number = std::get<qint64>(value);
        // blankZero is checked before clockTime, so a zero with both set shows an empty cell
        // rather than a clock time.
        if (number == 0 && format.blankZero)
            return {};
        if (format.clockTime)
            return ClockTimeText(static_cast<int>(number));
        // Padding applies to the magnitude and the sign goes in front, so -5 with zeroPadding 2
        // shows "-05".
        const QString digits = QString::number(number < 0 ? -number : number)
                                   .rightJustified(format.zeroPadding, QLatin1Char('0'));
        return number < 0 ? QLatin1Char('-') + digits : digits;
    }
    case ColumnType::Money:
        return FormatMoney(Money::fromUnits(std::get<qint64>(value)));
    case ColumnType::Decimal:
        return FormatFixed(row.decimal(def.name),
                           format.decimals < 0 ? def.scale : format.decimals);
    case ColumnType::Timestamp:
        return std::get<QDateTime>(value).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    default:
        return row.fileText(column);
    }
}

QString EditText(const Row& row, int column, const FieldFormat& format) {
    const FieldValue& value = row.value(column);
    const ColumnDef& def = row.table().columns[static_cast<size_t>(column)];
    if (const auto* scaled = std::get_if<qint64>(&value)) {
        if (def.type == ColumnType::Money) {
            // Money is held in ten-thousandths; at least two decimals are kept, and up to four
            // when the stored units need them.
            const int decimals = DecimalsToKeep(*scaled, 4, 2);
            return FormatFixed(Money::fromUnits(*scaled).toReal(), decimals, true);
        }
        if (def.type == ColumnType::Decimal) {
            const int shown = format.decimals < 0 ? def.scale : format.decimals;
            return FormatFixed(row.decimal(def.name), DecimalsToKeep(*scaled, def.scale, shown));
        }
    }
    // The display form of a timestamp stops at minutes, so the editor starts from the row's file
    // text instead.
    if (def.type == ColumnType::Timestamp)
        return row.fileText(column);
    return DisplayText(row, column, format);
}

bool SetTypedText(Row& row, int column, const QString& typed, const FieldFormat& format) {
    const ColumnType type = row.table().columns[static_cast<size_t>(column)].type;
    // Text columns take the typed text untrimmed; a true result from setFromFileText means the
    // column refused it.
    if (type == ColumnType::Char || type == ColumnType::Varchar)
        return !row.setFromFileText(column, typed);
    QString text = typed.trimmed();
    if (text.isEmpty()) {
        row.setValue(column, std::monostate{});
        return true;
    }
    if (format.clockTime && IsWhole(type)) {
        const std::optional<int> hhmm = ParseClockTime(text);
        if (hhmm)
            row.setValue(column, qint64(*hhmm));
        return hhmm.has_value();
    }
    if (type == ColumnType::Date) {
        const std::optional<QDate> date = ParseTypedDate(text);
        if (date)
            row.setValue(column, *date);
        return date.has_value();
    }
    if (IsNumeric(type)) {
        if (!IsTypedNumber(text, IsWhole(type)))
            return false;
        // Thousands dots are removed only after the pattern has placed them between groups of
        // three; the comma is left for the row's parser.
        text.remove(QLatin1Char('.'));
    }
    return !row.setFromFileText(column, text);
}

} // namespace quorra
