#include "core/reports/SummaryReport.h"

#include "base/BrazilianFormat.h"
#include "core/engine/StatementAverages.h"
#include "core/reference/CorrectionCriterion.h"
#include "core/reports/CaseReportData.h"
#include "core/reports/ReportCells.h"
#include "core/store/CaseRecord.h"

#include <array>

namespace quorra {

namespace {

constexpr CellStyle kTitle = Style(Typeface::Arial, 14, true, Alignment::Center);
constexpr CellStyle kLeftTitle = Style(Typeface::Arial, 14, true, Alignment::Left);
constexpr CellStyle kBoxTitle = Style(Typeface::Arial, 10, true, Alignment::Center);
constexpr CellStyle kGroupTitle = Style(Typeface::Arial, 10, true, Alignment::Left);
constexpr CellStyle kCaptionRight = Style(Typeface::Arial, 10, true, Alignment::Right);
constexpr CellStyle kCaptionLeft = Style(Typeface::Arial, 10, true, Alignment::Left);
constexpr CellStyle kPlainCaption = Style(Typeface::Arial, 10, false, Alignment::Left);
constexpr CellStyle kValueLeft = Style(Typeface::CourierNew, 10, false, Alignment::Left);
constexpr CellStyle kValueRight = Style(Typeface::CourierNew, 10, false, Alignment::Right);
constexpr CellStyle kBoldValueRight = Style(Typeface::CourierNew, 10, true, Alignment::Right);

// A caption and the case record column it shows as money.
struct MoneyLine {
    const char* caption;
    const char* column;
};

// The sixteen items in the order of the left column, then the right column.
constexpr std::array<MoneyLine, 16> kItemLines{{
    {"Aviso Prévio:", "VALOR_AVISO_PREVIO"},
    {"Salário:", "VALOR_SALARIO"},
    {"13 Salário:", "VALOR_13_SALARIO"},
    {"Férias:", "VALOR_FERIAS"},
    {"INSS:", "VALOR_INSS_TOTAL"},
    {"FGTS:", "VALOR_FGTS"},
    {"Imposto de Renda:", "VALOR_IR"},
    {"Juros:", "VALOR_JUROS"},
    {"Horas Extras:", "VALOR_HORAS_EXTRAS"},
    {"Adicional Noturno:", "VALOR_NOTURNO"},
    {"Adicional Insalubridade:", "VALOR_INSALUBRIDADE"},
    {"Adicional Periculosidade:", "VALOR_PERICULOSIDADE"},
    {"Repouso Sem. Remunerado:", "VALOR_RSR"},
    {"Multas:", "VALOR_MULTAS"},
    {"Outros (crédito):", "VALOR_OUTROS_CRED"},
    {"Outros (débito):", "VALOR_OUTROS_DEB"},
}};

QString MoneyOf(const Row& record, const char* column) {
    return FormatMoney(record.money(QString::fromLatin1(column)));
}

// The page header common to both layouts: the title, then the case key and the parties, each
// with its caption in the first column and its value over the others.
std::vector<ReportRow> PageHeader(const Row& record, const QString& title, CellStyle titleStyle,
                                  int columnCount) {
    const int valueSpan = columnCount - 1;
    return {
        ReportRow{{Cell(title, titleStyle, columnCount)}},
        ReportRow{{Cell(Utf8("PROCESSO:"), kCaptionRight),
                   Cell(DisplayKey(record), kValueLeft, valueSpan)}},
        ReportRow{{Cell(Utf8("RECLAMANTE:"), kCaptionRight),
                   Cell(record.text(u"RECLAMANTE_PRINCIPAL"), kValueLeft, valueSpan)}},
        ReportRow{{Cell(Utf8("RECLAMADO:"), kCaptionRight),
                   Cell(record.text(u"RECLAMADO_PRINCIPAL"), kValueLeft, valueSpan)}},
    };
}

// Appends a ruled box: its title between two rules over all columns, then its rows, with a
// vertical rule after the column ruleAfterColumn (none when negative).
void AddBox(std::vector<ReportRow>& body, const QString& title, std::vector<ReportRow> rows,
            int columnCount, int ruleAfterColumn = -1) {
    ReportCell titleCell = Cell(title, kBoxTitle, columnCount);
    titleCell.borders = TopBorder | BottomBorder | LeftBorder | RightBorder;
    body.push_back(ReportRow{{titleCell}});
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<ReportCell>& cells = rows[r].cells;
        cells.front().borders |= LeftBorder;
        cells.back().borders |= RightBorder;
        int column = 0;
        for (ReportCell& cell : cells) {
            column += cell.span;
            if (column - 1 == ruleAfterColumn)
                cell.borders |= RightBorder;
            if (r + 1 == rows.size())
                cell.borders |= BottomBorder;
        }
        body.push_back(std::move(rows[r]));
    }
}

// The criterion of a case of today's law and its phases; nothing under the daily index, whose
// reports stay as they always were.
std::vector<std::pair<QString, QString>> CriterionLines(const CaseReportData& data) {
    const QString code = data.caseRecord.text(u"CRITERIO_ATUALIZACAO");
    const auto criterion = CriterionFromCode(code);
    if (criterion == CorrectionCriterion::DailyIndex)
        return {};
    std::vector<std::pair<QString, QString>> lines{
        {Utf8("Critério:"), criterion ? CriterionTitle(*criterion) : code}};
    if (criterion) {
        for (auto& [caption, text] : CriterionPhaseTexts(*criterion, data.filingDate,
                                                         data.caseRecord.date(u"DATA_ATUALIZACAO")))
            lines.emplace_back(caption + QLatin1Char(':'), text);
    }
    return lines;
}

QString PercentText(long double rate) {
    return FormatFixed(rate, 2) + QStringLiteral(" %");
}

// The parts of the income tax on accumulated income with their inputs; nothing under the
// month's table, whose reports stay as they always were.
std::vector<std::pair<QString, QString>> IncomeTaxLines(const CaseReportData& data) {
    if (!data.incomeTax || data.incomeTax->text(u"TIPO_TRIBUTACAO") != QLatin1String("R") ||
        data.caseRecord.text(u"CALCULA_IR") != QLatin1String("S") ||
        data.incomeTax->isNull(u"NUMERO_MESES"))
        return {};
    const Row& tax = *data.incomeTax;
    const int months = static_cast<int>(tax.integer(u"NUMERO_MESES"));
    const qint64 dependants = tax.integer(u"NUMERO_DEPENDENTES");
    const int year = data.caseRecord.date(u"DATA_ATUALIZACAO").year();
    const auto money = [&](const char16_t* column) { return FormatMoney(tax.money(column)); };
    const auto rate = [&](const char16_t* rateColumn, const char16_t* deductionColumn) {
        return PercentText(tax.decimal(rateColumn)) + QStringLiteral(" - ") +
               money(deductionColumn);
    };
    std::vector<std::pair<QString, QString>> lines{
        {Utf8("Tributação:"),
         Utf8("Rendimentos recebidos acumuladamente (art. 12-A da Lei 7.713/88); juros não "
              "tributáveis")},
        {QStringLiteral("Anos anteriores a %1:").arg(year), money(u"TOTAL_CALCULO")},
        {Utf8("Número de meses (13º: 1 por ano):"), QString::number(months)},
        {Utf8("(-) INSS do Reclamante:"), money(u"INSS_EMPREGADO")},
        {Utf8("(-) Despesas judiciais:"), money(u"DESPESAS_RRA")},
        {Utf8("Base de cálculo:"), money(u"BASE_CALCULO")},
    };
    if (!tax.text(u"TABELA_RRA").isEmpty())
        lines.emplace_back(QStringLiteral("Tabela do mês × %1:").arg(months),
                           tax.text(u"TABELA_RRA"));
    lines.emplace_back(Utf8("Alíquota - dedução:"),
                       rate(u"ALIQUOTA_PRINCIPAL", u"DEDUCAO_PRINCIPAL"));
    lines.emplace_back(Utf8("(-) Redução (Lei 15.270/2025):"), money(u"REDUCAO_RRA"));
    lines.emplace_back(Utf8("Imposto dos anos anteriores:"), money(u"IR_PRINCIPAL"));
    lines.emplace_back(QStringLiteral("Ano de %1 (tabela do mês):").arg(year), money(u"TOTAL_ANO"));
    lines.emplace_back(Utf8("(-) INSS do Reclamante:"), money(u"INSS_ANO"));
    lines.emplace_back(Utf8("(-) Despesas judiciais:"), money(u"DESPESAS_ANO"));
    lines.emplace_back(QStringLiteral("(-) Dependentes (%1):").arg(dependants),
                       money(u"DEPENDENTES_ANO"));
    lines.emplace_back(Utf8("Base de cálculo:"), money(u"BASE_ANO"));
    lines.emplace_back(Utf8("Alíquota - dedução:"), rate(u"ALIQUOTA_ANO", u"DEDUCAO_ANO"));
    lines.emplace_back(Utf8("(-) Redução (Lei 15.270/2025):"), money(u"REDUCAO_ANO"));
    lines.emplace_back(QStringLiteral("Imposto do ano de %1:").arg(year), money(u"IR_ANO"));
    lines.emplace_back(Utf8("Imposto de Renda:"), money(u"IR"));
    return lines;
}

// The weekly rest by the calendar and its local holidays; nothing under one sixth, whose
// reports stay as they always were.
std::vector<std::pair<QString, QString>> WeeklyRestLines(const CaseReportData& data) {
    if (data.caseRecord.text(u"CALCULA_RSR") != QLatin1String("S") || data.weeklyRest.empty())
        return {};
    const Row& rest = data.weeklyRest.front();
    if (rest.text(u"TIPO_CALCULO").trimmed() != QLatin1String("C"))
        return {};
    QString holidays = rest.text(u"FERIADOS_LOCAIS");
    holidays.replace(QLatin1Char(';'), QStringLiteral(", "));
    return {{Utf8("Cálculo:"), Utf8("Pelo calendário do mês: verbas × (domingos e feriados) ÷ "
                                    "dias úteis")},
            {Utf8("Feriados locais:"), holidays.isEmpty() ? Utf8("nenhum") : holidays}};
}

// The base of the FGTS fine, when the FGTS row made the choice and a fine is applied; nothing for
// a row written before the choice existed, whose reports stay as they always were.
std::vector<std::pair<QString, QString>> FgtsLines(const CaseReportData& data) {
    if (data.caseRecord.text(u"CALCULA_FGTS") != QLatin1String("S") || !data.fgts)
        return {};
    const QString base = data.fgts->text(u"IND_MULTA_SOBRE_APURADO").trimmed();
    if (base.isEmpty() || data.fgts->integer(u"TIPO_MULTA") == 0)
        return {};
    return {{Utf8("Base da multa:"), base == QLatin1String("S")
                                         ? Utf8("Só sobre os depósitos apurados neste cálculo")
                                         : Utf8("Sobre todos os depósitos do período")}};
}

const char* const kFgtsTitle = "F G T S";

QString MonthText(const QDate& date) {
    return date.isValid()
               ? QStringLiteral("%1/%2").arg(date.month(), 2, 10, QLatin1Char('0')).arg(date.year())
               : QString();
}

// The averages behind the overtime and night reflexes of one item under the courts' rule: for
// each kind of hours, the average hours × the hour value of hourMonth = the reflex, with the
// months averaged over. Nothing for a row computed as before.
void AddReflexLines(std::vector<std::pair<QString, QString>>& lines, const QString& item,
                    const Row& row, const QDate& hourMonth) {
    if (row.isNull(u"INICIO_MEDIAS"))
        return;
    struct Kind {
        const char* caption;
        const char16_t* hours;
        const char16_t* value;
    };
    constexpr std::array<Kind, 3> kKinds{{
        {"HE diurnas", u"NUMERO_MEDIO_HE_DIURNAS", u"VALOR_HE_DIURNA"},
        {"HE noturnas", u"NUMERO_MEDIO_HE_NOTURNAS", u"VALOR_HE_NOTURNA"},
        {"Horas noturnas", u"NUMERO_MEDIO_HN", u"VALOR_HN"},
    }};
    for (const Kind& kind : kKinds) {
        const Money hours = Money::roundedToCents(row.decimal(kind.hours));
        if (hours <= Money())
            continue;
        const Money value = row.money(kind.value);
        lines.emplace_back(item + QStringLiteral(", ") + Utf8(kind.caption) + QLatin1Char(':'),
                           Utf8("%1 h × %2 = %3; média de %4 a %5, hora de %6")
                               .arg(FormatFixed(hours.toReal(), 2),
                                    FormatFixed(value.toReal(), 4, true),
                                    FormatFixed(HoursTimesValue(hours, value).toReal(), 4, true),
                                    MonthText(row.date(u"INICIO_MEDIAS")),
                                    MonthText(row.date(u"FIM_MEDIAS")), MonthText(hourMonth)));
    }
}

// The reflexes of the notice, the claimed 13th-salary years and the computed vacation periods
// under the courts' rule; nothing as before, whose reports stay as they always were.
std::vector<std::pair<QString, QString>> ReflexLines(const CaseReportData& data) {
    const Row& record = data.caseRecord;
    if (ReflexRuleOf(record) != ReflexRule::CourtPractice)
        return {};
    const QDate dismissal = record.date(u"DATA_FIM_PACTO");
    std::vector<std::pair<QString, QString>> lines;
    if (data.notice && record.text(u"CALCULA_AVISO_PREVIO") == QLatin1String("S"))
        AddReflexLines(lines, Utf8("Aviso Prévio"), *data.notice, dismissal);
    if (record.text(u"CALCULA_13_SALARIO") == QLatin1String("S")) {
        for (const Row& year : data.thirteenth) {
            if (year.text(u"IND_CALCULA") != QLatin1String("S"))
                continue;
            const int number = static_cast<int>(year.integer(u"ANO"));
            const QDate december(number, 12, 1);
            AddReflexLines(lines, Utf8("13º Salário %1").arg(number), year,
                           dismissal.isValid() && dismissal < december ? dismissal : december);
        }
    }
    if (record.text(u"CALCULA_FERIAS") == QLatin1String("S")) {
        for (const Row& period : data.vacations) {
            if (period.text(u"IND_FERIAS") != QLatin1String("S") &&
                period.text(u"IND_TERCO") != QLatin1String("S"))
                continue;
            AddReflexLines(lines,
                           Utf8("Férias %1 a %2")
                               .arg(DateText(period.date(u"PERIODO_INICIAL")),
                                    DateText(period.date(u"PERIODO_FINAL"))),
                           period, dismissal);
        }
    }
    return lines;
}

const char* const kReflexTitle = "M É D I A S    E    R E F L E X O S    ( S Ú M U L A    3 4 7 )";

const char* const kWeeklyRestTitle = "R E P O U S O    S E M A N A L    R E M U N E R A D O";

// The boxes of captioned lines on the case's rules that the summary shows after the basic
// information, in their order; a box without lines is left out.
struct RuleBox {
    const char* title;
    std::vector<std::pair<QString, QString>> lines;
};

std::vector<RuleBox> RuleBoxes(const CaseReportData& data) {
    std::vector<RuleBox> boxes{
        {"C R I T É R I O    D E    A T U A L I Z A Ç Ã O", CriterionLines(data)},
        {kWeeklyRestTitle, WeeklyRestLines(data)},
        {kReflexTitle, ReflexLines(data)},
        {kFgtsTitle, FgtsLines(data)},
    };
    std::erase_if(boxes, [](const RuleBox& box) { return box.lines.empty(); });
    return boxes;
}

} // namespace

