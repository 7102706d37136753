/*
 * Checks the case reports built from a stored calculation: the printed and RTF summary layouts,
 * the two-pass monthly statement with its extra pages, which sections each destination gets, and
 * the file name the save dialog proposes. The SampleCaseReports fixture loads the "s3" sample into
 * a fresh TestProgram database before each test. Tests then edit the loaded CaseReportData in
 * memory and rebuild layouts from it, so nothing is written back. The SmallCase fixture instead
 * writes rows into the database and reads them back through ReadCaseReportData on each call, to
 * cover formatting and empty cases the sample lacks. Most assertions find values by caption
 * through CellAfter and RowStartingWith, and money is expected in Brazilian form, with a dot for
 * thousands and a comma for decimals.
 */
#include "core/reports/CaseReports.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/reports/ReportFixtures.h"
#include "core/reports/StatementReport.h"
#include "core/reports/SummaryReport.h"
#include "core/store/CaseTables.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace quorra {
namespace {

using namespace Qt::StringLiterals;
using test::CellAfter;
using test::CellTexts;
using test::RowStartingWith;

// The expected captions contain accented letters written as UTF-8 in the source; converting them
// through fromUtf8 lets them compare equal to the report texts.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Each test gets its own program database with the "s3" sample loaded, so edits one test makes to
// data never reach another test.
class SampleCaseReports : public ::testing::Test {
protected:
    // data is filled here, after program has built its database, because the sample is read from
    // that database.
    void SetUp() override { data.emplace(test::SampleCaseData(program.database(), u"s3"_s)); }

