#include "core/reports/SummaryCharts.h"

#include "base/BrazilianFormat.h"
#include "core/reports/CaseReportData.h"
#include "core/reports/ClaimChartData.h"
#include "core/reports/CompositionChart.h"
#include "core/reports/ReportCells.h"
#include "core/reports/YearlyAmountsChart.h"
#include "core/store/CaseRecord.h"

namespace quorra {

namespace {

constexpr CellStyle kTitle = Style(Typeface::Arial, 14, true, Alignment::Center);
constexpr CellStyle kCaptionRight = Style(Typeface::Arial, 10, true, Alignment::Right);
constexpr CellStyle kGroupTitle = Style(Typeface::Arial, 10, true, Alignment::Left);
constexpr CellStyle kHeading = Style(Typeface::Arial, 9, true, Alignment::Right);
constexpr CellStyle kHeadingLeft = Style(Typeface::Arial, 9, true, Alignment::Left);
constexpr CellStyle kCaption = Style(Typeface::Arial, 9, false, Alignment::Left);
constexpr CellStyle kValueLeft = Style(Typeface::CourierNew, 10, false, Alignment::Left);
constexpr CellStyle kValue = Style(Typeface::CourierNew, 9, false, Alignment::Right);

constexpr int kColumns = 5;

ReportRow Line(std::initializer_list<QString> texts, CellStyle first, CellStyle others) {
    ReportRow row;
    for (const QString& text : texts)
        row.cells.push_back(Cell(text, row.cells.empty() ? first : others));
    while (row.cells.size() < static_cast<size_t>(kColumns))
        row.cells.push_back(Cell(QString(), others));
    return row;
}

} // namespace

std::optional<ReportSection> SummaryChartsLayout(const CaseReportData& data) {
    const ClaimChartData chart = BuildClaimChartData(data);
    if (chart.empty())
        return std::nullopt;
    const Row& record = data.caseRecord;
    ReportSection section;
    section.title = Utf8("Gráficos do Cálculo");
    section.columnWidths = {36, 16, 16, 16, 16};
    section.startsOnNewPage = true;
    section.pageHeader = {
        ReportRow{{Cell(Utf8("G R Á F I C O S   D O   C Á L C U L O"), kTitle, kColumns)}},
        ReportRow{{Cell(Utf8("PROCESSO:"), kCaptionRight),
                   Cell(DisplayKey(record), kValueLeft, kColumns - 1)}},
        ReportRow{{Cell(Utf8("RECLAMANTE:"), kCaptionRight),
                   Cell(record.text(u"RECLAMANTE_PRINCIPAL"), kValueLeft, kColumns - 1)}},
        ReportRow{{Cell(Utf8("RECLAMADO:"), kCaptionRight),
                   Cell(record.text(u"RECLAMADO_PRINCIPAL"), kValueLeft, kColumns - 1)}},
        SpacerRow(kColumns, kValueLeft),
    };

    std::vector<ReportRow>& body = section.body;
    body.push_back(ReportRow{{Cell(CompositionChart::title(), kGroupTitle, kColumns)}});
    body.push_back(Line({Utf8("Item"), Utf8("Valor (R$)")}, kHeadingLeft, kHeading));
    for (const ItemShare& item : chart.items)
        body.push_back(Line({item.caption, FormatMoney(item.amount)}, kCaption, kValue));
    body.push_back(SpacerRow(kColumns, kCaption));
    body.push_back(ReportRow{{Cell(YearlyAmountsChart::title(), kGroupTitle, kColumns)}});
    body.push_back(Line({Utf8("Ano"), YearlyAmountsChart::nominalCaption(), Utf8("Correção"),
                         YearlyAmountsChart::interestCaption(), Utf8("Total")},
                        kHeadingLeft, kHeading));
    for (const YearAmounts& year : chart.years) {
        body.push_back(Line({QString::number(year.year), FormatMoney(year.nominal),
                             FormatMoney(year.correction), FormatMoney(year.interest),
                             FormatMoney(year.total())},
                            kCaption, kValue));
    }

    section.pictures.push_back(std::make_shared<CompositionChart>(chart.items));
    section.pictures.push_back(std::make_shared<YearlyAmountsChart>(chart.years));
    return section;
}

} // namespace quorra
