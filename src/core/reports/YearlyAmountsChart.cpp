/*
 * Draws the yearly amounts as stacked columns: a title, a centred legend of the three parts, a
 * scale of reais on the left with dotted grid lines, one column per year and the years beneath,
 * thinned when they crowd. The height is fixed in points. paint turns every point measure into
 * device units by multiplying it by unitsPerPoint. The painter's state is saved first and restored
 * at the end, so the pens, brushes and font set here stay inside the chart.
 */
#include "core/reports/YearlyAmountsChart.h"

#include "core/reports/ChartDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace quorra {

namespace {

// Heights in points.
constexpr qreal kTitleHeight = 22;
constexpr qreal kLegendHeight = 18;
constexpr qreal kPlotHeight = 230;
constexpr qreal kYearAxisHeight = 30;

} // namespace

YearlyAmountsChart::YearlyAmountsChart(std::vector<YearAmounts> years)
    : m_years(std::move(years)) {}

QString YearlyAmountsChart::title() {
    return QString::fromUtf8("Valor nominal, correção e juros por ano (R$)");
}
QString YearlyAmountsChart::nominalCaption() {
    return QStringLiteral("Valor nominal");
}
QString YearlyAmountsChart::correctionCaption() {
    return QString::fromUtf8("Correção monetária");
}
QString YearlyAmountsChart::interestCaption() {
    return QStringLiteral("Juros");
}

// The width is not used: the chart is always 22 + 18 + 230 + 30 = 300 points high.
qreal YearlyAmountsChart::heightFor(qreal /*width*/) const {
    return kTitleHeight + kLegendHeight + kPlotHeight + kYearAxisHeight;
}