    test::TestProgram program;
    std::optional<CaseReportData> data;
};

// Caption, value and whether the value is bold, as the summary shows them for the sample.
struct Line {
    const char* caption;
    const char* value;
    // Defaults to false, so only the two bold totals in the table below have to set it.
    bool bold = false;
};

TEST_F(SampleCaseReports, ThePrintedSummaryShowsEveryTotalBesideItsCaption) {
    const ReportSection summary = SummaryPrintLayout(*data);
    // The print title separates words with three blanks; the RTF title in the next test uses four.
    EXPECT_EQ(summary.pageHeader.front().cells.front().text,
              Utf8("R E S U M O   D E   C Á L C U L O"));
    // Each caption is looked up on its own, so the order of this table is not checked against the
    // layout. When a value is missing or differs, the failure message names the caption.
    const Line lines[] = {
        {"PROCESSO:", "76134.2002.621.01.60.8"},
        {"RECLAMANTE:", "Reclamante 197"},
        {"RECLAMADO:", "Empresa 735 Ltda."},
        {"Data Início do Pacto:", "31/05/2019"},
        {"Data da Dispensa:", "31/07/2020"},
        {"Data de Atualização:", "19/12/2023"},
        {"Aviso Prévio:", "9.916,32"},
        {"Salário:", "9.916,32"},
        {"13 Salário:", "6.610,88"},
        {"Férias:", "3.305,44"},
        {"INSS:", "36.407,70"},
        {"FGTS:", "9.025,52"},
        {"Imposto de Renda:", "30.748,99"},
        {"Juros:", "0,00"},
        {"Horas Extras:", "29.797,04"},
        {"Adicional Noturno:", "15.679,55"},
        {"Adicional Insalubridade:", "0,00"},
        {"Adicional Periculosidade:", "31.184,67"},
        {"Repouso Sem. Remunerado:", "10.163,62"},
        {"Multas:", "5.900,36"},
        {"Outros (crédito):", "9.751,76"},
        {"Outros (débito):", "6.210,65"},
        {"Total Reclamado:", "167.906,80", true},
        {"Data do Cálculo:", "15/12/2026 04:27"},
        {"INSS Empregador:", "25.838,02"},
        {"INSS Reclamante:", "3.541,74"},
        {"INSS Rat:", "1.033,52"},
        {"INSS Terceiros:", "5.994,42"},
        {"Líquido do Reclamante:", "100.750,11", true},
    };
    for (const Line& line : lines) {
        // CellAfter gives the cell that follows the caption cell, or null when the caption is
        // absent; the ASSERT stops the loop before a null is dereferenced.
        const ReportCell* value = CellAfter(summary, Utf8(line.caption));
        ASSERT_TRUE(value) << line.caption;
        EXPECT_EQ(value->text, Utf8(line.value)) << line.caption;
        EXPECT_EQ(value->style.bold, line.bold) << line.caption;
    }
    // For the sample, the print layout carries no filing-date line, so this lookup must come back
    // null.
    EXPECT_FALSE(CellAfter(summary, Utf8("Data de Ajuizamento:")));

    // The items box: captions left, money right, a rule between its two halves.
    const ReportRow* notice = RowStartingWith(summary.body, Utf8("Aviso Prévio:"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->cells[0].style.alignment, Alignment::Left);
    EXPECT_TRUE(notice->cells[0].style.bold);
    EXPECT_EQ(notice->cells[0].style.typeface, Typeface::Arial);
    EXPECT_EQ(notice->cells[1].style.alignment, Alignment::Right);
    EXPECT_EQ(notice->cells[1].style.typeface, Typeface::CourierNew);
    EXPECT_TRUE(notice->cells[1].borders & RightBorder);
    EXPECT_TRUE(notice->cells[0].borders & LeftBorder);
    EXPECT_TRUE(notice->cells[3].borders & RightBorder);
}

TEST_F(SampleCaseReports, TheRtfSummaryIsOneColumnWithoutTheRatAndTerceirosParts) {
    const ReportSection summary = SummaryRtfLayout(*data);
    EXPECT_EQ(summary.pageHeader.front().cells.front().text,
              Utf8("R E S U M O    D E    C Á L C U L O"));
    EXPECT_EQ(summary.pageHeader.front().cells.front().style.alignment, Alignment::Left);
    // Rows whose first cell is empty are left out, so the expected list holds only rows with text.
    QStringList body;
    for (const ReportRow& row : summary.body) {
        if (!row.cells.front().text.isEmpty())
            body << CellTexts(row).join(QLatin1Char('|'));
    }
    // The RTF body names the employer's INSS "INSS Reclamado", with the same 25.838,02 that the
    // print layout calls "INSS Empregador". It repeats the income tax in the RESUMO block, leaves
    // out INSS Rat and INSS Terceiros, and closes with the date of the calculation.
    EXPECT_EQ(body, QStringList({Utf8("I N F O R M A Ç Õ E S    B Á S I C A S"),
                                 Utf8("Data Início do Pacto:|31/05/2019"),
                                 Utf8("Data da Dispensa:|31/07/2020"),
                                 Utf8("Data de Atualização:|19/12/2023"),
                                 Utf8("I T E N S    D E    C Á L C U L O"),
                                 Utf8("Aviso Prévio:|9.916,32"),
                                 Utf8("Salário:|9.916,32"),
                                 Utf8("13 Salário:|6.610,88"),
                                 Utf8("Férias:|3.305,44"),
                                 Utf8("INSS:|36.407,70"),
                                 Utf8("FGTS:|9.025,52"),
                                 Utf8("Imposto de Renda:|30.748,99"),
                                 Utf8("Juros:|0,00"),
                                 Utf8("Horas Extras:|29.797,04"),
                                 Utf8("Adicional Noturno:|15.679,55"),
                                 Utf8("Adicional Insalubridade:|0,00"),
                                 Utf8("Adicional Periculosidade:|31.184,67"),
                                 Utf8("Repouso Sem. Remunerado:|10.163,62"),
                                 Utf8("Multas:|5.900,36"),
                                 Utf8("Outros (crédito):|9.751,76"),
                                 Utf8("Outros (débito):|6.210,65"),
                                 Utf8("R E S U M O"),
                                 Utf8("Total Reclamado:|167.906,80"),
                                 Utf8("INSS Reclamado:|25.838,02"),
                                 Utf8("INSS Reclamante:|3.541,74"),
                                 Utf8("Imposto de Renda:|30.748,99"),
                                 Utf8("Líquido do Reclamante:|100.750,11"),
                                 Utf8("Data do Cálculo:|15/12/2026 04:27")}));
    // Only the two totals are bold; the INSS line between them is not. Money stays right-aligned,
    // as in the print layout.
    EXPECT_TRUE(CellAfter(summary, Utf8("Total Reclamado:"))->style.bold);
    EXPECT_TRUE(CellAfter(summary, Utf8("Líquido do Reclamante:"))->style.bold);
    EXPECT_FALSE(CellAfter(summary, Utf8("INSS Reclamado:"))->style.bold);
    EXPECT_EQ(CellAfter(summary, Utf8("Juros:"))->style.alignment, Alignment::Right);
}

// The sample's FGTS row was written before the choice of the fine's base: its summaries have no
// FGTS box. With the choice made and a fine applied, both name the base.
TEST_F(SampleCaseReports, TheSummaryNamesTheBaseOfTheFgtsFine) {
    // The sample has an FGTS row, which the steps below change in memory only.
    ASSERT_TRUE(data->fgts.has_value());
    // Gathers matching rows from both layouts, print first, so a count of 4 means two rows per
    // layout: the box heading and the base of the fine.
    const auto fgtsLines = [&] {
        QStringList lines;
        for (const ReportSection& summary : {SummaryPrintLayout(*data), SummaryRtfLayout(*data)}) {
            for (const ReportRow& row : summary.body) {
                const QString text = CellTexts(row).join(QLatin1Char('|'));
                if (text.contains(u"F G T S"_s) || text.contains(u"Base da multa"_s))
                    lines << text;
            }
        }
        return lines;
    };
    EXPECT_TRUE(fgtsLines().isEmpty());
    data->fgts->setText(u"IND_MULTA_SOBRE_APURADO", u"S"_s);
    // Choosing the base is not enough: with no TIPO_MULTA no fine applies, and the box stays out.
    EXPECT_TRUE(fgtsLines().isEmpty()) << "no fine, no base";
    data->fgts->setInteger(u"TIPO_MULTA", 2);
    // With type 2 the box appears. lines[3] is the RTF base line, which under "S" names only the
    // deposits found in this calculation.
    QStringList lines = fgtsLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], Utf8("Base da multa:|Só sobre os depósitos apurados neste cálculo"));
    // Switching the choice to "N" names all deposits of the period; only the end of the print row,
    // lines[1], is checked.
    data->fgts->setText(u"IND_MULTA_SOBRE_APURADO", u"N"_s);
    lines = fgtsLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].endsWith(u"|Sobre todos os depósitos do período"_s))
        << lines[1].toStdString();
}

