/*
 * Builds the printed tables of the consultation windows, all through one generic builder. Each
 * report gives a title, a point size and a list of columns, and TableReport turns the rows into a
 * single-section ReportDocument. A Column pairs a heading and a width with a RowText callable that
 * produces the column's text for one row. The title and the column headings form the page header,
 * so paginated renderers repeat them on each page. Body lines keep the order of the rows passed
 * in.
 */
#include "core/reports/ConsultationReports.h"

#include "core/reference/ReferenceTexts.h"
#include "core/reports/ReportCells.h"

namespace quorra {

using namespace Qt::StringLiterals;

namespace {

// One column of a report: its heading, its width and the text of a row's value.
struct Column {
    // The heading is written in the source as UTF-8 and converted with QString::fromUtf8.
    const char* heading;
    // This is a percentage of the width between the margins. The widths of one report may add up
    // to less than 100, and the table is then narrower than the page.
    int width;
    // It is called once per row for this column, and its result becomes the cell text.
    RowText text;
};

// Headings and values are right-aligned at the report's point size. The title is a 12-point bold
// Arial line centred over every column.
ReportDocument TableReport(const char* title, int pointSize, const std::vector<Column>& columns,
                           const std::vector<Row>& rows) {
    const CellStyle titleStyle = Style(Typeface::Arial, 12, true, Alignment::Center);
    const CellStyle heading = Style(Typeface::Arial, pointSize, true, Alignment::Right);
    const CellStyle value = Style(Typeface::Arial, pointSize, false, Alignment::Right);
    ReportSection section;
    section.title = QString::fromUtf8(title);
    ReportRow headings;
    for (const Column& column : columns) {
        section.columnWidths.push_back(column.width);
        ReportCell cell = Cell(QString::fromUtf8(column.heading), heading);
        cell.borders = BottomBorder;
        headings.cells.push_back(std::move(cell));
    }
    // columnCount() is read only after the loop has pushed every width, so the title cell spans
    // all the columns. Reading it before the loop would give a span of zero.
    section.pageHeader = {ReportRow{{Cell(section.title, titleStyle, section.columnCount())}},
                          std::move(headings)};
    // Each row becomes one line with exactly one cell per column. With no rows, the document holds
    // only the page header.
    for (const Row& row : rows) {
        ReportRow line;
        for (const Column& column : columns)
            line.cells.push_back(Cell(column.text(row), value));
        section.body.push_back(std::move(line));
    }
    ReportDocument document;
    document.sections.push_back(std::move(section));
    return document;
}

} // namespace

// The two widths add up to 40, so this table takes 40 percent of the width between the margins.
ReportDocument DailyIndexReport(const std::vector<Row>& rows) {
    return TableReport(
        "Índices Diários", 8,
        {{"Data", 15, DateFieldText(u"Data"_s)}, {"Índice", 25, IndexText(u"Indice"_s)}}, rows);
}

// The twelve widths add up to exactly 100.
ReportDocument InssBandsReport(const std::vector<Row>& rows) {
    return TableReport("Faixas de INSS", 7,
                       {{"Mês/Ano", 8, MonthYearText},
                        {"Limite Minimo", 8, AmountText(u"LimiteMinimo"_s)},
                        {"Limite 1", 8, AmountText(u"Limite1"_s)},
                        {"% 1", 9, PercentText(u"Percentual1"_s)},
                        {"Limite 2", 8, AmountText(u"Limite2"_s)},
                        {"% 2", 9, PercentText(u"Percentual2"_s)},
                        {"Limite 3", 8, AmountText(u"Limite3"_s)},
                        {"% 3", 9, PercentText(u"Percentual3"_s)},
                        {"Limite 4", 8, AmountText(u"Limite4"_s)},
                        {"% 4", 9, PercentText(u"Percentual4"_s)},
                        {"Limite 5", 7, AmountText(u"Limite5"_s)},
                        {"% 5", 9, PercentText(u"Percentual5"_s)}},
                       rows);
}

// The fourteen widths add up to 99, so the table falls one percent short of the full width.
ReportDocument IncomeTaxBandsReport(const std::vector<Row>& rows) {
    return TableReport("Faixas de IR", 7,
                       {{"Mês/Ano", 7, MonthYearText},
                        {"Limite Minimo", 8, AmountText(u"LimiteMinimo"_s)},
                        {"Limite 1", 8, AmountText(u"Limite1"_s)},
                        {"% 1", 5, PercentText(u"Percentual1"_s)},
                        {"Dedução 1", 8, AmountText(u"Deducao1"_s)},
                        {"Limite 2", 8, AmountText(u"Limite2"_s)},
                        {"% 2", 5, PercentText(u"Percentual2"_s)},
                        {"Dedução 2", 8, AmountText(u"Deducao2"_s)},
                        {"Limite 3", 8, AmountText(u"Limite3"_s)},
                        {"% 3", 5, PercentText(u"Percentual3"_s)},
                        {"Dedução 3", 8, AmountText(u"Deducao3"_s)},
                        {"% Máx.", 5, PercentText(u"PercentualMaximo"_s)},
                        {"Ded. Máx.", 8, AmountText(u"DeducaoMaximo"_s)},
                        {"Ded. Base", 8, AmountText(u"DeducaoDaBase"_s)}},
                       rows);
}

// At 12 plus 28, this table is 40 percent wide.
ReportDocument MinimumWageReport(const std::vector<Row>& rows) {
    return TableReport(
        "Valores Mensais", 8,
        {{"Mês/Ano", 12, MonthYearText}, {"Salário Mínimo", 28, AmountText(u"SalMin"_s)}}, rows);
}

// At 12 plus five times 14, this table is 82 percent wide.
ReportDocument MonthlySeriesReport(const std::vector<Row>& rows) {
    return TableReport("Séries Mensais (% no mês)", 8,
                       {{"Mês/Ano", 12, MonthYearText},
                        {"IPCA-E", 14, RateText(u"IPCAE"_s)},
                        {"IPCA", 14, RateText(u"IPCA"_s)},
                        {"SELIC", 14, RateText(u"SELIC"_s)},
                        {"TR", 14, RateText(u"TR"_s)},
                        {"Taxa Legal", 14, RateText(u"TAXA_LEGAL"_s)}},
                       rows);
}

} // namespace quorra
