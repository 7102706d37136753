#pragma once

#include "core/reports/ReportDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace quorra {

// The page of every report on paper: A4 portrait with the report margins.
QPageLayout ReportPageLayout();

// A report laid out in pages of a paint device: rows are never split, a section that starts on a
// new page does so, and the page-header rows of a section are repeated at the top of each page
// it covers. Lengths are in pixels of the device, inside its margins.
class ReportPages {
public:
    // The device's page layout must be set first. The report must outlive the pages.
    ReportPages(const ReportDocument& report, const QPaintDevice& device);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // Paints one page (from 0) with the painter's origin at the top left of the printable area.
    void paintPage(QPainter& painter, int page) const;

private:
    // A row of cells, or a picture of the section.
    struct PlacedRow {
        const ReportSection* section;
        const ReportRow* row;
        qreal top;
        qreal height;
        const ReportPicture* picture;
    };
    using Page = std::vector<PlacedRow>;

    struct Face {
        QFont font;
        QFontMetricsF metrics;
    };

    const Face& face(const CellStyle& style) const;
    // The left edges of the section's columns and the right edge of the last.
    std::vector<qreal> columnEdges(const ReportSection& section) const;
    qreal rowHeight(const ReportSection& section, const ReportRow& row) const;
    void paintRow(QPainter& painter, const PlacedRow& placed) const;
    // The left and right edges of the columns covered by a cell.
    std::pair<qreal, qreal> cellEdges(const ReportSection& section, int column, int span) const;

    const QPaintDevice& m_device;
    qreal m_unitsPerPoint;
    qreal m_width;
    qreal m_height;
    mutable std::vector<std::pair<CellStyle, Face>> m_faces;
    std::vector<std::pair<const ReportSection*, std::vector<qreal>>> m_edges;
    std::vector<Page> m_pages;
};

// Sets the report's page layout on the device and paints every page on it. Throws Error when
// the device refuses the page or cannot be painted on.
void PaintReport(const ReportDocument& report, QPagedPaintDevice& device);

} // namespace quorra
