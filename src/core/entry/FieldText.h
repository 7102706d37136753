#pragma once

#include "core/database/Row.h"

#include <QString>
#include <optional>

// The texts through which the user sees and types the values of a row: the cells of the item
// grids and the edits of the item dialogs.
namespace quorra {

// How a column is shown beyond what its type gives.
struct FieldFormat {
    int decimals = -1;      // decimals shown for a Decimal column; -1 shows its scale
    int zeroPadding = 0;    // an integer is shown with at least this many digits ("00")
    bool clockTime = false; // an integer HHMM shown "8:00" and typed "8:00", "08:00" or "0800"
    bool blankZero = false; // 0 is shown as an empty cell
};

// A clock value HHMM as shown: "8:00", "22:30".
QString ClockTimeText(int hhmm);
// A typed clock time: "22:00", "2200" or "22" (whole hours); at most 24:00.
std::optional<int> ParseClockTime(QStringView text);

// The shown text: Money "#,##0.00", decimals with a comma, dates dd/mm/yyyy; empty for null.
QString DisplayText(const Row& row, int column, const FieldFormat& format = {});
// The text an editor starts with: as shown, but with every stored decimal of Money and Decimal
// columns, so that leaving an editor untouched never rounds the value.
QString EditText(const Row& row, int column, const FieldFormat& format = {});

// Sets a column from a text the user typed; false when the column cannot take it. Numbers are
// Brazilian ("1.234,56" or "1234,56"; a dot only between groups of three digits), dates
// dd/mm/yyyy (a two-digit year lies in 1950 to 2049), clock times as ParseClockTime reads them,
// an empty text is null.
bool SetTypedText(Row& row, int column, const QString& text, const FieldFormat& format = {});

} // namespace quorra
