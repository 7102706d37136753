/*
 * Builds per-column formatter functions that read one field of a Row and render it with the
 * Brazilian number and date helpers. Most real fields go through RealText, which captures the
 * column and a function from double to text.
 */
#include "core/reference/ReferenceTexts.h"

#include "base/BrazilianFormat.h"
#include "core/database/Row.h"

namespace quorra {

namespace {

RowText RealText(const QString& column, std::function<QString(double)> text) {
    // The formatter is moved into the closure; each call reads the column afresh from the row it
    // is given.
    return [column, text = std::move(text)](const Row& row) { return text(row.real(column)); };
}

} // namespace

RowText GeneralText(const QString& column) {
    return RealText(column, [](double value) { return GeneralNumberText(value); });
}

RowText FixedText(const QString& column, int decimals) {
    return RealText(column, [decimals](double value) { return FormatFixed(value, decimals); });
}

RowText RateText(const QString& column) {
    return [column](const Row& row) {
        // Testing null first shows a missing rate as an empty cell instead of formatting the null
        // field as a number.
        return row.isNull(column) ? QString() : GeneralNumberText(row.real(column));
    };
}

RowText AmountText(const QString& column) {
    return RealText(column, [](double value) { return FormatFixed(value, 2, true); });
}

RowText IndexText(const QString& column) {
    return FixedText(column, kIndexPlaces);
}

RowText PercentText(const QString& column) {
    return FixedText(column, 2);
}

RowText IntegerText(const QString& column) {
    return [column](const Row& row) { return QString::number(row.integer(column)); };
}

RowText DateFieldText(const QString& column) {
    return [column](const Row& row) { return DateText(row.date(column)); };
}

QString MonthYearText(const Row& row) {
    return QStringLiteral("%1/%2")
        .arg(row.integer(u"Mes"), 2, 10, QLatin1Char('0'))
        .arg(row.integer(u"Ano"));
}

} // namespace quorra
