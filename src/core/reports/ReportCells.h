#pragma once

#include "core/reports/ReportDocument.h"

// Small helpers shared by the report builders to write cells and rows briefly.
namespace quorra {

constexpr CellStyle Style(Typeface typeface, int pointSize, bool bold, Alignment alignment) {
    return CellStyle{typeface, pointSize, bold, alignment};
}

// A caption written in the source as UTF-8.
inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

inline ReportCell Cell(QString text, CellStyle style, int span = 1) {
    return ReportCell{std::move(text), style, span, NoBorder};
}

// An empty row over all columns, for space between blocks.
inline ReportRow SpacerRow(int columnCount, CellStyle style) {
    return ReportRow{{Cell(QString(), style, columnCount)}};
}

} // namespace quorra