// The sample's weekly rest is one sixth and its summary has no box of it; by the calendar both
// summaries name the rule and the local holidays.
TEST_F(SampleCaseReports, TheSummaryNamesTheWeeklyRestByTheCalendar) {
    // The sample holds exactly one weekly-rest row, which the test edits in place.
    ASSERT_EQ(data->weeklyRest.size(), 1U);
    const auto restLines = [&] {
        QStringList lines;
        for (const ReportSection& summary : {SummaryPrintLayout(*data), SummaryRtfLayout(*data)}) {
            for (const ReportRow& row : summary.body) {
                const QString text = CellTexts(row).join(QLatin1Char('|'));
                if (text.contains(u"R E P O U S O"_s) || text.contains(u"Feriados locais"_s))
                    lines << text;
            }
        }
        return lines;
    };
    EXPECT_TRUE(restLines().isEmpty());
    // With TIPO_CALCULO set to "C" the box appears. The holidays stored as "20/01/2020;13/06/2020"
    // are shown separated by a comma and a blank.
    data->weeklyRest.front().setText(u"TIPO_CALCULO", u"C"_s);
    data->weeklyRest.front().setText(u"FERIADOS_LOCAIS", u"20/01/2020;13/06/2020"_s);
    const QStringList lines = restLines();
    // Two rows per layout: the heading and a row holding the holidays. lines[1] is the print row
    // and lines[3] is the RTF one.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].endsWith(u"|20/01/2020, 13/06/2020"_s)) << lines[1].toStdString();
    EXPECT_EQ(lines[3], Utf8("Feriados locais:|20/01/2020, 13/06/2020"));
}

// Under the courts' rule of reflexes both summaries show, for each item that stored its
// averages, the hours × the hour value = the reflex, the months averaged and the month of the
// hour value; as before (the sample) there is no such box.
TEST_F(SampleCaseReports, TheSummaryShowsTheAveragesBehindEachReflexUnderTheCourtsRule) {
    // Collects the box heading and every formula row from both layouts; the blanks around " h × "
    // keep the match to formula rows.
    const auto reflexLines = [&] {
        QStringList lines;
        for (const ReportSection& summary : {SummaryPrintLayout(*data), SummaryRtfLayout(*data)}) {
            for (const ReportRow& row : summary.body) {
                const QString text = CellTexts(row).join(QLatin1Char('|'));
                if (text.contains(u"S Ú M U L A"_s) || text.contains(u" h × "_s))
                    lines << text;
            }
        }
        return lines;
    };
    // The record is edited through a reference, so the changes reach data itself.
    Row& record = data->caseRecord;
    record.setDate(u"DATA_FIM_PACTO", QDate(2011, 2, 28));
    record.setText(u"CALCULA_AVISO_PREVIO", u"S"_s);
    record.setText(u"CALCULA_13_SALARIO", u"S"_s);
    Row notice(CaseTable(u"TAB_AVISO_PREVIO"));
    // Money::fromUnits counts ten-thousandths, so 42614 is 4,2614 an hour. The notice's night-hour
    // average is zero, and no night row is expected for it.
    notice.setDecimal(u"NUMERO_MEDIO_HE_DIURNAS", 35.54);
    notice.setMoney(u"VALOR_HE_DIURNA", Money::fromUnits(42614));
    notice.setDecimal(u"NUMERO_MEDIO_HN", 0);
    notice.setDate(u"INICIO_MEDIAS", QDate(2010, 3, 1));
    notice.setDate(u"FIM_MEDIAS", QDate(2011, 2, 1));
    data->notice = notice;
    Row year(CaseTable(u"TAB_13_SALARIO"));
    year.setInteger(u"ANO", 2010);
    year.setText(u"IND_CALCULA", u"S"_s);
    year.setDecimal(u"NUMERO_MEDIO_HN", 20.5);
    year.setMoney(u"VALOR_HN", Money::fromUnits(5000));
    year.setDate(u"INICIO_MEDIAS", QDate(2010, 2, 1));
    year.setDate(u"FIM_MEDIAS", QDate(2010, 12, 1));
    data->thirteenth = {year};
    // Every average is stored, yet without the courts' rule no box appears.
    EXPECT_TRUE(reflexLines().isEmpty());

    // The value "J" of REGRA_REFLEXOS selects the courts' rule.
    record.setText(u"REGRA_REFLEXOS", u"J"_s);
    const QStringList lines = reflexLines();
    // Six rows: for each layout, one heading, the notice's day hours and the 2010 thirteenth's
    // night hours.
    ASSERT_EQ(lines.size(), 6) << lines.join(u'\n').toStdString();
    // 35,54 × 4,2614 = 151,450156, written with four decimals as 151,4502. The hour value's month
    // is 02/2011, the month of FIM_MEDIAS.
    EXPECT_EQ(lines[1], Utf8("Aviso Prévio, HE diurnas:|35,54 h × 4,2614 = 151,4502; média de "
                             "03/2010 a 02/2011, hora de 02/2011"));
    // 20,50 × 0,5000 = 10,2500; the thirteenth's averages end in 12/2010, and its hour value is
    // taken from that month.
    EXPECT_EQ(lines[2], Utf8("13º Salário 2010, Horas noturnas:|20,50 h × 0,5000 = 10,2500; "
                             "média de 02/2010 a 12/2010, hora de 12/2010"));
    // lines[4] is the RTF notice row, which must read the same as the print row.
    EXPECT_EQ(lines[4], lines[1]);
}

