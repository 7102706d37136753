#pragma once

#include "core/database/Row.h"

#include <QString>
#include <functional>

// The texts of the fields of the reference tables as the consultation windows and their printed
// reports show them, in Brazilian form whatever the machine's locale.
namespace quorra {

// The text of one field of a row.
using RowText = std::function<QString(const Row&)>;

// A real field without a display format: at most 15 significant digits, no trailing zeros
// ("1234,5").
RowText GeneralText(const QString& column);
// A real field with a fixed number of decimals, not grouped ("0,07500000").
RowText FixedText(const QString& column, int decimals);
// A rate in its shortest form, as GeneralText; an empty text when the column is null.
RowText RateText(const QString& column);
// A real field as an amount, "#,##0.00" ("1.234,50").
RowText AmountText(const QString& column);
// The places of an index ("0,7990674984197"): as many as the shipped tables hold.
constexpr int kIndexPlaces = 13;
// A daily index with kIndexPlaces decimals.
RowText IndexText(const QString& column);
// A percentage with two decimals ("7,50").
RowText PercentText(const QString& column);
// An integer field ("2005").
RowText IntegerText(const QString& column);
// A date field, dd/mm/yyyy.
RowText DateFieldText(const QString& column);
// The month and year of a row of a monthly table ("03/2005").
QString MonthYearText(const Row& row);

} // namespace quorra
