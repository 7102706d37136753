#include "core/reports/ChartDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <cmath>

namespace quorra {

QFont ChartFont(qreal points, bool bold, qreal unitsPerPoint) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * unitsPerPoint))));
    font.setBold(bold);
    return font;
}

QBrush SeriesBrush(int series) {
    switch (series) {
    case 0:
        return QBrush(QColor(205, 205, 205));
    case 1:
        return QBrush(Qt::black, Qt::BDiagPattern);
    case 2:
        return QBrush(Qt::black, Qt::DiagCrossPattern);
    default:
        return QBrush(Qt::black, Qt::Dense5Pattern);
    }
}

qreal DrawLegendEntry(QPainter& painter, qreal x, qreal y, int series, const QString& caption,
                      qreal unitsPerPoint) {
    const qreal box = 9 * unitsPerPoint;
    painter.setPen(QPen(Qt::black, 0.5 * unitsPerPoint));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(x, y, box, box));
    painter.setBrush(SeriesBrush(series));
    painter.drawRect(QRectF(x, y, box, box));
    const QFont font = ChartFont(8, false, unitsPerPoint);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const qreal textX = x + box + 4 * unitsPerPoint;
    painter.drawText(QPointF(textX, y + box - metrics.descent()), caption);
    return box + 4 * unitsPerPoint + metrics.horizontalAdvance(caption) + 14 * unitsPerPoint;
}

qreal DrawChartTitle(QPainter& painter, const QRectF& rect, const QString& title,
                     qreal unitsPerPoint) {
    const QFont font = ChartFont(11, true, unitsPerPoint);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter.device());
    const qreal height = metrics.height() + 6 * unitsPerPoint;
    painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), height),
                     Qt::AlignHCenter | Qt::AlignTop, title);
    return height;
}

} // namespace quorra