TEST_F(SampleCaseReports, TheStatementHasTwoPassesOfEveryMonthWithTheirTotals) {
    const std::vector<ReportSection> passes = StatementLayout(*data);
    // The two passes, then the INSS of the months taxed by slices.
    ASSERT_EQ(passes.size(), 3u);
    // Both passes start with year/month, pay and the correction index. The first pass adds the
    // notice, salary, 13th, vacation, FGTS and claimant's INSS columns; the second adds overtime,
    // the premiums and other credits and debits.
    const QStringList headings[] = {
        {Utf8("Ano/Mês"), Utf8("Remunera."), Utf8("Índice CM"), Utf8("Aviso Prév."),
         Utf8("Salário"), Utf8("13º Salario"), Utf8("Férias"), Utf8("FGTS"), Utf8("INSS Recl.")},
        {Utf8("Ano/Mês"), Utf8("Remunera."), Utf8("Índice CM"), Utf8("Hor. Extras"),
         Utf8("Ad. Noturno"), Utf8("Ad. Insal."), Utf8("Ad.Peric."), Utf8("Out.Créd."),
         Utf8("Out. Déb.")},
    };
    // Each expected month is found by its first cell. The index shows nine decimals in the first
    // pass and eight in the second.
    const QStringList months[] = {
        // 2020/7: notice, salary, 13th and vacation of the dismissal month.
        {u"2020/7"_s, u"5.314,27"_s, u"1,865979895"_s, u"5.314,27"_s, u"5.314,27"_s, u"3.542,85"_s,
         u"1.328,57"_s, u"0,00"_s, u"96,61"_s},
        // 2019/10: the overtime without grouping, the index with eight decimals.
        {u"2019/10"_s, u"4.289,37"_s, u"2,14013538"_s, u"1326,04"_s, u"480,14"_s, u"0,00"_s,
         u"1.286,81"_s, u"1.532,52"_s, u"0,00"_s},
    };
    // The total rows skip the pay and index columns: they hold a caption and the six item columns.
    const QStringList epoch[] = {
        {Utf8("Total Época:"), u"5.314,27"_s, u"5.314,27"_s, u"3.542,85"_s, u"1.328,57"_s,
         u"4.391,10"_s, u"1.693,21"_s},
        {Utf8("Total Época:"), u"14.430,83"_s, u"7.584,58"_s, u"0,00"_s, u"15.282,31"_s,
         u"4.517,46"_s, u"2.684,60"_s},
    };
    // The updated totals match the summary's values, for example 9.916,32 for the notice and
    // 3.541,74 for the claimant's INSS.
    const QStringList corrected[] = {
        {u"Total Atualizado:"_s, u"9.916,32"_s, u"9.916,32"_s, u"6.610,88"_s, u"3.305,44"_s,
         u"9.025,52"_s, u"3.541,74"_s},
        {u"Total Atualizado:"_s, u"29.797,04"_s, u"15.679,55"_s, u"0,00"_s, u"31.184,67"_s,
         u"9.751,76"_s, u"6.210,65"_s},
    };
    // Only the first two sections are passes; the third, the INSS page, is checked in its own
    // test.
    for (size_t p = 0; p < 2; ++p) {
        const ReportSection& pass = passes[p];
        SCOPED_TRACE(p);
        // Each pass opens on a new page and repeats five header rows: title, case, claimant,
        // defendant and column headings.
        EXPECT_TRUE(pass.startsOnNewPage);
        ASSERT_EQ(pass.pageHeader.size(), 5u);
        EXPECT_EQ(pass.pageHeader[0].cells[0].text,
                  Utf8("D E M ON S T R A T I VO  D E  C Á L C U L O"));
        // The statement header shows only the case number, 76134, not the full key that the
        // summary prints.
        EXPECT_EQ(CellTexts(pass.pageHeader[1]), QStringList({u"Processo:"_s, u"76134"_s}));
        EXPECT_EQ(CellTexts(pass.pageHeader[2]),
                  QStringList({u"Reclamante:"_s, u"Reclamante 197"_s}));
        EXPECT_EQ(CellTexts(pass.pageHeader[3]),
                  QStringList({u"Reclamado:"_s, u"Empresa 735 Ltda."_s}));
        EXPECT_EQ(CellTexts(pass.pageHeader[4]), headings[p]);
        for (const ReportCell& heading : pass.pageHeader[4].cells) {
            EXPECT_TRUE(heading.style.bold);
            EXPECT_EQ(heading.style.alignment, Alignment::Right);
        }

        // Fifteen months, then the two totals and the date of the calculation.
        ASSERT_EQ(pass.body.size(), 15u + 3u);
        EXPECT_EQ(pass.body.front().cells.front().text, u"2019/5"_s);
        const ReportRow* month = RowStartingWith(pass.body, months[p].front());
        ASSERT_TRUE(month);
        EXPECT_EQ(CellTexts(*month), months[p]);
        EXPECT_EQ(month->cells[2].style.typeface, Typeface::Arial);
        EXPECT_EQ(CellTexts(pass.body[15]), epoch[p]);
        EXPECT_TRUE(pass.body[15].cells[1].style.bold);
        EXPECT_EQ(CellTexts(pass.body[16]), corrected[p]);
        const ReportCell& date = pass.body[17].cells.front();
        EXPECT_EQ(date.text, u"15/12/2026 04:27"_s);
        // The whole style of the date cell must match, not only its text.
        EXPECT_EQ(date.style, (CellStyle{Typeface::Arial, 10, true, Alignment::Left}));
    }
}