ReportSection SummaryPrintLayout(const CaseReportData& data) {
    const Row& record = data.caseRecord;
    constexpr int kColumns = 4;
    ReportSection section;
    section.title = Utf8("Resumo de Cálculo");
    section.columnWidths = {30, 20, 30, 20};
    section.pageHeader =
        PageHeader(record, Utf8("R E S U M O   D E   C Á L C U L O"), kTitle, kColumns);
    section.pageHeader.push_back(SpacerRow(kColumns, kValueLeft));

    // The date of filing has its place beside the contract start but is not printed.
    AddBox(section.body, Utf8("I N F O R M A Ç Õ E S       B Á S I C A S"),
           {
               ReportRow{{Cell(Utf8("Data Início do Pacto:"), kCaptionRight),
                          Cell(DateText(record.date(u"DATA_INICIO_PACTO")), kValueLeft),
                          Cell(QString(), kCaptionRight), Cell(QString(), kValueLeft)}},
               ReportRow{{Cell(Utf8("Data da Dispensa:"), kCaptionRight),
                          Cell(DateText(record.date(u"DATA_FIM_PACTO")), kValueLeft),
                          Cell(Utf8("Data de Atualização:"), kCaptionRight),
                          Cell(DateText(record.date(u"DATA_ATUALIZACAO")), kValueLeft)}},
           },
           kColumns);
    section.body.push_back(SpacerRow(kColumns, kValueLeft));

    for (const RuleBox& box : RuleBoxes(data)) {
        std::vector<ReportRow> rows;
        rows.reserve(box.lines.size());
        for (const auto& [caption, text] : box.lines) {
            rows.push_back(
                ReportRow{{Cell(caption, kCaptionRight), Cell(text, kPlainCaption, kColumns - 1)}});
        }
        AddBox(section.body, Utf8(box.title), std::move(rows), kColumns);
        section.body.push_back(SpacerRow(kColumns, kValueLeft));
    }

    std::vector<ReportRow> items;
    constexpr size_t kHalf = kItemLines.size() / 2;
    for (size_t i = 0; i < kHalf; ++i) {
        const MoneyLine& left = kItemLines[i];
        const MoneyLine& right = kItemLines[i + kHalf];
        items.push_back(ReportRow{{Cell(Utf8(left.caption), kCaptionLeft),
                                   Cell(MoneyOf(record, left.column), kValueRight),
                                   Cell(Utf8(right.caption), kCaptionLeft),
                                   Cell(MoneyOf(record, right.column), kValueRight)}});
    }
    AddBox(section.body, Utf8("I T E N S        D E       C Á L C U L O"), std::move(items),
           kColumns, 1);
    section.body.push_back(SpacerRow(kColumns, kValueLeft));

    const auto line = [&](const char* leftCaption, const QString& leftValue, CellStyle leftStyle,
                          const char* rightCaption, const QString& rightValue,
                          CellStyle rightStyle) {
        return ReportRow{{Cell(Utf8(leftCaption), kCaptionLeft), Cell(leftValue, leftStyle),
                          Cell(Utf8(rightCaption), kCaptionLeft), Cell(rightValue, rightStyle)}};
    };
    AddBox(
        section.body, Utf8("R E S U M O"),
        {
            line("Total Reclamado:", MoneyOf(record, "TOTAL_CALCULO"), kBoldValueRight,
                 "Data do Cálculo:", DateTimeToMinuteText(record.timestamp(u"DATA_CALCULO")),
                 kValueRight),
            line("INSS Empregador:", MoneyOf(record, "VALOR_INSS_EMPREGADOR"), kValueRight,
                 "INSS Reclamante:", MoneyOf(record, "VALOR_INSS_RECLAMANTE"), kValueRight),
            line("INSS Rat:", MoneyOf(record, "VALOR_INSS_RAT"), kValueRight,
                 "Imposto de Renda:", MoneyOf(record, "VALOR_IR"), kValueRight),
            line("INSS Terceiros:", MoneyOf(record, "VALOR_INSS_TERCEIROS"), kValueRight,
                 "Líquido do Reclamante:", MoneyOf(record, "LIQUIDO_RECLAMANTE"), kBoldValueRight),
        },
        kColumns);
    if (const auto incomeTax = IncomeTaxLines(data); !incomeTax.empty()) {
        section.body.push_back(SpacerRow(kColumns, kValueLeft));
        std::vector<ReportRow> rows;
        rows.reserve(incomeTax.size());
        for (const auto& [caption, text] : incomeTax) {
            rows.push_back(
                ReportRow{{Cell(caption, kCaptionRight), Cell(text, kPlainCaption, kColumns - 1)}});
        }
        AddBox(section.body, Utf8("I M P O S T O    D E    R E N D A"), std::move(rows), kColumns);
    }
    return section;
}

