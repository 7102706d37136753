#pragma once

#include "core/reports/ClaimChartData.h"
#include "core/reports/ReportPicture.h"

#include <vector>

namespace quorra {

// "Composição do cálculo por item": one horizontal bar per item, its amount written at the end
// of the bar, over an axis of amounts in reais.
class CompositionChart : public ReportPicture {
public:
    explicit CompositionChart(std::vector<ItemShare> items);

    static QString title();

    qreal heightFor(qreal width) const override;
    void paint(QPainter& painter, const QRectF& rect, qreal unitsPerPoint) const override;

private:
    std::vector<ItemShare> m_items;
};

} // namespace quorra
