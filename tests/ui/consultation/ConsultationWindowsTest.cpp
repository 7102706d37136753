/*
 * Checks the consultation windows over the shipped tables: the three month-range windows for INSS
 * bands, income tax bands and minimum wages, the monthly series window and the daily index window.
 * Each test builds a window from the shared context, report devices and fixed clock. It sets the
 * range through the accessors or with real key events, then clicks query or print. It then
 * compares grid headings and cell texts, the rows the window keeps, the recorded prompts and the
 * recorded previews. One fixture object serves all tests, so init() empties the prompt and preview
 * records before each one, and tests that check focus first show the window and wait until it is
 * active.
 */
#include "base/Clock.h"
#include "core/database/Database.h"
#include "core/session/ModulesEngine.h"
#include "support/FixedClock.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"
#include "ui/consultation/IncomeTaxBandsWindow.h"
#include "ui/consultation/IndicesWindow.h"
#include "ui/consultation/InssBandsWindow.h"
#include "ui/consultation/MinimumWagesWindow.h"
#include "ui/consultation/MonthlySeriesWindow.h"
#include "ui/reports/ReportDevices.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/MonthComboBox.h"
#include "ui/widgets/OptionalDateEdit.h"
#include "ui/widgets/YearEdit.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace quorra {

using namespace Qt::StringLiterals;

namespace {

// This is the info text expected when the final month/year comes before the initial one; the
// period variant below belongs to the index window's dates.
const QString kMonthMessage = u"Mês/Ano Final deve ser maior ou igual ao Mês/Ano Inicial."_s;
const QString kPeriodMessage = u"Período Final deve ser maior ou igual ao Período Inicial."_s;

// Records the reports sent to the preview instead of showing them.
class PreviewRecorder : public ReportDevices {
public:
    // Keeps each report in arrival order instead of showing it, so tests can inspect its sections
    // and rows.
    void preview(ReportDocument report, const QString&, QWidget*) override {
        previews.push_back(std::move(report));
    }
    std::vector<ReportDocument> previews;
};

// Reads the horizontal header text of each model column, left to right.
QStringList Headings(const QTableView& grid) {
    QStringList titles;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        titles << grid.model()->headerData(column, Qt::Horizontal).toString();
    return titles;
}

// Returns each cell's display text for one model row; empty cells come back as empty strings.
QStringList GridRow(const QTableView& grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        texts << grid.model()->index(row, column).data().toString();
    return texts;
}

// Sets the range through the widgets directly, with no key events, so no year expansion or focus
// move happens; the window acts on it only at the next query.
void TypeRange(MonthRangeWindow& window, const QString& fromMonth, const QString& fromYear,
               const QString& toMonth, const QString& toYear) {
    window.initialMonth()->setCurrentText(fromMonth);
    window.initialYear()->setText(fromYear);
    window.finalMonth()->setCurrentText(toMonth);
    window.finalYear()->setText(toYear);
}

// Focus checks need a shown, active window; this returns false if activation does not arrive in
// time, and callers verify the result.
bool ShowActive(QDialog& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class ConsultationWindowsTest : public QObject {
    Q_OBJECT

private:
    // Picks the window by table name; any name other than the two band tables gives the minimum
    // wage window.
    std::unique_ptr<MonthRangeWindow> openMonthWindow(const QString& table) {
        if (table == "FAIXASINSS"_L1)
            return std::make_unique<InssBandsWindow>(context, devices, clock);
        if (table == "FAIXASIR"_L1)
            return std::make_unique<IncomeTaxBandsWindow>(context, devices, clock);
        return std::make_unique<MinimumWagesWindow>(context, devices, clock);
    }

    // Built with the shipped tables, so the expected rows and values come from that data.
    test::TestProgram program{test::TestProgram::Tables::Shipped};
    test::RecordingPrompts prompts;
    test::FixedClock clock;
    ModulesEngine engine{program.database(), clock};
    ItemDialogContext context{program.database(), prompts, engine};
    PreviewRecorder devices;

private slots:
    // QtTest calls this before each test function on the same object, so records from one test
    // never reach the next.
    void init() {
        prompts.infos.clear();
        prompts.errors.clear();
        devices.previews.clear();
    }

    void monthWindowsOpenOnAYearAgoOnwardsLatestFirst_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("queryCaption");
        QTest::newRow("INSS") << u"FAIXASINSS"_s << u"Consulta de Faixa do INSS"_s
                              << u"Apresentar Faixas"_s;
        QTest::newRow("IR") << u"FAIXASIR"_s << u"Consulta de Faixa do Imposto de Renda"_s
                            << u"Apresentar Faixas"_s;
        QTest::newRow("salário mínimo")
            << u"VALORES"_s << u"Consulta de Salário Mínimo"_s << u"Apresentar índices"_s;
    }
    void monthWindowsOpenOnAYearAgoOnwardsLatestFirst() {
        QFETCH(QString, table);
        QFETCH(QString, caption);
        QFETCH(QString, queryCaption);
        const auto window = openMonthWindow(table);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->queryButton->text(), queryCaption);
        // isVisibleTo is judged against the window itself, so it works on a window that has never
        // been shown.
        QVERIFY(!window->buttonBar->isVisibleTo(window.get()));
        // The start defaults to June 2004 from the fixed clock, and the end is left empty.
        QCOMPARE(window->initialMonth()->currentText(), u"6"_s);
        QCOMPARE(window->initialYear()->text(), u"2004"_s);
        QVERIFY(window->finalMonth()->currentText().isEmpty());
        QVERIFY(window->finalYear()->text().isEmpty());

        // An empty end shows every later month.
        const int latest =
            program.database().scalar(u"SELECT max(Ano * 12 + Mes) FROM %1"_s.arg(table)).toInt();
        const auto& rows = window->shownRows();
        QCOMPARE(static_cast<int>(rows.size()), latest - (2004 * 12 + 6) + 1);
        // Rows are latest first, so the front holds the table's latest month and the back holds
        // June 2004.
        QCOMPARE(rows.front().integer(u"Ano") * 12 + rows.front().integer(u"Mes"), latest);
        QCOMPARE(rows.back().integer(u"Ano"), 2004);
        QCOMPARE(rows.back().integer(u"Mes"), 6);
        QVERIFY(window->printButton->isEnabled());
        QVERIFY(prompts.infos.isEmpty() && prompts.errors.isEmpty());
    }

