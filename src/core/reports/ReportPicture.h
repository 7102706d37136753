#pragma once

#include <QtGlobal>

class QPainter;
class QRectF;

namespace quorra {

// A drawing over the whole width between the page margins (a chart), painted by the report's
// pages and rendered to an image for RTF.
class ReportPicture {
public:
    virtual ~ReportPicture() = default;

    // The height the picture takes for a width, both in points.
    virtual qreal heightFor(qreal width) const = 0;
    // Paints the picture in the rectangle, in device units of which unitsPerPoint make a point.
    virtual void paint(QPainter& painter, const QRectF& rect, qreal unitsPerPoint) const = 0;
};

} // namespace quorra
