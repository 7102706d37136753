/*
 * Renders a ReportDocument as a single HTML page, with each section as one table. CellHtml maps a
 * cell's typeface, size, emphasis, alignment and borders to inline CSS on its td. AppendRows
 * writes rows of cells, and HtmlReport wraps each section's page header in thead and its body in
 * tbody. Pictures are not written, so a section's body rows stand for its charts.
 */
#include "core/reports/HtmlReport.h"

#include "core/reports/ReportDocument.h"

#include <QStringList>
#include <numeric>

namespace quorra {

namespace {

// The cell text is HTML-escaped. nowrap keeps each cell on one line whatever the table width.
QString CellHtml(const ReportCell& cell) {
    QStringList style;
    style << (cell.style.typeface == Typeface::Arial
                  ? QStringLiteral("font-family:Arial,sans-serif")
                  : QStringLiteral("font-family:'Courier New',monospace"))
          << QStringLiteral("font-size:%1pt").arg(cell.style.pointSize)
          << QStringLiteral("padding:1pt 3pt") << QStringLiteral("white-space:nowrap");
    if (cell.style.bold)
        style << QStringLiteral("font-weight:bold");
    if (cell.style.alignment == Alignment::Right)
        style << QStringLiteral("text-align:right");
    else if (cell.style.alignment == Alignment::Center)
        style << QStringLiteral("text-align:center");
    // Each border bit that is set becomes a one-pixel solid black side of the cell.
    const std::pair<Border, const char*> sides[] = {
        {TopBorder, "top"}, {BottomBorder, "bottom"}, {LeftBorder, "left"}, {RightBorder, "right"}};
    for (const auto& [border, side] : sides) {
        if (cell.borders & border)
            style << QStringLiteral("border-%1:1px solid black").arg(QLatin1String(side));
    }
    QString html = QStringLiteral("<td");
    // A colspan is written only for spans above 1; a span of 0 or 1 gives a plain cell.
    if (cell.span > 1)
        html += QStringLiteral(" colspan=\"%1\"").arg(cell.span);
    return html + QStringLiteral(" style=\"%1\">%2</td>")
                      .arg(style.join(QLatin1Char(';')), cell.text.toHtmlEscaped());
}

void AppendRows(QString& html, const std::vector<ReportRow>& rows) {
    for (const ReportRow& row : rows) {
        html += QStringLiteral("<tr>");
        for (const ReportCell& cell : row.cells)
            html += CellHtml(cell);
        html += QStringLiteral("</tr>\n");
    }
}

} // namespace

QString HtmlReport(const ReportDocument& document) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                  "<body>\n")
                       .arg(document.title().toHtmlEscaped());
    bool first = true;
    for (const ReportSection& section : document.sections) {
        // The table's width is the sum of the section's percentages, capped at 100. Each col then
        // gets its share of the table. For example, widths 12 and 28 give a 40% wide table with
        // columns of 30% and 70%; integer division truncates, so 9 of 99 becomes 9%.
        const int width =
            std::accumulate(section.columnWidths.begin(), section.columnWidths.end(), 0);
        html +=
            QStringLiteral("<table style=\"border-collapse:collapse;width:%1%%2\">\n")
                .arg(std::min(width, 100))
                .arg(!first && section.startsOnNewPage ? QStringLiteral(";page-break-before:always")
                                                       : QString());
        first = false;
        for (const int column : section.columnWidths)
            html += QStringLiteral("<col style=\"width:%1%\">")
                        .arg(width > 0 ? 100 * column / width : 0);
        html += QStringLiteral("\n<thead>\n");
        AppendRows(html, section.pageHeader);
        html += QStringLiteral("</thead>\n<tbody>\n");
        AppendRows(html, section.body);
        html += QStringLiteral("</tbody>\n</table>\n");
    }
    return html + QStringLiteral("</body></html>\n");
}

} // namespace quorra
