/*
 * Draws the item-composition chart: one horizontal bar per item, its caption at the left and its
 * formatted amount just past the end of the bar, over an axis of whole-real marks. heightFor
 * reserves a title band, one line per item and an axis band, all in points, and paint lays the
 * same bands out in the rectangle it is given. The two must stay in step when a band's height
 * changes. paint converts every point measure to device units with the unitsPerPoint its caller
 * passes.
 */
#include "core/reports/CompositionChart.h"

#include "base/BrazilianFormat.h"
#include "core/reports/ChartDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quorra {

namespace {

// Heights in points: the title, each bar's line, the axis below the bars.
constexpr qreal kTitleHeight = 22;
constexpr qreal kLineHeight = 15;
constexpr qreal kAxisHeight = 24;

} // namespace

CompositionChart::CompositionChart(std::vector<ItemShare> items)
    : m_items(std::move(items)) {}

QString CompositionChart::title() {
    return QString::fromUtf8("Composição do cálculo por item (R$)");
}

// The result is in points, and the caller scales it to device units. The width plays no part: only
// the item count changes the height.
qreal CompositionChart::heightFor(qreal /*width*/) const {
    return kTitleHeight + kLineHeight * static_cast<qreal>(m_items.size()) + kAxisHeight;
}

void CompositionChart::paint(QPainter& painter, const QRectF& rect, qreal unitsPerPoint) const {
    painter.save();
    // The extent returned by DrawChartTitle is added to the rectangle's top, so the first bar line
    // starts just under the title.
    const qreal top = rect.top() + DrawChartTitle(painter, rect, title(), unitsPerPoint);
    const QFont labelFont = ChartFont(8, false, unitsPerPoint);
    const QFontMetricsF metrics(labelFont, painter.device());

    // Captions on the left, then the bars; the widest amount keeps its room at the right.
    qreal captionWidth = 0;
    qreal amountWidth = 0;
    double largest = 0;
    for (const ItemShare& item : m_items) {
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(item.caption));
        amountWidth = std::max(amountWidth, metrics.horizontalAdvance(FormatMoney(item.amount)));
        // Bars are scaled by the largest absolute amount, so a negative item gets a bar as long as
        // a positive item of the same size.
        largest = std::max(largest, std::fabs(Reais(item.amount)));
    }
    const qreal gap = 6 * unitsPerPoint;
    const qreal barLeft = rect.left() + captionWidth + gap;
    const qreal barRight = rect.right() - amountWidth - gap;
    const double step = AxisStep(largest, 5);
    // The scale runs to the first multiple of the step at or above the largest amount. For
    // example, a largest amount of 23 400 gives 4 680 per mark and a step of 5 000, so scaleMax is
    // 25 000. When every amount is zero the step is 0, and a scaleMax of 1 keeps perUnit finite.
    const double scaleMax = step > 0 ? std::ceil(largest / step) * step : 1;
    const qreal perUnit = (barRight - barLeft) / scaleMax;
    const qreal line = kLineHeight * unitsPerPoint;
    const qreal barsBottom = top + line * static_cast<qreal>(m_items.size());

    // The grid of the axis behind the bars.
    painter.setFont(labelFont);
    const QPen gridPen(QColor(150, 150, 150), 0.4 * unitsPerPoint, Qt::DotLine);
    const QPen axisPen(Qt::black, 0.6 * unitsPerPoint);
    // The half step of tolerance keeps the mark at scaleMax despite the drift of the repeated
    // additions. No marks are drawn when the step is 0. The mark at zero uses the solid axis pen;
    // the others are dotted.
    for (double mark = 0; step > 0 && mark <= scaleMax + step / 2; mark += step) {
        const qreal x = barLeft + mark * perUnit;
        painter.setPen(mark == 0 ? axisPen : gridPen);
        painter.drawLine(QPointF(x, top), QPointF(x, barsBottom));
        painter.setPen(Qt::black);
        const QString text = AxisAmountText(mark);
        const qreal width = metrics.horizontalAdvance(text);
        painter.drawText(QPointF(x - width / 2, barsBottom + 4 * unitsPerPoint + metrics.ascent()),
                         text);
    }
    painter.setPen(axisPen);
    painter.drawLine(QPointF(barLeft, barsBottom), QPointF(barRight, barsBottom));

    for (size_t i = 0; i < m_items.size(); ++i) {
        const ItemShare& item = m_items[i];
        const qreal y = top + line * static_cast<qreal>(i);
        // The bar's length comes from the absolute amount, so only the text at its end shows a
        // sign.
        const qreal length = std::fabs(Reais(item.amount)) * perUnit;
        const QRectF bar(barLeft, y + 2 * unitsPerPoint, length, line - 4 * unitsPerPoint);
        painter.setPen(QPen(Qt::black, 0.5 * unitsPerPoint));
        painter.setBrush(Qt::white);
        // The bar is drawn twice. The white pass first covers the grid lines behind the bar, so
        // any part the series brush leaves unpainted shows white rather than the dotted grid.
        painter.drawRect(bar);
        painter.setBrush(SeriesBrush(1));
        painter.drawRect(bar);
        painter.setPen(Qt::black);
        // This baseline centres the ascent and descent of the label font within the bar's line.
        // The caption and the amount share it.
        const qreal baseline = y + (line + metrics.ascent() - metrics.descent()) / 2;
        painter.drawText(QPointF(rect.left(), baseline), item.caption);
        painter.drawText(QPointF(bar.right() + gap / 2, baseline), FormatMoney(item.amount));
    }
    painter.restore();
}

} // namespace quorra
