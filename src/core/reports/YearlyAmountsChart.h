#pragma once

#include "core/reports/ClaimChartData.h"
#include "core/reports/ReportPicture.h"

#include <vector>

namespace quorra {

// "Valor nominal, correção e juros por ano": per calendar year of the contract, a column of the
// three parts stacked, each with its own fill and named in the legend, over an axis of reais.
class YearlyAmountsChart : public ReportPicture {
public:
    explicit YearlyAmountsChart(std::vector<YearAmounts> years);

    static QString title();
    // The captions of the three parts, from the bottom of a column.
    static QString nominalCaption();
    static QString correctionCaption();
    static QString interestCaption();

    qreal heightFor(qreal width) const override;
    void paint(QPainter& painter, const QRectF& rect, qreal unitsPerPoint) const override;

private:
    std::vector<YearAmounts> m_years;
};

} // namespace quorra
