#pragma once

#include "base/Money.h"

#include <QBrush>
#include <QFont>
#include <QString>

class QPainter;
class QRectF;

// What the charts of the reports share: their fonts, fills and axes. The fills are patterns in
// black, so that a chart printed in black and white still tells its series apart.
namespace quorra {

// An amount in reais as a chart scales it.
inline double Reais(Money amount) {
    return static_cast<double>(amount.toReal());
}

// Arial (or its metric-compatible fallbacks) at a size in points on a device of unitsPerPoint.
QFont ChartFont(qreal points, bool bold, qreal unitsPerPoint);

// The fill of a series: 0 light grey, 1 diagonal lines, 2 crossed lines, 3 dense dots.
QBrush SeriesBrush(int series);

// Draws a swatch of the series and its caption from the top-left point; returns the width used.
qreal DrawLegendEntry(QPainter& painter, qreal x, qreal y, int series, const QString& caption,
                      qreal unitsPerPoint);

// A chart's title, bold and centred on the top of the rectangle; returns its height.
qreal DrawChartTitle(QPainter& painter, const QRectF& rect, const QString& title,
                     qreal unitsPerPoint);

} // namespace quorra