    // Each table has its own headings and March 2005 row; the minimum wage grid puts month before
    // year.
    void gridsShowTheirColumnsAndFormats_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("march");
        QTest::newRow("INSS") << u"FAIXASINSS"_s
                              << QStringList{u"Ano"_s,      u"Mes"_s, u"Limite 1"_s, u"% 1"_s,
                                             u"Limite 2"_s, u"% 2"_s, u"Limite 3"_s, u"% 3"_s,
                                             u"Limite 4"_s, u"% 4"_s, u"Limite 5"_s, u"% 5"_s}
                              // Amounts with two decimals and grouping, percentages with two.
                              << QStringList{u"2005"_s,     u"3"_s,     u"752,62"_s,   u"7,65"_s,
                                             u"780,00"_s,   u"8,65"_s,  u"1.254,36"_s, u"9,00"_s,
                                             u"2.508,72"_s, u"11,00"_s, u"0,00"_s,     u"0,00"_s};
        QTest::newRow("IR") << u"FAIXASIR"_s
                            << QStringList{u"Ano"_s,      u"Mes"_s,          u"Limite Mínimo"_s,
                                           u"Limite 1"_s, u"% 1"_s,          u"Dedução 1"_s,
                                           u"Limite 2"_s, u"% 2"_s,          u"Dedução 2"_s,
                                           u"Limite 3"_s, u"% 3"_s,          u"Dedução 3"_s,
                                           u"% Máximo"_s, u"Dedução Máx."_s, u"Dedução da Base"_s}
                            << QStringList{u"2005"_s,  u"3"_s,      u"1.164,00"_s, u"2.326,00"_s,
                                           u"15,00"_s, u"174,60"_s, u"0,00"_s,     u"0,00"_s,
                                           u"0,00"_s,  u"0,00"_s,   u"0,00"_s,     u"0,00"_s,
                                           u"27,50"_s, u"465,35"_s, u"0,00"_s};
        QTest::newRow("salário mínimo")
            << u"VALORES"_s << QStringList{u"Mês"_s, u"Ano"_s, u"Salário Mínimo"_s}
            << QStringList{u"3"_s, u"2005"_s, u"260,00"_s};
    }
    void gridsShowTheirColumnsAndFormats() {
        QFETCH(QString, table);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, march);
        const auto window = openMonthWindow(table);
        // January to March 2005 gives three rows, latest first, so row 0 is March.
        TypeRange(*window, u"1"_s, u"2005"_s, u"3"_s, u"2005"_s);
        window->queryButton->click();
        QCOMPARE(Headings(*window->grid), headings);
        QCOMPARE(window->grid->model()->rowCount(), 3);
        QCOMPARE(GridRow(*window->grid, 0), march);
    }

    // The five monthly series side by side; a month a series does not have yet shows nothing.
    void theMonthlySeriesWindowShowsEverySeriesOfAMonth() {
        MonthlySeriesWindow window(context, devices, clock);
        QCOMPARE(window.windowTitle(), u"Consulta de Séries Mensais"_s);
        // October and November 2026 are queried: row 0 is November, where only Taxa Legal has a
        // value, and row 1 is October with all five.
        TypeRange(window, u"10"_s, u"2026"_s, u"11"_s, u"2026"_s);
        window.queryButton->click();
        QCOMPARE(Headings(*window.grid),
                 (QStringList{u"Mês"_s, u"Ano"_s, u"IPCA-E %"_s, u"IPCA %"_s, u"SELIC %"_s,
                              u"TR %"_s, u"Taxa Legal %"_s}));
        QCOMPARE(window.grid->model()->rowCount(), 2);
        QCOMPARE(GridRow(*window.grid, 0), (QStringList{u"11"_s, u"2026"_s, QString(), QString(),
                                                        QString(), QString(), u"0,7476"_s}));
        QCOMPARE(GridRow(*window.grid, 1), (QStringList{u"10"_s, u"2026"_s, u"0,32"_s, u"0,14"_s,
                                                        u"1,07"_s, u"0,1616"_s, u"0,37902"_s}));
        QVERIFY(prompts.infos.isEmpty() && prompts.errors.isEmpty());
    }

    void aFinalMonthBeforeTheInitialIsRefused() {
        const auto window = openMonthWindow(u"FAIXASINSS"_s);
        // The window is shown and active so the focus move after the refusal can be checked.
        QVERIFY(ShowActive(*window));
        // The rows loaded on open are kept so the test can show that the refused query leaves them
        // alone.
        const size_t shown = window->shownRows().size();
        TypeRange(*window, u"6"_s, u"2004"_s, u"5"_s, u"2004"_s);
        // Focus starts elsewhere, so its move to the initial month proves the refusal set it.
        window->finalYear()->setFocus();
        window->queryButton->click();
        QCOMPARE(prompts.infos, QStringList{kMonthMessage});
        QVERIFY(window->initialMonth()->hasFocus());
        QCOMPARE(window->shownRows().size(), shown);
    }

    void yearEditsExpandShortYearsAndMoveOn() {
        const auto window = openMonthWindow(u"FAIXASINSS"_s);
        QVERIFY(ShowActive(*window));
        const struct {
            const char* typed;
            const char16_t* expanded;
        } years[] = {{"4", u"2004"}, {"98", u"1998"}, {"5", u"2005"}, {"6", u"1906"}};
        for (const auto& year : years) {
            window->initialYear()->clear();
            window->initialYear()->setFocus();
            QTest::keyClicks(window->initialYear(), QString::fromLatin1(year.typed));
            QTest::keyClick(window->initialYear(), Qt::Key_Tab);
            QCOMPARE(window->initialYear()->text(), QString::fromUtf16(year.expanded));
        }
        // Letters are not taken.
        window->initialYear()->clear();
        window->initialYear()->setFocus();
        QTest::keyClicks(window->initialYear(), u"2x0"_s);
        QCOMPARE(window->initialYear()->text(), u"20"_s);

        // The fourth digit moves on: to the final month, and from the final year to the query.
        window->initialYear()->clear();
        // Focus is still on the initial year from above, so these keys land there and the fourth
        // digit moves on.
        QTest::keyClicks(window->initialYear(), u"2004"_s);
        QVERIFY(window->finalMonth()->hasFocus());
        window->finalYear()->setFocus();
        QTest::keyClicks(window->finalYear(), u"2005"_s);
        QVERIFY(window->queryButton->hasFocus());
        QCOMPARE(window->finalYear()->text(), u"2005"_s);
    }

    void tabbingThroughAnEmptyFinalYearEndsTheRangeIn1999() {
        const auto window = openMonthWindow(u"FAIXASINSS"_s);
        QVERIFY(ShowActive(*window));
        window->finalYear()->setFocus();
        // Tabbing out of the empty final year fills in 2000, the expansion of a zero year; that
        // ends the range before June 2004, so the query is refused.
        QTest::keyClick(window->finalYear(), Qt::Key_Tab);
        QCOMPARE(window->finalYear()->text(), u"2000"_s);
        window->queryButton->click();
        QCOMPARE(prompts.infos, QStringList{kMonthMessage});
    }

    void imprimirNeedsRowsAndPreviewsThoseShown() {
        const auto window = openMonthWindow(u"FAIXASINSS"_s);
        // No rows exist for 1900, so print is disabled after the query.
        TypeRange(*window, u"1"_s, u"1900"_s, u"12"_s, u"1900"_s);
        window->queryButton->click();
        QVERIFY(window->shownRows().empty());
        QVERIFY(!window->printButton->isEnabled());

        TypeRange(*window, u"1"_s, u"2005"_s, u"3"_s, u"2005"_s);
        window->queryButton->click();
        QVERIFY(window->printButton->isEnabled());
        // The preview gets one report whose body mirrors the three grid rows, latest first, with
        // each month written as mm/yyyy.
        window->printButton->click();
        QCOMPARE(devices.previews.size(), size_t(1));
        const ReportSection& section = devices.previews.front().sections.front();
        QCOMPARE(section.title, u"Faixas de INSS"_s);
        QCOMPARE(section.body.size(), size_t(3));
        QCOMPARE(section.body.front().cells.front().text, u"03/2005"_s);
        QCOMPARE(section.body.back().cells.front().text, u"01/2005"_s);
    }

    void indexWindowOpensOnTheLastTwelveIndexDays() {
        IndicesWindow window(context, devices, clock);
        QCOMPARE(window.windowTitle(), u"Consulta de Índices"_s);
        QCOMPARE(window.queryButton->text(), u"Apresentar índices"_s);
        QCOMPARE(Headings(*window.grid), (QStringList{u"Data"_s, u"Índice"_s}));
        // The latest index day up to today + 60 days is 09/08/2005.
        QCOMPARE(window.startDateEdit->date(), QDate(2005, 7, 29));
        QVERIFY(window.endDateEdit->date().isNull());
        QCOMPARE(window.grid->model()->rowCount(), 12);
        QCOMPARE(GridRow(*window.grid, 0), (QStringList{u"09/08/2005"_s, u"0,7990674984197"_s}));
        QCOMPARE(GridRow(*window.grid, 11).front(), u"29/07/2005"_s);

        // Print works at once because the window opens with rows.
        window.printButton->click();
        QCOMPARE(devices.previews.size(), size_t(1));
        const ReportSection& section = devices.previews.front().sections.front();
        QCOMPARE(section.title, u"Índices Diários"_s);
        QCOMPARE(section.body.size(), size_t(12));
        QCOMPARE(section.body.front().cells[1].text, u"0,7990674984197"_s);
    }

    void indexPeriodChecks() {
        IndicesWindow window(context, devices, clock);
        QVERIFY(ShowActive(window));
        // An end of 1 July lies before the 29 July start, so the query is refused and the grid
        // keeps its twelve rows.
        window.endDateEdit->setDate(QDate(2005, 7, 1));
        window.queryButton->click();
        QCOMPARE(prompts.infos, QStringList{kPeriodMessage});
        // The start field wraps a date edit, and focus goes to that inner edit.
        QVERIFY(window.startDateEdit->dateEdit()->hasFocus());
        QCOMPARE(window.grid->model()->rowCount(), 12);

        // A start after today + 60 days with no end shows just that day.
        prompts.infos.clear();
        window.startDateEdit->setDate(QDate(2005, 9, 1));
        window.endDateEdit->setDate(QDate());
        window.queryButton->click();
        QVERIFY(prompts.infos.isEmpty());
        QCOMPARE(window.grid->model()->rowCount(), 1);
        QCOMPARE(GridRow(*window.grid, 0).front(), u"01/09/2005"_s);

        // 1 to 3 June gives three rows, latest first, so row 2 is 1 June.
        window.startDateEdit->setDate(QDate(2005, 6, 1));
        window.endDateEdit->setDate(QDate(2005, 6, 3));
        window.queryButton->click();
        QCOMPARE(window.grid->model()->rowCount(), 3);
        QCOMPARE(GridRow(*window.grid, 2), (QStringList{u"01/06/2005"_s, u"0,7946368362691"_s}));

        // "Início" takes typing at once; an impossible date is refused with its message.
        window.startDateEdit->setFocus();
        // Selecting all makes the typed digits replace the whole date.
        window.startDateEdit->dateEdit()->selectAll();
        // The digits are typed without separators. 30 February does not exist, so the query shows
        // the error quoting the text as typed and keeps the earlier rows.
        QTest::keyClicks(window.startDateEdit->dateEdit(), u"30022005"_s);
        window.queryButton->click();
        QCOMPARE(
            prompts.errors,
            QStringList{u"\"30022005\" não é uma data válida. Informe a data como dd/mm/aaaa."_s});
        QVERIFY(window.startDateEdit->dateEdit()->hasFocus());
        QCOMPARE(window.grid->model()->rowCount(), 3);
    }
};

} // namespace quorra

// Supplies the main function that creates the QApplication and runs each private slot, with init()
// before each one.
QTEST_MAIN(quorra::ConsultationWindowsTest)
#include "ConsultationWindowsTest.moc"
