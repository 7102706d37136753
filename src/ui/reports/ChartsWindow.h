#pragma once

#include "core/reports/ClaimChartData.h"

#include <QDialog>

class QChartView;

namespace quorra {

// "Gráficos do Cálculo": the two charts of the summary report in a window, drawn with Qt Charts
// from the same data: the composition of the claim by item, each bar with its amount, and the
// nominal amount, correction and interest per year stacked, each part with its own fill pattern
// so that a black-and-white print tells them apart. Amounts on the axes in Brazilian form.
class ChartsWindow : public QDialog {
    Q_OBJECT
public:
    ChartsWindow(const ClaimChartData& data, const QString& displayKey, QWidget* parent = nullptr);

    QChartView* compositionView;
    QChartView* yearsView;
};

// Opens the charts, modal over parent; tells the user when the case has nothing to chart yet.
void ShowCharts(const ClaimChartData& data, const QString& displayKey, QWidget* parent);

} // namespace quorra
