/*
 * Builds the sections of a case's monthly statement report from CaseReportData. The first two
 * sections, one per Pass, are always present. Each has a row per statement month with the
 * remuneration, the correction index and six amounts, then the totals at the time, the case
 * record's corrected totals and the calculation date. Sections for the correction and interest
 * factors, the INSS by slices and the overtime already paid follow only when the case calls for
 * them, each built on MonthlySection's repeated page header. Every section starts on a new page.
 */
#include "core/reports/StatementReport.h"

#include "base/BrazilianFormat.h"
#include "base/Rounding.h"
#include "core/engine/PaidOvertime.h"
#include "core/reference/CorrectionCriterion.h"
#include "core/reports/CaseReportData.h"
#include "core/reports/ReportCells.h"

#include <array>
#include <optional>

namespace quorra {

namespace {

// Arial or Courier New at a size, weight and alignment; RtfReport writes these typefaces as fonts
// 0 and 1.
constexpr CellStyle kTitle = Style(Typeface::Arial, 12, true, Alignment::Center);
constexpr CellStyle kCaption = Style(Typeface::CourierNew, 8, true, Alignment::Left);
constexpr CellStyle kHeading = Style(Typeface::CourierNew, 8, true, Alignment::Right);
constexpr CellStyle kText = Style(Typeface::CourierNew, 8, false, Alignment::Left);
constexpr CellStyle kNumber = Style(Typeface::CourierNew, 8, false, Alignment::Right);
constexpr CellStyle kIndex = Style(Typeface::Arial, 8, false, Alignment::Right);
constexpr CellStyle kSum = Style(Typeface::CourierNew, 8, true, Alignment::Right);
constexpr CellStyle kCalculationDate = Style(Typeface::Arial, 10, true, Alignment::Left);

// Counting spans, every row of a pass section covers exactly these nine columns.
constexpr int kColumns = 9;
// "Ano/Mês", "Remunera." and "Índice CM", then six amounts.
constexpr int kLeadingColumns = 3;
constexpr int kAmountColumns = kColumns - kLeadingColumns;

// One amount column of a pass: its heading, its statement column and the case record's
// corrected total of the same item.
struct AmountColumn {
    // heading is the column's title; statementColumn names a column of each statement month, and
    // correctedTotal a column of the case record.
    const char* heading;
    const char* statementColumn;
    const char* correctedTotal;
};

// The two passes differ only in their six items, the decimals of the index and the grouping of the
// first amount.
struct Pass {
    std::array<AmountColumn, kAmountColumns> amounts;
    int indexDecimals;
    // The first amount of a month is written without grouping (the overtime of the second pass).
    bool firstAmountUngrouped;
};

// The first pass prints the index with 9 decimals, the second with 8.
constexpr Pass kFirstPass{{{
                              {"Aviso Prév.", "AVISO_PREVIO", "VALOR_AVISO_PREVIO"},
                              {"Salário", "SALARIO", "VALOR_SALARIO"},
                              {"13º Salario", "DECIMO_TERCEIRO_SALARIO", "VALOR_13_SALARIO"},
                              {"Férias", "FERIAS", "VALOR_FERIAS"},
                              {"FGTS", "FGTS", "VALOR_FGTS"},
                              {"INSS Recl.", "INSS", "VALOR_INSS_RECLAMANTE"},
                          }},
                          9,
                          false};

constexpr Pass kSecondPass{{{
                               {"Hor. Extras", "HORA_EXTRA", "VALOR_HORAS_EXTRAS"},
                               {"Ad. Noturno", "NOTURNO", "VALOR_NOTURNO"},
                               {"Ad. Insal.", "INSALUBRIDADE", "VALOR_INSALUBRIDADE"},
                               {"Ad.Peric.", "PERICULOSIDADE", "VALOR_PERICULOSIDADE"},
                               {"Out.Créd.", "OUTROS_CREDITO", "VALOR_OUTROS_CRED"},
                               {"Out. Déb.", "OUTROS_DEBITO", "VALOR_OUTROS_DEB"},
                           }},
                           8,
                           true};

QString Column(const char* name) {
    return QString::fromLatin1(name);
}

// The correction factor with a fixed number of decimals, rounded half away from zero on its
// decimal value (the factor is itself a nine-place decimal number).
QString IndexText(double factor, int decimals) {
    return FormatFixed(RoundDecimals(decimals, factor), decimals);
}

// Five rows repeated on each page of a pass. The spaced title spans all nine columns. Three party
// rows give two columns to the caption and the other seven to the value. The column headings close
// the header, each with a rule below.
std::vector<ReportRow> PageHeader(const CaseReportData& data, const Pass& pass) {
    const Row& record = data.caseRecord;
    const auto party = [](const char* caption, QString value) {
        return ReportRow{
            {Cell(Utf8(caption), kCaption, 2), Cell(std::move(value), kText, kColumns - 2)}};
    };
    ReportRow headings{{Cell(Utf8("Ano/Mês"), kHeading), Cell(Utf8("Remunera."), kHeading),
                        Cell(Utf8("Índice CM"), kHeading)}};
    for (const AmountColumn& amount : pass.amounts)
        headings.cells.push_back(Cell(Utf8(amount.heading), kHeading));
    for (ReportCell& cell : headings.cells)
        cell.borders = BottomBorder;
    return {
        ReportRow{{Cell(Utf8("D E M ON S T R A T I VO  D E  C Á L C U L O"), kTitle, kColumns)}},
        party("Processo:", QString::number(data.caseId())),
        party("Reclamante:", record.text(u"RECLAMANTE_PRINCIPAL")),
        party("Reclamado:", record.text(u"RECLAMADO_PRINCIPAL")),
        std::move(headings),
    };
}

ReportSection PassSection(const CaseReportData& data, const Pass& pass) {
    ReportSection section;
    section.title = Utf8("Demonstrativo Mensal");
    // Nine percentages summing to 100, one per column.
    section.columnWidths = {8, 11, 11, 12, 12, 12, 12, 11, 11};
    section.startsOnNewPage = true;
    section.pageHeader = PageHeader(data, pass);

    std::array<Money, kAmountColumns> sums{};
    // Each month's six amounts are added into sums as they are written, for the Total Época row.
    for (const Row& month : data.statement) {
        // The month reads year/month with no padding, as 2019/3; Remunera. is the fixed plus the
        // variable salary.
        ReportRow line{{
            Cell(QStringLiteral("%1/%2").arg(month.integer(u"ANO")).arg(month.integer(u"MES")),
                 kNumber),
            Cell(FormatMoney(month.money(u"SALARIO_FIXO") + month.money(u"SALARIO_VARIAVEL")),
                 kNumber),
            Cell(IndexText(month.real(u"INDICE_CM"), pass.indexDecimals), kIndex),
        }};
        for (int i = 0; i < kAmountColumns; ++i) {
            const Money amount = month.money(Column(pass.amounts[i].statementColumn));
            sums[i] += amount;
            // Only the first amount of the second pass, the overtime, is written without grouping.
            const bool grouped = !(i == 0 && pass.firstAmountUngrouped);
            line.cells.push_back(Cell(FormatMoney(amount, grouped), kNumber));
        }
        section.body.push_back(std::move(line));
    }

    // Total Época spans the three leading columns, so its six sums line up under the amount
    // columns.
    ReportRow epoch{{Cell(Utf8("Total Época:"), kCaption, kLeadingColumns)}};
    ReportRow corrected{{Cell(Utf8("Total Atualizado:"), kCaption, kLeadingColumns)}};
    for (int i = 0; i < kAmountColumns; ++i) {
        epoch.cells.push_back(Cell(FormatMoney(sums[i]), kSum));
        // The corrected totals are read from the case record, not summed from the months.
        corrected.cells.push_back(Cell(
            FormatMoney(data.caseRecord.money(Column(pass.amounts[i].correctedTotal))), kNumber));
    }
    // The top rule covers the caption cell as well as the six sums.
    for (ReportCell& cell : epoch.cells)
        cell.borders = TopBorder;
    section.body.push_back(std::move(epoch));
    section.body.push_back(std::move(corrected));
    section.body.push_back(
        ReportRow{{Cell(DateTimeToMinuteText(data.caseRecord.timestamp(u"DATA_CALCULO")),
                        kCalculationDate, kColumns)}});
    return section;
}

// A section of one row per month on pages of its own: its spaced title, the case, a line of
// context and the column headings on every page.
ReportSection MonthlySection(const CaseReportData& data, const char* spacedTitle, const char* title,
                             std::vector<int> columnWidths, std::pair<const char*, QString> context,
                             const std::vector<const char*>& headings) {
    // columns is read before columnWidths is moved into the section, and the lambda captures it by
    // value.
    const int columns = static_cast<int>(columnWidths.size());
    ReportSection section;
    section.title = Utf8(title);
    section.columnWidths = std::move(columnWidths);
    section.startsOnNewPage = true;
    // A party row gives one column to its caption and the rest to the value.
    const auto party = [columns](const char* caption, QString value) {
        return ReportRow{
            {Cell(Utf8(caption), kCaption), Cell(std::move(value), kText, columns - 1)}};
    };
    // One heading cell per column; each caller passes as many headings as widths.
    ReportRow headingRow;
    for (const char* heading : headings)
        headingRow.cells.push_back(Cell(Utf8(heading), kHeading));
    for (ReportCell& cell : headingRow.cells)
        cell.borders = BottomBorder;
    section.pageHeader = {
        ReportRow{{Cell(Utf8(spacedTitle), kTitle, columns)}},
        party("Processo:", QString::number(data.caseId())),
        party(context.first, std::move(context.second)),
        std::move(headingRow),
    };
    // The body is left empty; callers append their month rows and then AddCalculationDate.
    return section;
}

void AddCalculationDate(ReportSection& section, const CaseReportData& data) {
    // The date spans all of the section's columns, so its widths must already be set.
    section.body.push_back(
        ReportRow{{Cell(DateTimeToMinuteText(data.caseRecord.timestamp(u"DATA_CALCULO")),
                        kCalculationDate, static_cast<int>(section.columnWidths.size()))}});
}

QString MonthText(const Row& month) {
    return QStringLiteral("%1/%2").arg(month.integer(u"ANO")).arg(month.integer(u"MES"));
}

// Under a criterion of today's law: each month's correction factor and interest factor, both
// per unit of the month's nominal amount, as the calculation applied them.
ReportSection FactorSection(const CaseReportData& data, CorrectionCriterion criterion) {
    // The widths sum to 72, so in the RTF stream this table ends at 72 % of the text width.
    ReportSection section = MonthlySection(
        data, "Í N D I C E S   E   J U R O S   D O   M Ê S", "Índices e Juros do Mês",
        {12, 20, 20, 20}, {"Critério:", CriterionTitle(criterion)},
        {"Ano/Mês", "Índice CM", "Juros (fator)", "Juros (% atualiz.)"});
    for (const Row& month : data.statement) {
        const double index = month.real(u"INDICE_CM");
        // An index of zero leaves the percentage cell empty instead of dividing by zero. For
        // example, interest 0.03 with index 1.5 gives 0.03 × 100 / 1.5 = 2, written with four
        // decimals.
        const double interest = month.real(u"INDICE_JUROS");
        // The interest as a percentage of the corrected amount of the month.
        const QString percent =
            index == 0 ? QString()
                       : FormatFixed(RoundDecimals(4, static_cast<long double>(interest) * 100 /
                                                          static_cast<long double>(index)),
                                     4);
        // Both factors are written with nine decimals.
        section.body.push_back(ReportRow{{
            Cell(MonthText(month), kNumber),
            Cell(IndexText(index, 9), kIndex),
            Cell(IndexText(interest, 9), kIndex),
            Cell(percent, kNumber),
        }});
    }
    AddCalculationDate(section, data);
    return section;
}

// The claimant's INSS of the months from 03/2020, taxed by slices: each month's effective rate
// (the contribution over the base) and contribution. Nothing for a case without such months.
std::optional<ReportSection> InssSlicesSection(const CaseReportData& data) {
    // Months are counted as year × 12 + month, so 03/2020 is 24243, while 02/2020 gives 24242 and
    // is left out.
    constexpr qint64 kFirstSlicedMonth = 2020 * 12 + 3;
    // Pointers into data.statement, used only within this call.
    std::vector<const Row*> months;
    for (const Row& month : data.statement) {
        // A month must also have a nonzero INSS to be listed.
        if (month.integer(u"ANO") * 12 + month.integer(u"MES") >= kFirstSlicedMonth &&
            !month.money(u"INSS").isZero())
            months.push_back(&month);
    }
    if (months.empty())
        return std::nullopt;
    ReportSection section = MonthlySection(
        data, "I N S S   D O   R E C L A M A N T E   P O R   F A I X A S",
        "INSS do Reclamante por Faixas", {20, 40, 40},
        {"Regra:", Utf8("EC 103/2019, art. 28: cada alíquota incide só sobre a parte da base na "
                        "sua faixa")},
        {"Ano/Mês", "Alíquota efetiva", "INSS do mês"});
    for (const Row* month : months) {
        // The effective rate is written with four decimals, followed by a space and a percent
        // sign.
        section.body.push_back(ReportRow{{
            Cell(MonthText(*month), kNumber),
            Cell(FormatFixed(month->decimal(u"ALIQUOTA_INSS"), 4) + QStringLiteral(" %"), kNumber),
            Cell(FormatMoney(month->money(u"INSS")), kNumber),
        }});
    }
    AddCalculationDate(section, data);
    return section;
}

// The overtime periods with hours already paid: the hours due, paid and claimed (day and night)
// of each month that paid hours or had its hours reduced, under the period's deduction. Nothing
// for a case without paid hours.
std::optional<ReportSection> PaidOvertimeSection(const CaseReportData& data) {
    // Nothing unless the case record's overtime flag is S.
    if (data.caseRecord.text(u"CALCULA_HORAS_EXTRAS") != QLatin1String("S"))
        return std::nullopt;
    // Rows are gathered first, so a section is made only when some month qualifies.
    std::vector<ReportRow> rows;
    for (const Row& period : data.overtime) {
        if (!PaidOvertime::hasPaidHours(period))
            continue;
        const auto months = PaidOvertime::periodHours(period);
        if (!months)
            continue; // the run refused it: the case has no result to show
        // The deduction label comes from the period, so all of a period's months show the same
        // one.
        const bool monthByMonth = period.text(u"IND_DEDUCAO_MES_A_MES") == QLatin1String("S");
        for (const PaidOvertime::MonthHours& month : *months) {
            // The months with hours paid, and those whose hours the excess paid of another
            // month reduced.
            if (month.paidDay == 0 && month.paidNight == 0 && month.claimedDay == month.dueDay &&
                month.claimedNight == month.dueNight)
                continue;
            // Hours are held in hundredths: 750 is written as 7.50.
            const auto hours = [](qint64 hundredths) {
                return Cell(FormatFixed(static_cast<long double>(hundredths) / 100, 2), kNumber);
            };
            rows.push_back(ReportRow{{
                Cell(QStringLiteral("%1/%2").arg(month.year).arg(month.month), kNumber),
                Cell(monthByMonth ? Utf8("mês a mês") : QStringLiteral("global"), kText),
                hours(month.dueDay),
                hours(month.paidDay),
                hours(month.claimedDay),
                hours(month.dueNight),
                hours(month.paidNight),
                hours(month.claimedNight),
            }});
        }
    }
    if (rows.empty())
        return std::nullopt;
    // Eight widths summing to 100, one per heading.
    ReportSection section = MonthlySection(
        data, "H O R A S   E X T R A S   J Á   P A G A S", "Horas Extras Já Pagas",
        {10, 12, 13, 13, 13, 13, 13, 13},
        {"Regra:", Utf8("horas apuradas = devidas − pagas; global (OJ 415 da SDI-1 do TST): o "
                        "total pago é deduzido do total devido do período")},
        {"Ano/Mês", "Dedução", "Diurnas devidas", "Diurnas pagas", "Diurnas apuradas",
         "Noturnas devidas", "Noturnas pagas", "Noturnas apuradas"});
    for (ReportRow& row : rows)
        section.body.push_back(std::move(row));
    AddCalculationDate(section, data);
    return section;
}

} // namespace

std::vector<ReportSection> StatementLayout(const CaseReportData& data) {
    // The two pass sections always come first; the optional sections follow in a fixed order.
    std::vector<ReportSection> sections{PassSection(data, kFirstPass),
                                        PassSection(data, kSecondPass)};
    const auto criterion = CriterionFromCode(data.caseRecord.text(u"CRITERIO_ATUALIZACAO"));
    // No factor section is made when the criterion code is not recognised or is the daily index.
    if (criterion && criterion != CorrectionCriterion::DailyIndex)
        sections.push_back(FactorSection(data, *criterion));
    if (std::optional<ReportSection> inss = InssSlicesSection(data))
        sections.push_back(std::move(*inss));
    if (std::optional<ReportSection> paid = PaidOvertimeSection(data))
        sections.push_back(std::move(*paid));
    return sections;
}

} // namespace quorra
