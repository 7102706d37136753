#include "ui/reports/ChartsWindow.h"

#include "base/BrazilianFormat.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QtTest>

namespace quorra {

using namespace Qt::StringLiterals;

// The window of charts over the same data as the report's page.
class ChartsWindowTest : public QObject {
    Q_OBJECT

    static ClaimChartData Data() {
        ClaimChartData data;
        data.items = {{u"Salário"_s, Money::fromUnits(12345678)},
                      {u"FGTS"_s, Money::fromUnits(987650)}};
        YearAmounts first;
        first.year = 2019;
        first.nominal = Money::fromUnits(10000000);
        first.correction = Money::fromUnits(2500000);
        first.interest = Money::fromUnits(1200000);
        YearAmounts second = first;
        second.year = 2020;
        data.years = {first, second};
        return data;
    }

private slots:
    void theCompositionNamesEachItemWithItsAmount() {
        ChartsWindow window(Data(), u"00001.2020.001.01.00.1"_s);
        QChart* chart = window.compositionView->chart();
        QCOMPARE(chart->title(), u"Composição do cálculo por item (R$)"_s);
        auto* categories = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).front());
        QVERIFY(categories);
        // From the bottom: the first item of the summary is on top.
        QCOMPARE(categories->categories(), (QStringList{u"FGTS: 98,77"_s, u"Salário: 1.234,57"_s}));
        // The axis numbers in Brazilian form, on round steps from zero.
        QCOMPARE(chart->locale(), QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(chart->localizeNumbers());
        auto* amounts = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
        QCOMPARE(amounts->min(), 0.0);
        QCOMPARE(amounts->max(), 1500.0); // steps of 500 reach past 1.234,57
    }

    void theYearsStackThreePartsWithTheirOwnPatterns() {
        ChartsWindow window(Data(), u"00001.2020.001.01.00.1"_s);
        QChart* chart = window.yearsView->chart();
        QCOMPARE(chart->title(), u"Valor nominal, correção e juros por ano (R$)"_s);
        auto* series = qobject_cast<QStackedBarSeries*>(chart->series().front());
        QVERIFY(series);
        QStringList labels;
        QSet<int> patterns;
        for (QBarSet* set : series->barSets()) {
            labels << set->label();
            patterns << static_cast<int>(set->brush().style());
        }
        QCOMPARE(labels, (QStringList{u"Valor nominal"_s, u"Correção monetária"_s, u"Juros"_s}));
        QCOMPARE(patterns.size(), 3); // told apart without colour
        QCOMPARE(series->barSets()[1]->at(0), 250.0);
        auto* years = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front());
        QCOMPARE(years->categories(), (QStringList{u"2019"_s, u"2020"_s}));
    }
};

} // namespace quorra

QTEST_MAIN(quorra::ChartsWindowTest)
#include "ChartsWindowTest.moc"
