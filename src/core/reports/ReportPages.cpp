/*
 * Lays a ReportDocument out on the pages of a paint device and paints them. The constructor
 * measures each row and picture in device units. It places a section's page header at the top of
 * every page the section reaches, and starts a new page when the next body row or picture would
 * pass the bottom. columnEdges fixes each section's column positions before any of its rows are
 * measured; rowHeight and paintRow read them through cellEdges. Fonts and metrics are cached per
 * CellStyle in m_faces, so measuring and painting agree. PaintReport sets the A4 layout before the
 * device is measured.
 */
#include "core/reports/ReportPages.h"

#include "base/Error.h"
#include "core/reports/ReportPage.h"
#include "core/reports/ReportPicture.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <numeric>

namespace quorra {

namespace {

// Space above and below the text of a cell, and left and right of it, in points.
constexpr qreal kCellPadding = 1;
constexpr qreal kCellSidePadding = 4;
// Thickness of a rule, in points.
constexpr qreal kRuleWidth = 0.75;

// Each typeface lists fallback families and a style hint, so a system without Arial or Courier New
// still gets a similar face.
QFont FontOf(const CellStyle& style) {
    QFont font;
    if (style.typeface == Typeface::Arial) {
        font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Nimbus Sans")});
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("Nimbus Mono PS")});
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    return font;
}

int HorizontalFlag(Alignment alignment) {
    switch (alignment) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Calls visit(cell, column, span) for each cell of the row inside the section's columns.
template <typename Visit>
void ForEachCell(const ReportSection& section, const ReportRow& row, Visit visit) {
    // Spans are clamped to the columns that remain. For example, a span of 2 at the last of four
    // columns covers only that column, and cells past the last column are skipped.
    int column = 0;
    for (const ReportCell& cell : row.cells) {
        if (column >= section.columnCount())
            break;
        const int span = std::clamp(cell.span, 1, section.columnCount() - column);
        visit(cell, column, span);
        column += span;
    }
}

// Texts wider than their cell wrap at word boundaries; a word wider than the whole cell (a long
// name typed without spaces) is broken where the line ends, so that nothing runs past the cell
// and the margin.
int WrapFlag(const QFontMetricsF& metrics, const QString& text, qreal width) {
    // rowHeight and paintRow call this with the same width, so the wrapped height that is measured
    // matches the lines that are painted.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool wordTooWide = std::any_of(words.cbegin(), words.cend(), [&](const QString& word) {
        return metrics.horizontalAdvance(word) > width;
    });
    return wordTooWide ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
}

} // namespace

QPageLayout ReportPageLayout() {
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPageMarginLeftMm, kPageMarginTopMm, kPageMarginRightMm, kPageMarginBottomMm),
        QPageLayout::Millimeter);
}

// A point is 1/72 inch, so the vertical logical DPI gives device units per point; 1200 dpi, for
// example, gives about 16.67. The device's width and height are the area every row and picture is
// placed in.
ReportPages::ReportPages(const ReportDocument& report, const QPaintDevice& device)
    : m_device(device)
    , m_unitsPerPoint(device.logicalDpiY() / 72.0)
    , m_width(device.width())
    , m_height(device.height()) {
    Page page;
    qreal y = 0;
    // This stores the current page and restarts placement at the top of an empty one.
    const auto newPage = [&] {
        m_pages.push_back(std::move(page));
        page.clear();
        y = 0;
    };
    const auto place = [&](const ReportSection& section, const ReportRow& row, qreal height) {
        page.push_back({&section, &row, y, height, nullptr});
        y += height;
    };
    // Space above each picture, in points.
    constexpr qreal kPictureGap = 10;

    for (const ReportSection& section : report.sections) {
        m_edges.push_back({&section, columnEdges(section)});
        std::vector<qreal> headerHeights;
        for (const ReportRow& row : section.pageHeader)
            headerHeights.push_back(rowHeight(section, row));
        const qreal headerHeight = std::accumulate(headerHeights.begin(), headerHeights.end(), 0.0);
        const auto placeHeader = [&] {
            for (size_t i = 0; i < section.pageHeader.size(); ++i)
                place(section, section.pageHeader[i], headerHeights[i]);
        };

        // A section starts a new page when it asks for one or when its header would not fit, but
        // never from an empty page. The first section therefore never leaves a blank page.
        if (!page.empty() && (section.startsOnNewPage || y + headerHeight > m_height))
            newPage();
        placeHeader();
        bool rowOnPage = false; // a body row of the section is on the current page
        // Pictures take the place of the body; each one keeps whole on a page.
        for (const auto& picture : section.pictures) {
            // heightFor takes and returns points; the gap is added, and the sum is converted to
            // device units.
            const qreal height =
                (kPictureGap + picture->heightFor(m_width / m_unitsPerPoint)) * m_unitsPerPoint;
            // The first picture after a header stays on the page even when it overflows, because
            // rowOnPage is still false at that point.
            if (rowOnPage && y + height > m_height) {
                newPage();
                placeHeader();
            }
            // The picture's own top starts below the gap, so the gap stays empty above it.
            page.push_back({&section, nullptr, y + kPictureGap * m_unitsPerPoint,
                            height - kPictureGap * m_unitsPerPoint, picture.get()});
            y += height;
            rowOnPage = true;
        }
        // A section with pictures places none of its body rows.
        if (!section.pictures.empty())
            continue;
        for (const ReportRow& row : section.body) {
            const qreal height = rowHeight(section, row);
            // A row taller than what a page leaves below the header goes alone on its page.
            if (rowOnPage && y + height > m_height) {
                newPage();
                placeHeader();
                rowOnPage = false;
            }
            place(section, row, height);
            rowOnPage = true;
        }
    }
    // The last page is kept only if something was placed on it.
    if (!page.empty())
        m_pages.push_back(std::move(page));
}

