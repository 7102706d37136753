#pragma once

#include <QString>
#include <memory>
#include <vector>

// A report as content, before any rendering: sections of rows on a grid of columns, each cell
// with its text, typeface, emphasis, alignment and rules. The renderers (plain text, RTF,
// QTextDocument for the printer, the preview and PDF) all draw the same document.
namespace quorra {

class ReportPicture;

enum class Typeface {
    Arial,      // proportional, for titles and captions
    CourierNew, // fixed pitch, for values
};

enum class Alignment { Left, Center, Right };

// The rules drawn around a cell, combined with |.
enum Border : unsigned {
    NoBorder = 0,
    TopBorder = 1,
    BottomBorder = 2,
    LeftBorder = 4,
    RightBorder = 8,
};

struct CellStyle {
    Typeface typeface = Typeface::CourierNew;
    int pointSize = 10;
    bool bold = false;
    Alignment alignment = Alignment::Left;

    bool operator==(const CellStyle&) const = default;
};

struct ReportCell {
    QString text;
    CellStyle style;
    int span = 1; // columns covered, from this cell's own column
    unsigned borders = NoBorder;

    bool operator==(const ReportCell&) const = default;
};

// A row covers every column of its section: the spans of its cells add up to the column count.
struct ReportRow {
    std::vector<ReportCell> cells;
};

// A part of the report with its own page header, repeated at the top of each of its pages.
struct ReportSection {
    QString title; // what the section is ("Resumo de Cálculo"), for document titles
    // Widths of the columns in percent of the width between the page margins; they may add up to
    // less than 100, the table then stays narrower than the page.
    std::vector<int> columnWidths;
    std::vector<ReportRow> pageHeader;
    std::vector<ReportRow> body;
    bool startsOnNewPage = false;
    // Pictures (charts) one below the other: paper, the preview, PDF and RTF show them in place
    // of the body, which then says the same in words for the plain text and HTML.
    std::vector<std::shared_ptr<const ReportPicture>> pictures;

    int columnCount() const { return static_cast<int>(columnWidths.size()); }
};

struct ReportDocument {
    std::vector<ReportSection> sections;

    // The title of the first section, or an empty text.
    QString title() const;
};

} // namespace quorra
