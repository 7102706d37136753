/*
 * Lays out a CaseComparison as a report document of one section: a page header naming both cases,
 * then three groups in a fixed order: the general data that differ, the totals with their
 * differences, and the months that differ. Rows come from small helpers that all fill five cells,
 * so every row lines up under the section's column widths. Free text such as a reason is wrapped
 * by word to a fixed width and spans the whole row. The styles are constants shared by the
 * helpers, and nothing is kept between calls.
 */
#include "core/comparison/ComparisonReport.h"

#include "core/comparison/CaseComparison.h"
#include "core/reports/ReportCells.h"

namespace quorra {

namespace {

// Shared cell styles: Arial for titles, captions and headings, and Courier New for values, so that
// the exact amounts of the right-aligned columns line up digit under digit.
constexpr CellStyle kTitle = Style(Typeface::Arial, 14, true, Alignment::Center);
constexpr CellStyle kCaptionRight = Style(Typeface::Arial, 10, true, Alignment::Right);
constexpr CellStyle kGroupTitle = Style(Typeface::Arial, 10, true, Alignment::Left);
constexpr CellStyle kHeading = Style(Typeface::Arial, 9, true, Alignment::Right);
constexpr CellStyle kHeadingLeft = Style(Typeface::Arial, 9, true, Alignment::Left);
constexpr CellStyle kCaption = Style(Typeface::Arial, 9, false, Alignment::Left);
constexpr CellStyle kReason = Style(Typeface::Arial, 8, false, Alignment::Left);
constexpr CellStyle kValueLeft = Style(Typeface::CourierNew, 10, false, Alignment::Left);
constexpr CellStyle kValue = Style(Typeface::CourierNew, 9, false, Alignment::Right);
constexpr CellStyle kBoldValue = Style(Typeface::CourierNew, 9, true, Alignment::Right);

// Four columns of content and an empty last one: a text over the whole width (a reason) takes
// its room from the last column, so the plain text keeps the columns of amounts narrow.
constexpr int kColumns = 5;

// A single cell spanning all kColumns columns, used for titles, group titles, notes and each
// wrapped line of a reason.
ReportRow WideRow(const QString& text, CellStyle style) {
    return ReportRow{{Cell(text, style, kColumns)}};
}

// A caption, three value cells and the empty fifth cell. bold switches both the caption and the
// values to their bold styles.
ReportRow ValuesRow(const QString& caption, const QString& first, const QString& second,
                    const QString& difference, bool bold = false) {
    const CellStyle value = bold ? kBoldValue : kValue;
    return ReportRow{{Cell(caption, bold ? kHeadingLeft : kCaption), Cell(first, value),
                      Cell(second, value), Cell(difference, value), Cell(QString(), kCaption)}};
}

// Same cells as ValuesRow but in heading styles, with a bottom border on the first four cells
// only, so the rule stops where the content columns end.
ReportRow RuledHeading(const QString& caption, const QString& first, const QString& second,
                       const QString& difference) {
    ReportRow row{{Cell(caption, kHeadingLeft), Cell(first, kHeading), Cell(second, kHeading),
                   Cell(difference, kHeading), Cell(QString(), kCaption)}};
    for (int i = 0; i < 4; ++i)
        row.cells[static_cast<size_t>(i)].borders = BottomBorder;
    return row;
}

// The width of a line of reason, in characters: the reasons wrap at it so that the plain text
// stays as wide as the table of amounts.
constexpr qsizetype kReasonWidth = 92;

// A reason as lines of at most kReasonWidth characters, broken between words (a longer word
// keeps its own line), the first with a dash and the others indented below it.
QStringList WrappedReason(const QString& reason) {
    // Both prefixes are six characters wide, so continuation lines start directly under the first
    // word after the dash.
    const QString first = QStringLiteral("    - ");
    const QString next = QStringLiteral("      ");
    QStringList lines;
    QString line = first;
    // empty is true while the line holds only its prefix. A word wider than the limit is then
    // still appended, so it sits alone on its line instead of forcing an endless break.
    bool empty = true;
    for (const QString& word : reason.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 counts the joining space. Example: a line of 88 characters and a word of 4 give 93
        // > 92, so the line is closed and the word opens the next one.
        if (!empty && line.size() + 1 + word.size() > kReasonWidth) {
            lines << line;
            line = next;
            empty = true;
        }
        line += (empty ? QString() : QStringLiteral(" ")) + word;
        empty = false;
    }
    // The last line is always pushed, so an empty or all-space reason still yields one line
    // holding just the dash.
    lines << line;
    return lines;
}

// Each reason becomes one or more full-width rows in kReason style, placed right below the row
// they explain.
void AddReasons(std::vector<ReportRow>& body, const QStringList& reasons) {
    for (const QString& reason : reasons) {
        for (const QString& line : WrappedReason(reason))
            body.push_back(WideRow(line, kReason));
    }
}

} // namespace

ReportDocument ComparisonReport(const CaseComparison& comparison) {
    ReportSection section;
    section.title = Utf8("Comparação de Cálculos");
    // Widths of the five columns; the fifth is 0 and holds no content of its own.
    section.columnWidths = {36, 21, 21, 22, 0};
    // Header rows: the title, then each case's name with its key in parentheses, the name cell
    // spanning the four columns after the caption.
    section.pageHeader = {
        WideRow(section.title, kTitle),
        ReportRow{{Cell(Utf8("CÁLCULO A:"), kCaptionRight),
                   Cell(comparison.firstName + QStringLiteral(" (processo ") + comparison.firstKey +
                            QLatin1Char(')'),
                        kValueLeft, kColumns - 1)}},
        ReportRow{{Cell(Utf8("CÁLCULO B:"), kCaptionRight),
                   Cell(comparison.secondName + QStringLiteral(" (processo ") +
                            comparison.secondKey + QLatin1Char(')'),
                        kValueLeft, kColumns - 1)}},
        SpacerRow(kColumns, kCaption),
    };
    std::vector<ReportRow>& body = section.body;

    body.push_back(WideRow(Utf8("Dados do cálculo"), kGroupTitle));
    // With no differing data, a sentence replaces the table instead of leaving a heading with no
    // rows.
    if (comparison.data.empty()) {
        body.push_back(
            WideRow(Utf8("Datas, critério e salário iguais nos dois cálculos."), kCaption));
    } else {
        body.push_back(RuledHeading(Utf8("Dado"), Utf8("Cálculo A"), Utf8("Cálculo B"), QString()));
        for (const DataDifference& difference : comparison.data)
            body.push_back(
                ValuesRow(difference.caption, difference.first, difference.second, QString()));
    }
    body.push_back(SpacerRow(kColumns, kCaption));

    body.push_back(WideRow(Utf8("Totais"), kGroupTitle));
    body.push_back(RuledHeading(Utf8("Item"), Utf8("Cálculo A"), Utf8("Cálculo B"),
                                Utf8("Diferença (B - A)")));
    for (size_t i = 0; i < comparison.items.size(); ++i) {
        const ItemComparison& item = comparison.items[i];
        // The total and the net amount close the list in bold.
        const bool total = i + 2 >= comparison.items.size();
        // The difference cell stays blank when both amounts are equal, rather than showing zero.
        body.push_back(
            ValuesRow(item.caption, ExactMoneyText(item.first), ExactMoneyText(item.second),
                      item.differs() ? ExactMoneyText(item.difference()) : QString(), total));
        AddReasons(body, item.reasons);
    }
    body.push_back(SpacerRow(kColumns, kCaption));

    body.push_back(WideRow(Utf8("Demonstrativo mensal: meses com diferenças"), kGroupTitle));
    if (comparison.months.empty()) {
        body.push_back(WideRow(Utf8("Nenhum mês difere."), kCaption));
    } else {
        body.push_back(RuledHeading(Utf8("Mês / coluna"), Utf8("Cálculo A"), Utf8("Cálculo B"),
                                    Utf8("Diferença (B - A)")));
    }
    // Each month gets its own group title as MM/YYYY (month 3 of 2021 prints 03/2021), followed by
    // its differing columns indented two spaces, then its reasons.
    for (const MonthComparison& month : comparison.months) {
        body.push_back(WideRow(
            QStringLiteral("%1/%2").arg(month.month, 2, 10, QLatin1Char('0')).arg(month.year),
            kGroupTitle));
        for (const ColumnDifference& column : month.columns) {
            body.push_back(ValuesRow(QStringLiteral("  ") + column.caption, column.first,
                                     column.second, column.difference));
        }
        AddReasons(body, month.reasons);
    }
    // This is checked after all three groups, so an identical pair still shows the equal-data
    // sentence, the totals table and the no-month sentence before this closing line.
    if (comparison.identical())
        body.push_back(WideRow(Utf8("Os dois cálculos têm os mesmos valores."), kGroupTitle));

    // The whole comparison is one section of the document.
    ReportDocument document;
    document.sections.push_back(std::move(section));
    return document;
}

} // namespace quorra