// The cache is searched by comparing styles in order. A new style gets its font and metrics, built
// against the device, only once.
const ReportPages::Face& ReportPages::face(const CellStyle& style) const {
    for (const auto& [known, face] : m_faces) {
        if (known == style)
            return face;
    }
    const QFont font = FontOf(style);
    m_faces.push_back({style, Face{font, QFontMetricsF(font, &m_device)}});
    return m_faces.back().second;
}

std::vector<qreal> ReportPages::columnEdges(const ReportSection& section) const {
    // The widths asked for, widened where a cell of a single column would not fit; the room
    // comes from the columns that have more than they need, in proportion to what they spare.
    const size_t count = section.columnWidths.size();
    std::vector<qreal> wanted(count);
    std::vector<qreal> needed(count, 0);
    for (size_t i = 0; i < count; ++i)
        wanted[i] = m_width * section.columnWidths[i] / 100.0;
    // The padding, and a point to spare so that rounding never wraps a text that fits.
    const qreal sidePadding = (2 * kCellSidePadding + 1) * m_unitsPerPoint;
    for (const auto* part : {&section.pageHeader, &section.body}) {
        for (const ReportRow& row : *part) {
            ForEachCell(section, row, [&](const ReportCell& cell, int column, int span) {
                // Only single-column cells with text set a minimum; spanning cells never widen
                // columns.
                if (span == 1 && !cell.text.isEmpty()) {
                    const qreal width =
                        face(cell.style).metrics.horizontalAdvance(cell.text) + sidePadding;
                    needed[static_cast<size_t>(column)] =
                        std::max(needed[static_cast<size_t>(column)], width);
                }
            });
        }
    }
    qreal deficit = 0;
    qreal slack = 0;
    for (size_t i = 0; i < count; ++i) {
        deficit += std::max(0.0, needed[i] - wanted[i]);
        slack += std::max(0.0, wanted[i] - needed[i]);
    }
    // Only the smaller of the two amounts is moved, so the total never exceeds the widths asked
    // for. For example, wanted 100 and 100 with needed 130 and 40 give a deficit of 30 and a slack
    // of 60. The first column grows to 130 and the second shrinks by 60·30/60 to 70.
    const qreal moved = std::min(deficit, slack);
    // There are count + 1 edges, starting at 0; a cell at column c with span s covers edges[c] to
    // edges[c + s].
    std::vector<qreal> edges{0};
    for (size_t i = 0; i < count; ++i) {
        qreal width = wanted[i];
        if (moved > 0 && needed[i] > wanted[i])
            width += (needed[i] - wanted[i]) * moved / deficit;
        else if (moved > 0)
            width -= (wanted[i] - needed[i]) * moved / slack;
        edges.push_back(edges.back() + width);
    }
    return edges;
}

std::pair<qreal, qreal> ReportPages::cellEdges(const ReportSection& section, int column,
                                               int span) const {
    // Edges are looked up by section address. A section without stored edges gets the full width.
    for (const auto& [known, edges] : m_edges) {
        if (known == &section)
            return {edges[static_cast<size_t>(column)],
                    edges[static_cast<size_t>(column) + static_cast<size_t>(span)]};
    }
    return {0, m_width};
}

