/*
 * Checks the three renderers of a ReportDocument and the RTF writer beneath one of them.
 * SmallDocument builds two sections with spans, borders and a page break, and the plain-text and
 * HTML output of it is compared. The RTF output of a full sample case is parsed back with the
 * strict ReadRtf. Its control words, cell texts, header rows and page breaks can then be compared
 * with the document. WriteRtfReport must write exactly the bytes RtfReport returns, or throw
 * Error.
 */
#include "base/Error.h"
#include "core/reports/CaseReports.h"
#include "core/reports/HtmlReport.h"
#include "core/reports/PlainTextReport.h"
#include "core/reports/ReportFixtures.h"
#include "core/reports/RtfReader.h"
#include "core/reports/RtfReport.h"
#include "core/reports/RtfWriter.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace quorra {
namespace {

using namespace Qt::StringLiterals;

// Three styles that between them cover each alignment, both typefaces, and bold and plain text.
constexpr CellStyle kLeft{Typeface::Arial, 10, true, Alignment::Left};
constexpr CellStyle kRight{Typeface::CourierNew, 10, false, Alignment::Right};
constexpr CellStyle kCentre{Typeface::Arial, 12, true, Alignment::Center};

// Two sections: a boxed block with a spanning title, then a page of its own with a header.
ReportDocument SmallDocument() {
    ReportSection first;
    first.title = u"Primeira"_s;
    first.columnWidths = {50, 50};
    // The header cell spans both columns and holds the characters HTML must escape.
    first.pageHeader = {ReportRow{{{u"Título <&>"_s, kCentre, 2, NoBorder}}}};
    first.body = {
        ReportRow{{{u"Caixa"_s, kCentre, 2, TopBorder | BottomBorder}}},
        ReportRow{{{u"Salário:"_s, kLeft, 1, LeftBorder}, {u"1.234,56"_s, kRight, 1, RightBorder}}},
        ReportRow{{{u"Férias:"_s, kLeft, 1, BottomBorder}, {u"7,00"_s, kRight, 1, BottomBorder}}},
    };
    ReportSection second;
    second.title = u"Segunda"_s;
    second.columnWidths = {30, 30};
    // Starting on a new page is what puts a blank line between the sections in plain text and the
    // single page-break style in HTML.
    second.startsOnNewPage = true;
    second.pageHeader = {ReportRow{{{u"Mês"_s, kLeft, 1, BottomBorder}, {u"Valor"_s, kLeft, 1}}}};
    second.body = {ReportRow{{{u"2005/3"_s, kRight, 1}, {u"€ 1,00"_s, kRight, 1}}}};
    return ReportDocument{{first, second}};
}

TEST(PlainTextReport, AlignsColumnsSpansAndRules) {
    // Each column is as wide as its longest text, with two spaces between columns: "Salário:" and
    // "1.234,56" give 8 + 2 + 8 = 18 dashes per rule. A spanning cell is centred in that width, so
    // "Caixa" gets (18 - 5) / 2 = 6 spaces. Top and bottom borders become rules, and the second
    // section sizes its own columns: 6 + 2 + 6 = 14.
    EXPECT_EQ(PlainTextReport(SmallDocument()), u"    Título <&>\n"
                                                u"------------------\n"
                                                u"      Caixa\n"
                                                u"------------------\n"
                                                u"Salário:  1.234,56\n"
                                                u"Férias:       7,00\n"
                                                u"------------------\n"
                                                u"\n"
                                                u"Mês     Valor\n"
                                                u"--------------\n"
                                                u"2005/3  € 1,00\n"_s);
    // An empty document renders as an empty string, not a blank line.
    EXPECT_EQ(PlainTextReport(ReportDocument{}), QString());
}

TEST(RtfWriter, EscapesTextForTheWindows1252CodePage) {
    RtfWriter rtf;
    rtf.controlWord("b");
    rtf.text(u"1{a}\\ Á€\tő\n"_s);
    rtf.controlWord("cell");
    rtf.text(u"x"_s);
    // The space after a control word before text is its delimiter.
    EXPECT_EQ(rtf.data(), QByteArray("\\b 1\\{a\\}\\\\ \\'c1\\'80\\tab \\u337?\\line \\cell x"));
}

TEST(RtfReport, IsValidRtfHoldingEveryCellOfTheDocument) {
    test::TestProgram program;
    // Sample case s3 with both options on, rendered for an RTF file, so the report holds several
    // sections.
    const ReportDocument document = CaseReports(test::SampleCaseData(program.database(), u"s3"_s),
                                                {true, true}, ReportDestination::RtfFile);
    const QByteArray rtf = RtfReport(document);
    // ReadRtf stops at the first problem, so its error is checked before any content is compared.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl"));
    const test::RtfContent content = test::ReadRtf(rtf);
    ASSERT_TRUE(content.error.isEmpty()) << content.error.toStdString();

    // Every control word the writer emits must be in this set; a word newly written by RtfReport
    // has to be added here too.
    const QSet<QString> known = {
        u"rtf"_s,     u"ansi"_s,    u"ansicpg"_s, u"deff"_s,     u"uc"_s,      u"fonttbl"_s,
        u"f"_s,       u"fswiss"_s,  u"fmodern"_s, u"fcharset"_s, u"info"_s,    u"title"_s,
        u"paperw"_s,  u"paperh"_s,  u"margl"_s,   u"margr"_s,    u"margt"_s,   u"margb"_s,
        u"sectd"_s,   u"sbknone"_s, u"sbkpage"_s, u"sect"_s,     u"trowd"_s,   u"trgaph"_s,
        u"trleft"_s,  u"trkeep"_s,  u"trhdr"_s,   u"clbrdrt"_s,  u"clbrdrb"_s, u"clbrdrl"_s,
        u"clbrdrr"_s, u"brdrs"_s,   u"brdrw"_s,   u"cellx"_s,    u"pard"_s,    u"intbl"_s,
        u"ql"_s,      u"qc"_s,      u"qr"_s,      u"fs"_s,       u"b"_s,       u"cell"_s,
        u"row"_s,     u"plain"_s,   u"par"_s};
    for (const QString& word : content.controlWords)
        EXPECT_TRUE(known.contains(word)) << word.toStdString();

    QList<QStringList> rows;
    int headerRows = 0;
    // The expected rows list each section's header rows before its body rows, and each header row
    // counts once towards the \trhdr total.
    for (const ReportSection& section : document.sections) {
        headerRows += static_cast<int>(section.pageHeader.size());
        for (const auto* part : {&section.pageHeader, &section.body}) {
            for (const ReportRow& row : *part)
                rows << test::CellTexts(row);
        }
    }
    EXPECT_EQ(content.rows, rows);
    EXPECT_EQ(content.headerRows, headerRows);
    // The charts, the two passes of the statement and the INSS by slices; without a GUI
    // application the charts are written in words.
    EXPECT_EQ(content.pageBreaks, 4);
}

TEST(RtfReport, WritesAFileCompletelyOrReportsWhyNot) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"relatorio.rtf"_s);
    WriteRtfReport(SmallDocument(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), RtfReport(SmallDocument()));
    // A folder that does not exist makes the write throw Error.
    EXPECT_THROW(WriteRtfReport(SmallDocument(), folder.filePath(u"falta/relatorio.rtf"_s)), Error);
}

TEST(HtmlReport, KeepsHeadersSpansRulesAndEscapesText) {
    const QString html = HtmlReport(SmallDocument());
    EXPECT_TRUE(html.contains(u"<thead>\n<tr><td colspan=\"2\" style=\""_s));
    EXPECT_TRUE(html.contains(u">Título &lt;&amp;&gt;</td>"_s));
    EXPECT_TRUE(html.contains(u"border-left:1px solid black"_s));
    EXPECT_TRUE(html.contains(u"text-align:right"_s));
    // Only the second section starts on a new page, so the style appears once.
    EXPECT_EQ(html.count(u"page-break-before:always"_s), 1);
    // One header and three body rows in the first section and one of each in the second give six
    // rows.
    EXPECT_EQ(html.count(u"<tr>"_s), 6);
}

} // namespace
} // namespace quorra