// From 03/2020 the claimant's INSS is taxed by slices: the statement lists those months with
// their effective rate (the contribution over the base) and contribution; the months before
// keep the band's rate and are not listed.
TEST_F(SampleCaseReports, TheStatementShowsTheInssOfTheMonthsTaxedBySlices) {
    const std::vector<ReportSection> sections = StatementLayout(*data);
    ASSERT_EQ(sections.size(), 3u);
    // The page of months taxed by slices is the last of the three sections.
    const ReportSection& inss = sections.back();
    EXPECT_TRUE(inss.startsOnNewPage);
    EXPECT_EQ(inss.pageHeader.front().cells.front().text,
              Utf8("I N S S   D O   R E C L A M A N T E   P O R   F A I X A S"));
    EXPECT_EQ(CellTexts(inss.pageHeader.back()),
              QStringList({Utf8("Ano/Mês"), Utf8("Alíquota efetiva"), Utf8("INSS do mês")}));
    // 03/2020 to 07/2020, then the date of the calculation.
    ASSERT_EQ(inss.body.size(), 6u);
    // Rates are shown with four decimals and " %". The 96,61 for 2020/7 is the same INSS that the
    // first pass shows for that month.
    EXPECT_EQ(CellTexts(inss.body.front()), QStringList({u"2020/3"_s, u"2,6368 %"_s, u"105,39"_s}));
    EXPECT_EQ(CellTexts(inss.body[4]), QStringList({u"2020/7"_s, u"0,9319 %"_s, u"96,61"_s}));
    EXPECT_EQ(inss.body.back().cells.front().text, u"15/12/2026 04:27"_s);
}