void YearlyAmountsChart::paint(QPainter& painter, const QRectF& rect, qreal unitsPerPoint) const {
    painter.save();
    qreal top = rect.top() + DrawChartTitle(painter, rect, title(), unitsPerPoint);

    // The legend, centred under the title.
    const std::array<QString, 3> captions{nominalCaption(), correctionCaption(), interestCaption()};
    const QFont font = ChartFont(8, false, unitsPerPoint);
    const QFontMetricsF metrics(font, painter.device());
    // Each entry is counted as a 9-point swatch, a 4-point gap, its caption and 14 points before
    // the next, and the total is used to centre the row.
    qreal legendWidth = 0;
    for (const QString& caption : captions)
        legendWidth += 9 * unitsPerPoint + 4 * unitsPerPoint + metrics.horizontalAdvance(caption) +
                       14 * unitsPerPoint;
    qreal x = rect.left() + (rect.width() - legendWidth) / 2;
    for (int series = 0; series < 3; ++series)
        x += DrawLegendEntry(painter, x, top, series, captions[static_cast<size_t>(series)],
                             unitsPerPoint);
    top += kLegendHeight * unitsPerPoint;

    // The scale of amounts on the left.
    double largest = 0;
    // The tallest column sets the scale. Correction and interest count only when positive, because
    // no block is drawn for a part that is not positive.
    for (const YearAmounts& year : m_years) {
        largest = std::max(largest, Reais(year.nominal) + std::max(0.0, Reais(year.correction)) +
                                        std::max(0.0, Reais(year.interest)));
    }
    const double step = AxisStep(largest, 6);
    // The top of the scale is largest rounded up to a whole step. With largest 12,300 and a step
    // of 2,000, ceil(6.15) = 7 gives 14,000. When the step is not positive, 1 keeps perUnit finite
    // and no mark is drawn.
    const double scaleMax = step > 0 ? std::ceil(largest / step) * step : 1;
    painter.setFont(font);
    // The top amount's text is taken as the widest label, and the plot starts 8 points to its
    // right.
    qreal scaleWidth = metrics.horizontalAdvance(AxisAmountText(scaleMax));
    const qreal plotLeft = rect.left() + scaleWidth + 8 * unitsPerPoint;
    const qreal plotRight = rect.right();
    // One line of text is kept above the plot so that the top label has room.
    const qreal plotTop = top + metrics.height();
    const qreal plotBottom = top + kPlotHeight * unitsPerPoint;
    const qreal perUnit = (plotBottom - plotTop) / scaleMax;

    const QPen gridPen(QColor(150, 150, 150), 0.4 * unitsPerPoint, Qt::DotLine);
    const QPen axisPen(Qt::black, 0.6 * unitsPerPoint);
    painter.setPen(Qt::black);
    // The extra half step still lets the top mark through when repeated additions of the step land
    // slightly past scaleMax. The zero line gets the solid axis pen and the others the dotted one.
    // Each label is right-aligned 4 points left of the plot and centred on its line.
    for (double mark = 0; step > 0 && mark <= scaleMax + step / 2; mark += step) {
        const qreal y = plotBottom - mark * perUnit;
        painter.setPen(mark == 0 ? axisPen : gridPen);
        painter.drawLine(QPointF(plotLeft, y), QPointF(plotRight, y));
        painter.setPen(Qt::black);
        const QString text = AxisAmountText(mark);
        painter.drawText(QPointF(plotLeft - 4 * unitsPerPoint - metrics.horizontalAdvance(text),
                                 y + (metrics.ascent() - metrics.descent()) / 2),
                         text);
    }
    painter.setPen(axisPen);
    painter.drawLine(QPointF(plotLeft, plotTop), QPointF(plotLeft, plotBottom));

    // The columns, with a year below every one, or every second, fifth... when they crowd.
    const qreal slot =
        (plotRight - plotLeft) / std::max<qreal>(1, static_cast<qreal>(m_years.size()));
    const qreal yearWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 4 * unitsPerPoint;
    size_t every = 1;
    // every becomes the first of 1, 2, 5 and 10 whose span of slots fits a four-digit year plus 4
    // points, and stays 10 when none fits. With slots 8 wide and a year 24 wide, 1 gives 8 and 2
    // gives 16, so 5 is taken and every fifth year is labelled.
    for (const size_t candidate : {1, 2, 5, 10}) {
        every = candidate;
        if (slot * static_cast<qreal>(candidate) >= yearWidth)
            break;
    }
    for (size_t i = 0; i < m_years.size(); ++i) {
        const YearAmounts& year = m_years[i];
        // A column fills the middle 70 percent of its slot, leaving 15 percent on each side.
        const qreal left = plotLeft + slot * static_cast<qreal>(i) + slot * 0.15;
        const qreal width = slot * 0.7;
        qreal bottom = plotBottom;
        const std::array<Money, 3> parts{year.nominal, year.correction, year.interest};
        for (int series = 0; series < 3; ++series) {
            // The parts stack from the bottom in legend order, each block starting where the last
            // one ended; a part that is zero or negative is skipped.
            const qreal height = std::max(0.0, Reais(parts[static_cast<size_t>(series)])) * perUnit;
            if (height <= 0)
                continue;
            const QRectF block(left, bottom - height, width, height);
            painter.setPen(QPen(Qt::black, 0.5 * unitsPerPoint));
            // The block is filled white first and then with the series brush, so any gaps in that
            // brush show white rather than the grid behind.
            painter.setBrush(Qt::white);
            painter.drawRect(block);
            painter.setBrush(SeriesBrush(series));
            painter.drawRect(block);
            bottom -= height;
        }
        // Years are labelled at indexes 0, every, 2 × every and so on, centred under their column.
        if (i % every == 0) {
            painter.setPen(Qt::black);
            const QString text = QString::number(year.year);
            painter.drawText(QPointF(left + width / 2 - metrics.horizontalAdvance(text) / 2,
                                     plotBottom + 4 * unitsPerPoint + metrics.ascent()),
                             text);
        }
    }
    painter.setPen(Qt::black);
    const QString axisCaption = QStringLiteral("Ano");
    // The axis caption is right-aligned, one text line below the years.
    painter.drawText(QPointF(plotRight - metrics.horizontalAdvance(axisCaption),
                             plotBottom + 6 * unitsPerPoint + metrics.ascent() + metrics.height()),
                     axisCaption);
    painter.restore();
}

} // namespace quorra
