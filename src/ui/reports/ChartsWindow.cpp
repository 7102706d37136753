#include "ui/reports/ChartsWindow.h"

#include "base/BrazilianFormat.h"
#include "core/reports/ChartDrawing.h"
#include "core/reports/CompositionChart.h"
#include "core/reports/YearlyAmountsChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QMessageBox>
#include <QScreen>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace quorra {

namespace {

// An axis of amounts from zero on round steps, its marks in Brazilian form ("1.500.000").
QValueAxis* AmountAxis(double largest, int marks) {
    auto* axis = new QValueAxis;
    const double step = AxisStep(largest, marks);
    const double top = step > 0 ? std::ceil(largest / step) * step : 1;
    axis->setRange(0, top);
    axis->setTickCount(step > 0 ? static_cast<int>(std::lround(top / step)) + 1 : 2);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    // Numbers of the axes in Brazilian form, whatever the machine's locale.
    chart->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    chart->setLocalizeNumbers(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    return chart;
}

QChart* CompositionChartOf(const ClaimChartData& data) {
    QChart* chart = NewChart(CompositionChart::title());
    auto* set = new QBarSet(QStringLiteral("Valor"));
    set->setBrush(SeriesBrush(1));
    set->setPen(QPen(Qt::black, 1));
    QStringList captions;
    double largest = 0;
    // Bottom to top in the chart: the first item of the summary is drawn last, at the top.
    for (auto item = data.items.rbegin(); item != data.items.rend(); ++item) {
        *set << Reais(item->amount);
        // The amount as the summary writes it, to the cent, beside the caption.
        captions << QStringLiteral("%1: %2").arg(item->caption, FormatMoney(item->amount));
        largest = std::max(largest, Reais(item->amount));
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(captions);
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    QValueAxis* amounts = AmountAxis(largest, 5);
    chart->addAxis(amounts, Qt::AlignBottom);
    series->attachAxis(amounts);
    chart->legend()->hide();
    return chart;
}

QChart* YearsChartOf(const ClaimChartData& data) {
    QChart* chart = NewChart(YearlyAmountsChart::title());
    auto* nominal = new QBarSet(YearlyAmountsChart::nominalCaption());
    auto* correction = new QBarSet(YearlyAmountsChart::correctionCaption());
    auto* interest = new QBarSet(YearlyAmountsChart::interestCaption());
    QStringList years;
    double largest = 0;
    for (const YearAmounts& year : data.years) {
        *nominal << Reais(year.nominal);
        *correction << std::max(0.0, Reais(year.correction));
        *interest << std::max(0.0, Reais(year.interest));
        years << QString::number(year.year);
        largest = std::max(largest, Reais(year.nominal) + std::max(0.0, Reais(year.correction)) +
                                        std::max(0.0, Reais(year.interest)));
    }
    auto* series = new QStackedBarSeries;
    int index = 0;
    for (QBarSet* set : {nominal, correction, interest}) {
        set->setBrush(SeriesBrush(index++));
        set->setPen(QPen(Qt::black, 1));
        series->append(set);
    }
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(years);
    categories->setTitleText(QStringLiteral("Ano"));
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    QValueAxis* amounts = AmountAxis(largest, 6);
    chart->addAxis(amounts, Qt::AlignLeft);
    series->attachAxis(amounts);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}

QChartView* ViewOf(QChart* chart, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 240);
    return view;
}

} // namespace

ChartsWindow::ChartsWindow(const ClaimChartData& data, const QString& displayKey, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmGraficos"));
    setWindowTitle(QStringLiteral("Gráficos do Cálculo - %1").arg(displayKey));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabGraficos"));
    compositionView = ViewOf(CompositionChartOf(data), tabs);
    compositionView->setObjectName(QStringLiteral("chtComposicao"));
    yearsView = ViewOf(YearsChartOf(data), tabs);
    yearsView->setObjectName(QStringLiteral("chtAnos"));
    tabs->addTab(compositionView, QStringLiteral("&Composição por item"));
    tabs->addTab(yearsView, QStringLiteral("&Por ano: nominal, correção e juros"));
    layout->addWidget(tabs, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // 900×620, or what the screen leaves.
    QSize size(900, 620);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);
}

void ShowCharts(const ClaimChartData& data, const QString& displayKey, QWidget* parent) {
    if (data.empty()) {
        QMessageBox::information(parent, QStringLiteral("Gráficos do Cálculo"),
                                 QStringLiteral("O cálculo ainda não tem valores: use "
                                                "\"Calcular\" antes de ver os gráficos."));
        return;
    }
    ChartsWindow window(data, displayKey, parent);
    window.exec();
}

} // namespace quorra
