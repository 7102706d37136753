#pragma once

#include "reports/ReportDocument.h"

// Small helpers shared by the report builders to write cells and rows briefly.
namespace quorra {

constexpr CellStyle Style(Typeface typeface, int pointSize, bool bold, Alignment alignment) {
    return CellStyle{typeface, pointSize, bold, alignment};
}

inline ReportCell Cell(QString text, CellStyle style, int span = 1) {
    return ReportCell{std::move(text), style, span, NoBorder};
}

// An empty row over all columns, for space between blocks.
inline ReportRow SpacerRow(int columnCount, CellStyle style) {
    return ReportRow{{Cell(QString(), style, columnCount)}};
}

} // namespace quorra
