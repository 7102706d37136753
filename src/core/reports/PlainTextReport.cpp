/*
 * Renders a ReportDocument as plain text for fixed-width display. ColumnWidths sizes every column
 * in characters from all header and body cells, and RowText pads each cell to its column or span.
 * AppendSection writes the rows and inserts dash rules for the cells' top and bottom borders. The
 * page header is written once per section, and pictures are not drawn.
 */
#include "core/reports/PlainTextReport.h"

#include "core/reports/ReportDocument.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace quorra {

namespace {

// The gap between columns counts towards the width a spanning cell receives.
const QString kColumnGap = QStringLiteral("  ");

// The characters under span columns from column, with the gaps between them.
qsizetype SpanWidth(const std::vector<qsizetype>& widths, size_t column, size_t span) {
    // For example, widths {5, 8, 3} from column 0 with a span of 2 give 5 + 8 + one 2-character
    // gap = 15.
    return std::accumulate(widths.begin() + static_cast<std::ptrdiff_t>(column),
                           widths.begin() + static_cast<std::ptrdiff_t>(column + span),
                           qsizetype{0}) +
           kColumnGap.size() * static_cast<qsizetype>(span - 1);
}

// The widths in characters that let every cell fit: single cells first, then each spanning cell
// widens the last column it covers when the columns and gaps under it are too narrow.
std::vector<qsizetype> ColumnWidths(const ReportSection& section) {
    std::vector<qsizetype> widths(static_cast<size_t>(section.columnCount()), 0);
    std::vector<const ReportRow*> rows;
    for (const auto* part : {&section.pageHeader, &section.body}) {
        for (const ReportRow& row : *part)
            rows.push_back(&row);
    }
    // Single cells go first, so each spanning cell adds only what the columns it covers still
    // lack. For example, a 20-character title over columns of 5 and 8 finds 15 characters, and the
    // last column grows to 13.
    for (const bool spanning : {false, true}) {
        for (const ReportRow* row : rows) {
            size_t column = 0;
            for (const ReportCell& cell : row->cells) {
                const size_t span = static_cast<size_t>(std::max(cell.span, 1));
                // A cell that would run past the section's columns ends the row; it and every
                // later cell are left out.
                if (column + span > widths.size())
                    break;
                if ((span > 1) == spanning) {
                    const qsizetype missing = cell.text.size() - SpanWidth(widths, column, span);
                    widths[column + span - 1] += std::max<qsizetype>(0, missing);
                }
                column += span;
            }
        }
    }
    return widths;
}

QString Aligned(const QString& text, qsizetype width, Alignment alignment) {
    switch (alignment) {
    case Alignment::Right:
        return text.rightJustified(width);
    case Alignment::Center: {
        // An odd leftover space goes to the right side. A text longer than the width is kept
        // whole, because neither justification call truncates.
        const qsizetype left = std::max<qsizetype>(0, (width - text.size()) / 2);
        return QString(left, QLatin1Char(' ')) + text.leftJustified(width - left);
    }
    case Alignment::Left:
        break;
    }
    return text.leftJustified(width);
}

QString RowText(const ReportRow& row, const std::vector<qsizetype>& widths) {
    QString line;
    size_t column = 0;
    for (const ReportCell& cell : row.cells) {
        const size_t span = static_cast<size_t>(std::max(cell.span, 1));
        if (column + span > widths.size())
            break;
        if (column > 0)
            line += kColumnGap;
        line += Aligned(cell.text, SpanWidth(widths, column, span), cell.style.alignment);
        column += span;
    }
    // This trims the padding of a left-aligned or empty final cell, so no line ends in spaces.
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

bool HasBorder(const ReportRow& row, Border border) {
    return std::any_of(row.cells.begin(), row.cells.end(),
                       [border](const ReportCell& cell) { return (cell.borders & border) != 0; });
}

void AppendSection(QStringList& lines, const ReportSection& section) {
    const std::vector<qsizetype> widths = ColumnWidths(section);
    // The rule is as long as all the columns plus the gaps between them.
    const QString rule(widths.empty() ? 0 : SpanWidth(widths, 0, widths.size()), QLatin1Char('-'));
    bool ruleAbove = false; // the last line written is a rule
    for (const auto* part : {&section.pageHeader, &section.body}) {
        for (const ReportRow& row : *part) {
            // A top border directly under a bottom border adds no second rule, because the one
            // below the previous row serves both.
            if (HasBorder(row, TopBorder) && !ruleAbove)
                lines << rule;
            lines << RowText(row, widths);
            ruleAbove = HasBorder(row, BottomBorder);
            if (ruleAbove)
                lines << rule;
        }
    }
}

} // namespace

QString PlainTextReport(const ReportDocument& document) {
    QStringList lines;
    for (const ReportSection& section : document.sections) {
        // Sections are separated by exactly one blank line.
        if (!lines.isEmpty())
            lines << QString();
        AppendSection(lines, section);
    }
    // An empty document gives an empty text rather than a lone newline.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace quorra
