/*
 * Builds the printable forms of the reference-table consultations: daily indices, INSS bands,
 * income-tax bands and monthly values. Each report is one section made by TableReport from a list
 * of Column descriptions. The title and the heading row form the page header, and each data row
 * becomes one body line whose cells come from the columns' text functions. The Real helpers turn a
 * real column into one of three text formats, with the column name bound when the list is built.
 */
#include "reports/ConsultationReports.h"

#include "reports/ReportCells.h"
#include "shell/BrazilianFormat.h"

#include <functional>

namespace quorra {

namespace {

// One column of a report: its heading, its width and the text of a row's value.
struct Column {
    // A UTF-8 literal, converted with QString::fromUtf8 when the heading cell is made.
    const char* heading;
    // Pushed into the section's columnWidths in the same order as the headings and cells.
    int width;
    // Called once per data row for this column; the result goes into a right-aligned value cell.
    std::function<QString(const Row&)> text;
};

ReportDocument TableReport(const char* title, int pointSize, const std::vector<Column>& columns,
                           const std::vector<Row>& rows) {
    // The title is always 12-point bold and centred. pointSize sizes only the headings and values,
    // and both are right-aligned.
    const CellStyle titleStyle = Style(Typeface::Arial, 12, true, Alignment::Center);
    const CellStyle heading = Style(Typeface::Arial, pointSize, true, Alignment::Right);
    const CellStyle value = Style(Typeface::Arial, pointSize, false, Alignment::Right);
    ReportSection section;
    section.title = QString::fromUtf8(title);
    ReportRow headings;
    for (const Column& column : columns) {
        section.columnWidths.push_back(column.width);
        ReportCell cell = Cell(QString::fromUtf8(column.heading), heading);
        // Only the headings get a border, a line under each.
        cell.borders = BottomBorder;
        headings.cells.push_back(std::move(cell));
    }
    // The title cell spans section.columnCount(), read here after the loop above has pushed every
    // column width.
    section.pageHeader = {ReportRow{{Cell(section.title, titleStyle, section.columnCount())}},
                          std::move(headings)};
    // An empty rows vector still yields a section with its page header and no body lines.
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

// The month is padded to two digits and the year is not: Mes 3, Ano 2021 gives "03/2021".
QString MonthYear(const Row& row) {
    return QStringLiteral("%1/%2")
        .arg(row.integer(u"Mes"), 2, 10, QLatin1Char('0'))
        .arg(row.integer(u"Ano"));
}

// The text of a real column: as the field shows it ("1234,5"), with fixed decimals, or as an
// amount ("1.234,50").
std::function<QString(const Row&)> Real(const char* column, std::function<QString(double)> text) {
    // The column name is converted once and captured by value together with the formatter.
    return
        [name = QString::fromLatin1(column), text](const Row& row) { return text(row.real(name)); };
}

// The value as the field shows it, e.g. for the INSS limits and the IR percentages.
auto General(const char* column) {
    return Real(column, [](double value) { return GeneralNumberText(value); });
}

// For example, Fixed("Indice", 12) prints every index with twelve decimals, and the INSS
// percentages use 8.
auto Fixed(const char* column, int decimals) {
    return Real(column, [decimals](double value) { return FormatFixed(value, decimals); });
}

// Two decimals with grouping; used only for the IR limits and deductions.
auto Amount(const char* column) {
    return Real(column, [](double value) { return FormatFixed(value, 2, true); });
}

} // namespace

// Dates through DateText and indices with twelve decimals, in 8-point type.
ReportDocument DailyIndexReport(const std::vector<Row>& rows) {
    return TableReport("Índices Diários", 8,
                       {{"Data", 15, [](const Row& row) { return DateText(row.date(u"Data")); }},
                        {"Índice", 25, Fixed("Indice", 12)}},
                       rows);
}

// Twelve columns in 7-point type: the month, then five limit and percentage pairs after the
// minimum limit. The widths add up to 100.
ReportDocument InssBandsReport(const std::vector<Row>& rows) {
    return TableReport("Faixas de INSS", 7,
                       {{"Mês/Ano", 8, MonthYear},
                        {"Limite Minimo", 8, General("LimiteMinimo")},
                        {"Limite 1", 8, General("Limite1")},
                        {"% 1", 9, Fixed("Percentual1", 8)},
                        {"Limite 2", 8, General("Limite2")},
                        {"% 2", 9, Fixed("Percentual2", 8)},
                        {"Limite 3", 8, General("Limite3")},
                        {"% 3", 9, Fixed("Percentual3", 8)},
                        {"Limite 4", 8, General("Limite4")},
                        {"% 4", 9, Fixed("Percentual4", 8)},
                        {"Limite 5", 7, General("Limite5")},
                        {"% 5", 9, Fixed("Percentual5", 8)}},
                       rows);
}

// Fourteen columns in 7-point type: three bands of limit, percentage and deduction, then the
// maximum percentage, the maximum deduction and the base deduction.
ReportDocument IncomeTaxBandsReport(const std::vector<Row>& rows) {
    return TableReport("Faixas de IR", 7,
                       {{"Mês/Ano", 7, MonthYear},
                        {"Limite Minimo", 8, Amount("LimiteMinimo")},
                        {"Limite 1", 8, Amount("Limite1")},
                        {"% 1", 5, General("Percentual1")},
                        {"Dedução 1", 8, Amount("Deducao1")},
                        {"Limite 2", 8, Amount("Limite2")},
                        {"% 2", 5, General("Percentual2")},
                        {"Dedução 2", 8, Amount("Deducao2")},
                        {"Limite 3", 8, Amount("Limite3")},
                        {"% 3", 5, General("Percentual3")},
                        {"Dedução 3", 8, Amount("Deducao3")},
                        {"% Máx.", 5, General("PercentualMaximo")},
                        {"Ded. Máx.", 8, Amount("DeducaoMaximo")},
                        {"Ded. Base", 8, Amount("DeducaoDaBase")}},
                       rows);
}

// Month/year and the SalMin value with twelve decimals, in 8-point type.
ReportDocument MinimumWageReport(const std::vector<Row>& rows) {
    return TableReport("Valores Mensais", 8,
                       {{"Mês/Ano", 12, MonthYear}, {"Salário Mínimo", 28, Fixed("SalMin", 12)}},
                       rows);
}

} // namespace quorra