qreal ReportPages::rowHeight(const ReportSection& section, const ReportRow& row) const {
    qreal text = 0;
    ForEachCell(section, row, [&](const ReportCell& cell, int column, int span) {
        const QFontMetricsF& metrics = face(cell.style).metrics;
        const auto [left, right] = cellEdges(section, column, span);
        // The room for text lies inside the side padding on both sides.
        const qreal width = right - left - 2 * kCellSidePadding * m_unitsPerPoint;
        qreal height = metrics.ascent() + metrics.descent();
        // A text that fits takes a single line's height. A wider text takes the height of its
        // wrapped lines, using the same flag that paintRow applies.
        if (metrics.horizontalAdvance(cell.text) > width) {
            height = metrics
                         .boundingRect(QRectF(0, 0, width, m_height),
                                       WrapFlag(metrics, cell.text, width), cell.text)
                         .height();
        }
        text = std::max(text, height);
    });
    // The tallest cell sets the row's height, plus padding above and below.
    return text + 2 * kCellPadding * m_unitsPerPoint;
}

void ReportPages::paintRow(QPainter& painter, const PlacedRow& placed) const {
    const ReportSection& section = *placed.section;
    const qreal padding = kCellPadding * m_unitsPerPoint;
    const qreal sidePadding = kCellSidePadding * m_unitsPerPoint;
    const qreal top = placed.top;
    const qreal bottom = top + placed.height;

    // Cells on one line share the baseline of the tallest font of the row.
    qreal ascent = 0;
    // The shared baseline lines up cells of different sizes on a single-line row.
    ForEachCell(section, *placed.row, [&](const ReportCell& cell, int, int) {
        ascent = std::max(ascent, face(cell.style).metrics.ascent());
    });
    const qreal baseline = top + padding + ascent;

    QPen rule(Qt::black, kRuleWidth * m_unitsPerPoint);
    rule.setCapStyle(Qt::SquareCap);
    ForEachCell(section, *placed.row, [&](const ReportCell& cell, int column, int span) {
        const auto [left, right] = cellEdges(section, column, span);
        // Rules are drawn on the cell's own edges before its text. Neighbouring cells that both
        // set a side draw the same line.
        if (cell.borders != NoBorder) {
            painter.setPen(rule);
            if (cell.borders & TopBorder)
                painter.drawLine(QPointF(left, top), QPointF(right, top));
            if (cell.borders & BottomBorder)
                painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
            if (cell.borders & LeftBorder)
                painter.drawLine(QPointF(left, top), QPointF(left, bottom));
            if (cell.borders & RightBorder)
                painter.drawLine(QPointF(right, top), QPointF(right, bottom));
        }
        // A cell without text draws only its rules.
        if (cell.text.isEmpty())
            return;
        const Face& cellFace = face(cell.style);
        painter.setFont(cellFace.font);
        painter.setPen(Qt::black);
        const qreal textLeft = left + sidePadding;
        const qreal width = right - left - 2 * sidePadding;
        const qreal advance = cellFace.metrics.horizontalAdvance(cell.text);
        // A text too wide for one line wraps inside the padded cell from its top, keeping its
        // horizontal alignment; any other text sits on the row's baseline.
        if (advance > width) {
            painter.drawText(QRectF(textLeft, top + padding, width, bottom - top - 2 * padding),
                             HorizontalFlag(cell.style.alignment) |
                                 WrapFlag(cellFace.metrics, cell.text, width),
                             cell.text);
            return;
        }
        qreal x = textLeft;
        if (cell.style.alignment == Alignment::Right)
            x = textLeft + width - advance;
        else if (cell.style.alignment == Alignment::Center)
            x = textLeft + (width - advance) / 2;
        painter.drawText(QPointF(x, baseline), cell.text);
    });
}

void ReportPages::paintPage(QPainter& painter, int page) const {
    // at() throws for a page index out of range.
    for (const PlacedRow& placed : m_pages.at(static_cast<size_t>(page))) {
        // A picture receives the full width between the margins and the height reserved for it,
        // without the gap.
        if (placed.picture)
            placed.picture->paint(painter, QRectF(0, placed.top, m_width, placed.height),
                                  m_unitsPerPoint);
        else
            paintRow(painter, placed);
    }
}

void PaintReport(const ReportDocument& report, QPagedPaintDevice& device) {
    // The layout is set before ReportPages is built, so the measurements use the A4 page size and
    // margins.
    if (!device.setPageLayout(ReportPageLayout()))
        throw Error(QStringLiteral("A impressora não aceita o papel A4 em retrato."));
    const ReportPages pages(report, device);
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(QStringLiteral("Não foi possível iniciar a impressão."));
    for (int i = 0; i < pages.pageCount(); ++i) {
        // newPage is called only between pages, since begin already opens the first page.
        if (i > 0 && !device.newPage())
            throw Error(QStringLiteral("Não foi possível iniciar uma nova página."));
        pages.paintPage(painter, i);
    }
    painter.end();
}

} // namespace quorra
