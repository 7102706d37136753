/*
 * Checks the chart data of the calculation summary and the page that shows it. Rows built in
 * memory feed BuildClaimChartData, which yields the claimed items in the summary's order and, for
 * each year, the nominal amount, the correction and the interest. A table of variations changes
 * one input at a time on copies of the same two-month case. A separate test renders the sample's
 * chart page to PDF and reads its text back with pdftotext. main starts a QGuiApplication on the
 * offscreen platform so the page can be drawn without a display.
 */
#include "ReportFixtures.h"
#include "core/database/Row.h"
#include "core/database/Schema.h"
#include "core/reports/CaseReportData.h"
#include "core/reports/ClaimChartData.h"
#include "core/reports/PdfReport.h"
#include "core/reports/SummaryCharts.h"
#include "support/QtPrinters.h"
#include "support/TestFolders.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>

// The charts of the calculation summary: their data from a small statement, and a rendered page
// read back from its PDF.
namespace quorra {
namespace {

using namespace Qt::StringLiterals;

// The contract ends on 20/01/2021 and interest is asked for; the other fields stay unset.
Row Record() {
    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", 1);
    record.setDate(u"DATA_FIM_PACTO", QDate(2021, 1, 20));
    record.setText(u"CALCULA_JUROS", u"S"_s);
    return record;
}

Row Month(int year, int month, double index) {
    Row row(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
    row.setInteger(u"PROCESSO_ID", 1);
    row.setInteger(u"ANO", year);
    row.setInteger(u"MES", month);
    row.setReal(u"INDICE_CM", index);
    return row;
}

// The rate is a fraction, 0.1 for 10 %. It covers salary and vacation but not FGTS.
Row Interest(long double rate) {
    Row row(CaseTable(u"TAB_JUROS"));
    row.setInteger(u"PROCESSO_ID", 1);
    row.setDecimal(u"ALIQUOTA", rate);
    row.setText(u"IND_SALARIO", u"S"_s);
    row.setText(u"IND_FERIAS", u"S"_s);
    row.setText(u"IND_FGTS", u"N"_s);
    return row;
}

Money Reais(const char* text) {
    return Money::fromReal(QString::fromLatin1(text).toDouble());
}

// Two months: 12/2020 (index 1,5) with 100,00 of salary and 01/2021 (index 1,25) with 200,00
// of salary and 16,00 of FGTS; the interest at 10 % covers the salary, not the FGTS.
CaseReportData SmallCase() {
    // Only the record and the interest are set; the other parts of the data keep their defaults.
    CaseReportData data{.caseRecord = Record(), .interest = Interest(0.1L)};
    data.caseRecord.setMoney(u"VALOR_SALARIO", Reais("400"));
    data.caseRecord.setMoney(u"VALOR_FGTS", Reais("20"));
    data.caseRecord.setMoney(u"VALOR_IR", Reais("7.5"));
    Row december = Month(2020, 12, 1.5);
    december.setMoney(u"SALARIO", Reais("100"));
    Row january = Month(2021, 1, 1.25);
    january.setMoney(u"SALARIO", Reais("200"));
    january.setMoney(u"FGTS", Reais("16"));
    data.statement = {december, january};
    return data;
}

TEST(ClaimChartData, TheItemsWithAnAmountInTheOrderOfTheSummary) {
    // Only items with an amount are listed: salary 400,00 is 4000000 units, FGTS 20,00, and income
    // tax 7,50 is 75000.
    const ClaimChartData chart = BuildClaimChartData(SmallCase());
    ASSERT_EQ(chart.items.size(), 3u);
    EXPECT_EQ(chart.items[0].caption, u"Salário"_s);
    EXPECT_EQ(chart.items[0].amount, Money::fromUnits(4000000));
    EXPECT_EQ(chart.items[1].caption, u"FGTS"_s);
    EXPECT_EQ(chart.items[2].caption, u"Imposto de Renda"_s);
    EXPECT_EQ(chart.items[2].amount, Money::fromUnits(75000));
}

// One variation of the small case: a description printed on failure, a change applied to a fresh
// copy, and the year rows expected.
struct YearCase {
    const char* what;
    std::function<void(CaseReportData&)> change;
    // Per year: nominal, correction, interest in ten-thousandths.
    std::vector<std::array<qint64, 4>> years;
};

TEST(ClaimChartData, YearsSplitNominalCorrectionAndInterest) {
    // The base case: 2020 has 100,00 nominal, 100 × (1,5 − 1) = 50,00 correction, and 10 % of the
    // corrected 150,00 = 15,00 interest. 2021 has 200 + 16 = 216,00 nominal, 216 × 0,25 = 54,00
    // correction, and 10 % of the corrected salary 250,00 = 25,00 interest, with the FGTS left
    // out.
    const YearCase cases[] = {
        {"daily index: the rate of TAB_JUROS on the corrected salary",
         [](CaseReportData&) {},
         {{2020, 1000000, 500000, 150000}, {2021, 2160000, 540000, 250000}}},
        {"criterion: INDICE_JUROS of the month on the nominal amount",
         [](CaseReportData& data) { data.statement[1].setReal(u"INDICE_JUROS", 0.2); },
         {{2020, 1000000, 500000, 150000}, {2021, 2160000, 540000, 400000}}},
        {"interest not ticked",
         [](CaseReportData& data) { data.caseRecord.setText(u"CALCULA_JUROS", u"N"_s); },
         {{2020, 1000000, 500000, 0}, {2021, 2160000, 540000, 0}}},
        {"vacation: its corrected amount brought back to the month of the period's end",
         [](CaseReportData& data) {
             // The corrected 125,00 at index 1,25 is 100,00 nominal and 25,00 correction in
             // 01/2021, plus 12,50 interest, added to that year's base figures.
             data.caseRecord.setMoney(u"VALOR_FERIAS", Reais("125"));
             Row period(CaseTable(u"TAB_FERIAS"));
             period.setInteger(u"PROCESSO_ID", 1);
             period.setDate(u"PERIODO_INICIAL", QDate(2020, 1, 21));
             period.setDate(u"PERIODO_FINAL", QDate(2021, 1, 20));
             period.setMoney(u"VALOR_DEVIDO", Reais("125"));
             data.vacations = {period};
         },
         {{2020, 1000000, 500000, 150000}, {2021, 3160000, 790000, 375000}}},
        {"an item not claimed keeps its column out",
         [](CaseReportData& data) { data.caseRecord.setMoney(u"VALOR_FGTS", Money()); },
         {{2020, 1000000, 500000, 150000}, {2021, 2000000, 500000, 250000}}},
    };
    // Each variation starts from a fresh small case. With INDICE_JUROS set, the 2021 interest is
    // 0,2 × 200 = 40,00. Without a claimed FGTS, 2021 loses its 16,00 and 4,00 of correction.
    for (const YearCase& yearCase : cases) {
        CaseReportData data = SmallCase();
        yearCase.change(data);
        const ClaimChartData chart = BuildClaimChartData(data);
        ASSERT_EQ(chart.years.size(), yearCase.years.size()) << yearCase.what;
        for (size_t i = 0; i < chart.years.size(); ++i) {
            const auto& expected = yearCase.years[i];
            EXPECT_EQ(chart.years[i].year, expected[0]) << yearCase.what;
            EXPECT_EQ(chart.years[i].nominal, Money::fromUnits(expected[1])) << yearCase.what;
            EXPECT_EQ(chart.years[i].correction, Money::fromUnits(expected[2])) << yearCase.what;
            EXPECT_EQ(chart.years[i].interest, Money::fromUnits(expected[3])) << yearCase.what;
        }
    }
}

// Each expected step is at least the span divided by the mark count, taken up to a round figure:
// 900 / 6 = 150 gives 200, 1234567 / 5 ≈ 246913 gives 500000, and a zero span gives 0. Amounts are
// rounded to whole units and grouped with dots, so 999,6 becomes 1.000.
TEST(ClaimChartData, AxisMarksAreRoundAndBrazilian) {
    EXPECT_EQ(AxisStep(1234567, 5), 500000);
    EXPECT_EQ(AxisStep(900, 6), 200);
    EXPECT_EQ(AxisStep(10, 5), 2);
    EXPECT_EQ(AxisStep(0, 5), 0);
    EXPECT_EQ(AxisAmountText(1500000), u"1.500.000"_s);
    EXPECT_EQ(AxisAmountText(999.6), u"1.000"_s);
    EXPECT_EQ(AxisAmountText(0), u"0"_s);
    EXPECT_EQ(AxisAmountText(-2500), u"-2.500"_s);
}

TEST(SummaryCharts, ACaseWithoutAmountsHasNoChartPage) {
    // A record with no amounts yields no chart page.
    const CaseReportData data{.caseRecord = Record()};
    EXPECT_FALSE(SummaryChartsLayout(data).has_value());
}

// The page of a sample case as the PDF shows it: the titles, the legend, the captions of the
// items and the marks of the axes in Brazilian form.
TEST(SummaryCharts, ThePdfPageCarriesTitlesLegendAndAxes) {
    // The page is read back through the external pdftotext program, so the test stops with a
    // message when it is not installed.
    ASSERT_FALSE(QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        << "pdftotext (poppler-utils) is needed";
    test::TestProgram program;
    const std::optional<ReportSection> charts =
        SummaryChartsLayout(test::SampleCaseData(program.database(), u"s3"_s));
    ASSERT_TRUE(charts.has_value());
    ReportDocument document;
    document.sections.push_back(*charts);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"charts.pdf"_s);
    WritePdfReport(document, pdf);

    QProcess text;
    // -layout keeps the page's arrangement and "-" sends the text to standard output; simplified()
    // below folds the runs of blanks so phrases match.
    text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& expected :
         {u"GRÁFICOS DO CÁLCULO"_s, u"Composição do cálculo por item (R$)"_s,
          u"Valor nominal, correção e juros por ano (R$)"_s, u"Valor nominal"_s,
          u"Correção monetária"_s, u"Juros"_s, u"Horas Extras"_s, u"29.797,04"_s, u"2019"_s,
          u"2020"_s, u"Ano"_s})
        EXPECT_TRUE(page.simplified().contains(expected)) << expected.toStdString() << "\n"
                                                          << page.toStdString();
    // Marks of both axes: zero and at least four round amounts grouped by thousands.
    const QRegularExpression mark(u"(?<![\\d.,])\\d{1,3}(\\.000)+(?![\\d.,])"_s);
    // Marks are whole numbers of one to three digits followed by ".000" groups and not touching
    // other digits, dots or commas, so money such as 29.797,04 is not counted.
    QSet<QString> marks;
    for (auto match = mark.globalMatch(page); match.hasNext();)
        marks << match.next().captured();
    EXPECT_GE(marks.size(), 4) << page.toStdString();
}

} // namespace
} // namespace quorra

int main(int argc, char** argv) {
    // Must be set before QGuiApplication is constructed, which drawing the PDF page needs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