// The sample's first overtime period (10/2019 to 03/2020, 50,80 day hours a month) with hours
// paid in two months: the statement ends with a page of the months' hours due, paid and
// claimed. Globally the 60 paid in November clear its 50,80, and the 9,20 beyond go to the
// first month, October (41,60); December claims 50,80 − 10. Month by month October keeps its
// hours and is not listed.
TEST_F(SampleCaseReports, TheStatementShowsTheOvertimeHoursDuePaidAndClaimed) {
    ASSERT_FALSE(data->overtime.empty());
    // Counting the sections first means the test does not depend on how many pages the sample
    // already produces.
    const size_t without = StatementLayout(*data).size();
    // HORAS_PAGAS holds month=hours pairs separated by semicolons: 60 hours in 11/2019 and 10
    // hours in 12/2019.
    data->overtime.front().setText(u"HORAS_PAGAS"_s, u"11/2019=60;12/2019=10"_s);
    const std::vector<ReportSection> sections = StatementLayout(*data);
    ASSERT_EQ(sections.size(), without + 1);
    const ReportSection& paid = sections.back();
    EXPECT_EQ(paid.pageHeader.front().cells.front().text,
              Utf8("H O R A S   E X T R A S   J Á   P A G A S"));
    ASSERT_EQ(paid.body.size(), 4u); // three months and the date of the calculation
    // Every row shares the 50,80 hours due and ends in three zero columns; only the month, the
    // rule, the hours paid and the hours claimed vary.
    const auto row = [](const char* month, const QString& rule, const char* paidHours,
                        const char* claimed) {
        return QStringList({QString::fromLatin1(month), rule, u"50,80"_s,
                            QString::fromLatin1(paidHours), QString::fromLatin1(claimed), u"0,00"_s,
                            u"0,00"_s, u"0,00"_s});
    };
    // November's 60 paid hours exceed its 50,80 due by 9,20, which is taken from October: 50,80 −
    // 9,20 = 41,60.
    EXPECT_EQ(CellTexts(paid.body[0]), row("2019/10", u"global"_s, "0,00", "41,60"));
    EXPECT_EQ(CellTexts(paid.body[1]), row("2019/11", u"global"_s, "60,00", "0,00"));
    // December claims 50,80 − 10,00 = 40,80.
    EXPECT_EQ(CellTexts(paid.body[2]), row("2019/12", u"global"_s, "10,00", "40,80"));
    // With "S", each month deducts only its own payment. October keeps its hours and drops off the
    // page, which leaves November, December and the date.
    data->overtime.front().setText(u"IND_DEDUCAO_MES_A_MES"_s, u"S"_s);
    const ReportSection monthByMonth = StatementLayout(*data).back();
    ASSERT_EQ(monthByMonth.body.size(), 3u);
    EXPECT_EQ(CellTexts(monthByMonth.body[1]), row("2019/12", Utf8("mês a mês"), "10,00", "40,80"));
}

TEST_F(SampleCaseReports, TheDestinationChoosesTheSummaryLayoutAndTheSummaryComesFirst) {
    // Takes the first nine characters of each section's title, enough to tell the summary, charts,
    // statement and INSS pages apart.
    const auto titles = [&](CaseReportChoice choice, ReportDestination destination) {
        QStringList texts;
        for (const ReportSection& section : CaseReports(*data, choice, destination).sections)
            texts << section.pageHeader.front().cells.front().text.left(9);
        return texts.join(QLatin1Char('|'));
    };
    const QString print = u"R E S U M"_s;
    const QString statement = u"D E M ON "_s;
    const QString inss = u"I N S S  "_s;
    const QString charts = u"G R Á F I"_s;
    // For screen, printer and PDF the order is summary, charts, the two statement passes, then the
    // INSS page. The summary uses the four-column print layout even when the statement is not
    // chosen.
    for (const ReportDestination destination :
         {ReportDestination::Screen, ReportDestination::Printer, ReportDestination::PdfFile}) {
        EXPECT_EQ(titles({true, true}, destination),
                  QStringList({print, charts, statement, statement, inss}).join(QLatin1Char('|')));
        EXPECT_EQ(CaseReports(*data, {true, false}, destination).sections[0].columnCount(), 4);
    }
    // RTF and the clipboard get the two-column RTF summary.
    for (const ReportDestination destination :
         {ReportDestination::RtfFile, ReportDestination::Clipboard}) {
        EXPECT_EQ(CaseReports(*data, {true, true}, destination).sections[0].columnCount(), 2);
    }
    // Without the summary the charts page is also left out, so only the statement sections remain.
    EXPECT_EQ(titles({false, true}, ReportDestination::RtfFile),
              QStringList({statement, statement, inss}).join(QLatin1Char('|')));
    // With neither report chosen, the document has no sections.
    EXPECT_TRUE(CaseReports(*data, {false, false}, ReportDestination::Screen).sections.empty());

    for (const ReportDestination destination :
         {ReportDestination::Screen, ReportDestination::RtfFile}) {
        // The full document, in both its print and RTF forms, must pass RowsCoverTheirColumns.
        EXPECT_TRUE(test::RowsCoverTheirColumns(CaseReports(*data, {true, true}, destination)));
    }
}

// The proposed path is the program folder, passed with its trailing slash, then "Calculos/", the
// display key and an upper-case extension that matches the filter.
TEST(ReportFileDialog, ProposesTheDisplayKeyInTheCaseFolder) {
    const ReportFileDialog pdf =
        ReportFileDialogFor(ReportDestination::PdfFile, u"00123.2005.001.10.00"_s, u"/programa/"_s);
    EXPECT_EQ(pdf.title, u"Gerar Arquivo PDF"_s);
    EXPECT_EQ(pdf.filter, u"Arquivos PDF(*.PDF)"_s);
    EXPECT_EQ(pdf.proposedPath, u"/programa/Calculos/00123.2005.001.10.00.PDF"_s);
    const ReportFileDialog rtf =
        ReportFileDialogFor(ReportDestination::RtfFile, u"00123.2005.001.10.00"_s, u"/programa/"_s);
    EXPECT_EQ(rtf.title, u"Gerar Arquivo RTF"_s);
    EXPECT_EQ(rtf.filter, u"Arquivos RTF(*.RTF)"_s);
    EXPECT_EQ(rtf.proposedPath, u"/programa/Calculos/00123.2005.001.10.00.RTF"_s);
}