ReportSection SummaryRtfLayout(const CaseReportData& data) {
    const Row& record = data.caseRecord;
    constexpr int kColumns = 2;
    ReportSection section;
    section.title = Utf8("Resumo de Cálculo");
    section.columnWidths = {40, 25};
    section.pageHeader =
        PageHeader(record, Utf8("R E S U M O    D E    C Á L C U L O"), kLeftTitle, kColumns);
    std::vector<ReportRow>& body = section.body;

    const auto group = [&](const char* title) {
        body.push_back(SpacerRow(kColumns, kValueLeft));
        body.push_back(ReportRow{{Cell(Utf8(title), kGroupTitle, kColumns)}});
    };
    const auto line = [&](const char* caption, QString value, bool bold = false) {
        body.push_back(ReportRow{{Cell(Utf8(caption), bold ? kCaptionLeft : kPlainCaption),
                                  Cell(std::move(value), bold ? kBoldValueRight : kValueRight)}});
    };

    group("I N F O R M A Ç Õ E S    B Á S I C A S");
    line("Data Início do Pacto:", DateText(record.date(u"DATA_INICIO_PACTO")));
    line("Data da Dispensa:", DateText(record.date(u"DATA_FIM_PACTO")));
    line("Data de Atualização:", DateText(record.date(u"DATA_ATUALIZACAO")));
    for (const RuleBox& box : RuleBoxes(data)) {
        group(box.title);
        for (const auto& [caption, text] : box.lines)
            body.push_back(ReportRow{{Cell(caption, kPlainCaption), Cell(text, kValueLeft)}});
    }

    group("I T E N S    D E    C Á L C U L O");
    for (const MoneyLine& item : kItemLines)
        line(item.caption, MoneyOf(record, item.column));

    group("R E S U M O");
    line("Total Reclamado:", MoneyOf(record, "TOTAL_CALCULO"), true);
    line("INSS Reclamado:", MoneyOf(record, "VALOR_INSS_EMPREGADOR"));
    line("INSS Reclamante:", MoneyOf(record, "VALOR_INSS_RECLAMANTE"));
    line("Imposto de Renda:", MoneyOf(record, "VALOR_IR"));
    line("Líquido do Reclamante:", MoneyOf(record, "LIQUIDO_RECLAMANTE"), true);
    line("Data do Cálculo:", DateTimeToMinuteText(record.timestamp(u"DATA_CALCULO")));
    if (const auto incomeTax = IncomeTaxLines(data); !incomeTax.empty()) {
        group("I M P O S T O    D E    R E N D A");
        for (const auto& [caption, text] : incomeTax)
            body.push_back(ReportRow{{Cell(caption, kPlainCaption), Cell(text, kValueLeft)}});
    }
    return section;
}

} // namespace quorra