// A small case written row by row: what the sample does not show.
class SmallCase : public ::testing::Test {
protected:
    // Each test starts from empty case tables holding one case, id 123. Its overtime total of
    // 12345678900 ten-thousandths is 1.234.567,89.
    SmallCase() {
        Feedback silent;
        CreateCaseTables(program.database(), silent);
        Row record(CaseTable(u"TAB_PROCESSO"));
        // The case 00123.2005.001.10.00 with its check digit 5.
        const std::pair<const char16_t*, int> number[] = {
            {u"PROCESSO_ID", 123}, {u"NUMERO", 123},   {u"ANO", 2005}, {u"VARA", 1},
            {u"REGIONAL", 10},     {u"SEQUENCIAL", 0}, {u"DV", 5}};
        // The parts are stored as integers; the summary pads them into 00123.2005.001.10.00 and
        // appends the check digit 5.
        for (const auto& [column, value] : number)
            record.setInteger(QStringView(column), value);
        record.setMoney(u"VALOR_HORAS_EXTRAS", Money::fromUnits(12345678900));
        RowStore(program.database()).insert(record);
    }

    // Writes one statement month for case 123 with its index, fixed pay, variable pay and
    // overtime; other columns stay unset.
    void addMonth(int year, int month, double index, Money fixed, Money variable, Money overtime) {
        Row row(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
        row.setInteger(u"PROCESSO_ID", 123);
        row.setInteger(u"ANO", year);
        row.setInteger(u"MES", month);
        row.setReal(u"INDICE_CM", index);
        row.setMoney(u"SALARIO_FIXO", fixed);
        row.setMoney(u"SALARIO_VARIAVEL", variable);
        row.setMoney(u"HORA_EXTRA", overtime);
        RowStore(program.database()).insert(row);
    }

    // Reads the case from the database again on each call, so months added before the call are
    // included.
    std::vector<ReportSection> passes() {
        return StatementLayout(ReadCaseReportData(program.database(), 123));
    }

    test::TestProgram program;
};

TEST_F(SmallCase, AMonthShowsItsWholePayAndItsIndexRoundedOnItsDecimals) {
    // The pay shown is fixed plus variable: 1.000,00 + 234,56 = 1.234,56. The overtime of
    // 12345,6789 shows as 12345,68.
    addMonth(2005, 3, 1.234567895, Money::fromUnits(10000000), Money::fromUnits(2345600),
             Money::fromUnits(123456789));
    // An index of 0.000000004 rounds to zero at eight decimals.
    addMonth(2005, 4, 0.000000004, Money::fromUnits(10000000), Money(), Money());
    const std::vector<ReportSection> sections = passes();
    EXPECT_EQ(CellTexts(sections[0].body[0]).mid(0, 3),
              QStringList({u"2005/3"_s, u"1.234,56"_s, u"1,234567895"_s}));
    // Eight decimals round the ninth half away from zero; overtime is written without grouping.
    EXPECT_EQ(CellTexts(sections[1].body[0]).mid(0, 4),
              QStringList({u"2005/3"_s, u"1.234,56"_s, u"1,23456790"_s, u"12345,68"_s}));
    EXPECT_EQ(sections[1].body[1].cells[2].text, u"0,00000000"_s);
    // The epoch total groups thousands, 12.345,68, while the month's overtime cell does not.
    const ReportRow* epoch = RowStartingWith(sections[1].body, Utf8("Total Época:"));
    ASSERT_TRUE(epoch);
    EXPECT_EQ(epoch->cells[1].text, u"12.345,68"_s);
    // PROCESSO joins NUMERO padded to five digits, ANO, VARA padded to three, REGIONAL and
    // SEQUENCIAL padded to two, then DV.
    EXPECT_EQ(
        CellAfter(SummaryPrintLayout(ReadCaseReportData(program.database(), 123)), u"PROCESSO:"_s)
            ->text,
        u"00123.2005.001.10.00.5"_s);
}

// With no statement months, each pass keeps its header and three rows: zero epoch sums, the
// updated totals from the case record, and the date.
TEST_F(SmallCase, WithoutStatementTheHeadersZeroSumsAndRecordTotalsRemain) {
    for (const ReportSection& pass : passes()) {
        EXPECT_EQ(pass.pageHeader.size(), 5u);
        ASSERT_EQ(pass.body.size(), 3u);
        EXPECT_EQ(CellTexts(pass.body[0]).mid(1), QStringList(6, u"0,00"_s));
        // The record stores no date of calculation, so the date cell is empty.
        EXPECT_EQ(pass.body[2].cells.front().text, QString()); // never calculated
    }
    // The second pass's updated overtime comes from VALOR_HORAS_EXTRAS on the record, since no
    // months exist.
    EXPECT_EQ(passes()[1].body[1].cells[1].text, u"1.234.567,89"_s);
}

// Under accumulated income the summary closes with the income-tax box in both layouts; under
// the month's table (the sample, and any row without the choice) there is none.
TEST_F(SmallCase, AccumulatedIncomeShowsItsPartsInBothSummaries) {
    // Each call reads the case again, so the rows updated below are seen.
    const auto summaries = [&] {
        const CaseReportData data = ReadCaseReportData(program.database(), 123);
        return std::pair{SummaryPrintLayout(data), SummaryRtfLayout(data)};
    };
    // The stored record is read back and updated, which gives the case the tax choice and an
    // updated date in 2026. That year then appears in the captions.
    Row record = RowStore(program.database()).caseRows(CaseTable(u"TAB_PROCESSO"), 123).front();
    record.setText(u"CALCULA_IR", u"S"_s);
    record.setDate(u"DATA_ATUALIZACAO", QDate(2026, 6, 30));
    record.setMoney(u"VALOR_IR", Money::fromUnits(58'394'400));
    RowStore(program.database()).update(record);
    // A tax row with "M" keeps the month's table, so neither summary has a Tributação line.
    Row tax(CaseTable(u"TAB_IR"));
    tax.setInteger(u"PROCESSO_ID", 123);
    tax.setText(u"TIPO_TRIBUTACAO", u"M"_s);
    RowStore(program.database()).insert(tax);
    for (const ReportSection& summary : {summaries().first, summaries().second})
        EXPECT_FALSE(CellAfter(summary, u"Tributação:"_s));

    // "R" selects accumulated income; the same stored row is updated with the parts of the
    // computation.
    tax.setText(u"TIPO_TRIBUTACAO", u"R"_s);
    tax.setInteger(u"NUMERO_DEPENDENTES", 2);
    tax.setInteger(u"NUMERO_MESES", 4);
    tax.setText(u"TABELA_RRA", u"até 9.715,20 isento; acima: 27,50 % - 3.634,92"_s);
    // 400'000'000 ten-thousandths are the 40.000,00 of earlier years, 58'394'400 the 5.839,44 of
    // tax, and 3'791'800 the 379,18 deducted for two dependants.
    tax.setMoney(u"TOTAL_CALCULO", Money::fromUnits(400'000'000));
    tax.setMoney(u"DESPESAS_RRA", Money::fromUnits(25'477'707));
    tax.setDecimal(u"ALIQUOTA_PRINCIPAL", 27.5);
    tax.setMoney(u"DEDUCAO_PRINCIPAL", Money::fromUnits(36'349'200));
    tax.setMoney(u"IR_PRINCIPAL", Money::fromUnits(58'394'400));
    tax.setMoney(u"DEPENDENTES_ANO", Money::fromUnits(3'791'800));
    tax.setMoney(u"REDUCAO_ANO", Money::fromUnits(1'800'400));
    tax.setMoney(u"IR", Money::fromUnits(58'394'400));
    RowStore(program.database()).update(tax);
    const auto [print, rtf] = summaries();
    for (const ReportSection* summary : {&print, &rtf}) {
        // A missing caption yields "(sem a linha)" instead of a null dereference, so the failure
        // shows which line is absent.
        const auto after = [&](const char* caption) {
            const ReportCell* cell = CellAfter(*summary, Utf8(caption));
            return cell ? cell->text : u"(sem a linha)"_s;
        };
        EXPECT_EQ(after("Anos anteriores a 2026:"), u"40.000,00"_s);
        EXPECT_EQ(after("Número de meses (13º: 1 por ano):"), u"4"_s);
        EXPECT_EQ(after("Tabela do mês × 4:"), u"até 9.715,20 isento; acima: 27,50 % - 3.634,92"_s);
        // Built from ALIQUOTA_PRINCIPAL 27,5 and DEDUCAO_PRINCIPAL 36'349'200, which is 3.634,92.
        EXPECT_EQ(after("Alíquota - dedução:"), u"27,50 % - 3.634,92"_s);
        EXPECT_EQ(after("Imposto dos anos anteriores:"), u"5.839,44"_s);
        EXPECT_EQ(after("(-) Dependentes (2):"), u"379,18"_s);
        EXPECT_EQ(after("Imposto do ano de 2026:"), u"0,00"_s);
        EXPECT_EQ(after("Imposto de Renda:"), u"5.839,44"_s);
    }
}

TEST(CaseReportData, AMissingCaseIsReported) {
    test::TestProgram program;
    Feedback silent;
    CreateCaseTables(program.database(), silent);
    try {
        // A missing case must throw Error with a message naming its id; FAIL marks the test failed
        // if the call returns.
        ReadCaseReportData(program.database(), 7);
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), Utf8("Processo 7 não encontrado."));
    }
}

} // namespace
} // namespace quorra
