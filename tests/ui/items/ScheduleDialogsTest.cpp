/*
 * Drives the overtime and night-work dialogs through a test Harness. Its fixture holds the stored
 * table rows and its prompts record every info, error and question shown. Each test builds a
 * Harness, opens a dialog with OpenAndShow, acts on the widgets, then checks both the widgets and
 * the rows the fixture stored. Dialogs opened from another dialog are modal, so their actions are
 * registered beforehand with WhenShown and run once that dialog appears. The schedule calculators
 * turn a week of entry and exit times into weekly and monthly totals. The parent dialogs copy
 * those averages, the hour-value parameters and the paid hours into their rows.
 */
#include "core/entry/CaseRowsModel.h"
#include "ui/items/NightHourValueDialog.h"
#include "ui/items/NightPremiumDialog.h"
#include "ui/items/NightScheduleDialog.h"
#include "ui/items/OvertimeDialog.h"
#include "ui/items/OvertimeHourValueDialog.h"
#include "ui/items/OvertimeScheduleDialog.h"
#include "ui/items/PaidOvertimeDialog.h"
#include "ui/items/TestDialogs.h"
#include "ui/widgets/ItemGrid.h"
#include "ui/widgets/RecordNavigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace quorra::test {

namespace {

// Reads every stored schedule row of TAB_JT_EXTRA as one string of NAME=value pairs for the listed
// columns, in the listed order and joined by spaces, as the expected strings below show. Its size
// is the number of stored schedule rows.
QStringList OvertimeWeek(Harness& harness) {
    return harness.fixture.stored("TAB_JT_EXTRA",
                                  {"ENTRADA", "SAIDA", "INTERVALO", "ENTRADA_NOTURNO",
                                   "SAIDA_NOTURNO", "IND_REDUCAO_HORA", "TIPO_APURACAO",
                                   "JORNADA_EXTRA", "TETO_JORNADA_EXTRA"});
}

// Every result box array holds the seven weekdays at indexes 0 to 6, then the weekly total at 7.
// The text is trimmed so padding around the hours does not matter.
QString Week(const ScheduleCalculator::ResultBoxes& boxes) {
    return boxes[7]->text().trimmed();
}

// The monthly figure at index 8, compared exactly as shown, with a comma decimal such as 188,58.
QString Month(const ScheduleCalculator::ResultBoxes& boxes) {
    return boxes[8]->text();
}

// The night 22:00 to 05:00 without the reduced hour.
void TypeNight(ScheduleCalculator& calculator) {
    // The start is typed without the colon and the end with it, so both accepted forms are used.
    calculator.nightStartEdit->setText(QStringLiteral("2200"));
    calculator.nightEndEdit->setText(QStringLiteral("05:00"));
    calculator.reducedNightHourBox->setChecked(false);
}

// Joins the stored overtime rows with '|', so an empty string means no row was stored and several
// rows would appear in one string.
QString Overtime(Harness& harness) {
    return harness.fixture
        .stored("TAB_HORAS_EXTRAS",
                {"SEQUENCIAL", "MES_INICIAL", "ANO_INICIAL", "MES_FINAL", "ANO_FINAL",
                 "NUMERO_MEDIO_DIURNO", "NUMERO_MEDIO_NOTURNO", "IND_DIVISOR_HORA", "PERCENTUAL"})
        .join(QLatin1Char('|'));
}

} // namespace

// QtTest runs each private slot as one test. A slot ending in _data declares columns and rows, and
// the slot of the same name without the suffix runs once per row, reading the values with QFETCH
// or comparing against them with QTEST.
class ScheduleDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void theFortyFourHourWeekGivesTheMonthlyFigures();
    void templatesSetTheirOwnOptions_data();
    void templatesSetTheirOwnOptions();
    void timesAreTypedWithOrWithoutTheColon_data();
    void timesAreTypedWithOrWithoutTheColon();
    void aBreakOfTheWholeShiftAndAWrongNightAreRefused();
    void okStoresTheOptionsOnEveryRow();
    void theNightCalculatorStartsFromTheOvertimeWeek();
    void overtimeOpensOnTheWholeContractAndStoresTheScheduleOptions();
    void aNewRowTakesTheParametersAndNextSequence();
    void theCalculatorCopiesItsAveragesIntoTheRow();
    void theHourValueDialogWritesTheRow_data();
    void theHourValueDialogWritesTheRow();
    void thePaidHoursAreTypedPerMonthOrForAll();
    void hoursTypedForAllMonthsAndNotAppliedAreAskedAbout_data();
    void hoursTypedForAllMonthsAndNotAppliedAreAskedAbout();
    void theLinksOpenFromTheKeyboard_data();
    void theLinksOpenFromTheKeyboard();
    void okWithoutRowsIsACancel();
    void nightAverageMustBePositive_data();
    void nightAverageMustBePositive();
};

void ScheduleDialogsTest::theFortyFourHourWeekGivesTheMonthlyFigures() {
    Harness harness;
    OvertimeScheduleDialog calculator(harness.context);
    QVERIFY(OpenAndShow(calculator));
    // Before anything is computed, the monthly average is zero.
    QCOMPARE(calculator.monthlyDayOvertimeHours(), 0.0L);
    // Template 3 is the 44-hour week and fills two rows. The results show 8:00 on the first day,
    // 4:00 on the sixth and nothing on the seventh: 5 × 8 + 4 = 44 hours.
    QVERIFY(calculator.applyTemplate(3));
    QCOMPARE(calculator.rows().count(), 2);
    TypeNight(calculator);
    // Unchecked here so the later check proves that computing sets it again.
    calculator.copyResultBox->setChecked(false);
    QTest::mouseClick(calculator.computeButton, Qt::LeftButton);
    QCOMPARE(calculator.workedHoursBoxes[0]->text().trimmed(), QStringLiteral("8:00"));
    QCOMPARE(calculator.workedHoursBoxes[5]->text().trimmed(), QStringLiteral("4:00"));
    QCOMPARE(calculator.workedHoursBoxes[6]->text(), QString());
    QCOMPARE(Week(calculator.workedHoursBoxes), QStringLiteral("44:00"));
    // 44 hours times the 4.286 factor used in the night test gives 188.584 hours, shown with a
    // comma and two decimals as 188,58.
    QCOMPARE(Month(calculator.workedHoursBoxes), QStringLiteral("188,58"));
    // The template's weekly threshold of 44 equals the worked week, so no overtime is shown.
    QCOMPARE(Week(calculator.dayOvertimeBoxes), QString());
    QVERIFY(calculator.copyResultBox->isChecked());

    // A weekly threshold of 40 leaves 4 hours over the limit.
    calculator.thresholdEdit->setText(QStringLiteral("40"));
    QTest::mouseClick(calculator.computeButton, Qt::LeftButton);
    QCOMPARE(Week(calculator.dayOvertimeBoxes), QStringLiteral("4:00"));
    // 240 minutes × 4.286 = 1028.64 minutes. The expected 17,15 matches 1029 whole minutes / 60,
    // whereas 4 × 4.286 taken directly in hours would give 17,14.
    QCOMPARE(Month(calculator.dayOvertimeBoxes), QStringLiteral("17,15"));
    QCOMPARE(calculator.dayOvertimeBoxes[0]->text(), QString()); // weekly: no per-day figures
    // The accessor returns the figure the box shows, as a long double, and the night overtime
    // stays zero.
    QCOMPARE(calculator.monthlyDayOvertimeHours(), 17.15L);
    QCOMPARE(calculator.monthlyNightOvertimeHours(), 0.0L);
}

// Each row gives a template index, the row count it should leave, the threshold text it sets and
// whether it selects weekly counting.
void ScheduleDialogsTest::templatesSetTheirOwnOptions_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<bool>("weekly");
    // Daily thresholds are shown as two-digit hours (06, 08), and the weekly one as the week's
    // total (44).
    QTest::newRow("30 hours") << 1 << 1 << "06" << false;
    QTest::newRow("40 hours") << 2 << 1 << "08" << false;
    QTest::newRow("44 hours") << 3 << 2 << "44" << true;
}

void ScheduleDialogsTest::templatesSetTheirOwnOptions() {
    QFETCH(int, index);
    Harness harness;
    // A stored entry of 7:00 that the templates must overwrite: template 1 starts at 13:00, the
    // others at 8:00.
    harness.fixture.insert("TAB_JT_EXTRA", {{"ENTRADA", "700"}, {"SAIDA", "1900"}});
    OvertimeScheduleDialog calculator(harness.context);
    QVERIFY(OpenAndShow(calculator));
    // The opposite type is chosen by hand first; the template's threshold wins.
    (index == 3 ? calculator.dailyButton : calculator.weeklyButton)->click();
    // A ceiling typed beforehand is cleared by applying a template.
    calculator.ceilingEdit->setText(QStringLiteral("10"));
    QVERIFY(calculator.applyTemplate(index));
    QTEST(calculator.rows().count(), "rows");
    QTEST(calculator.thresholdEdit->text(), "threshold");
    QTEST(calculator.weeklyButton->isChecked(), "weekly");
    QCOMPARE(calculator.ceilingEdit->text(), QString());
    QCOMPARE(calculator.rows().row(0).integer(u"ENTRADA"), index == 1 ? 1300 : 800);
    // Indexes outside the templates return false and leave the rows as they were.
    QVERIFY(!calculator.applyTemplate(0));
    QVERIFY(!calculator.applyTemplate(-1));
    QTEST(calculator.rows().count(), "rows");
}

// Each row gives what is typed in the ENTRADA cell, the text stored in the row (hours and minutes
// with no colon and no leading zeros) and what the grid shows. Invalid times store nothing and
// raise one error.
void ScheduleDialogsTest::timesAreTypedWithOrWithoutTheColon_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("with colon") << "22:00"
                                << "2200"
                                << "22:00";
    QTest::newRow("without colon") << "2200"
                                   << "2200"
                                   << "22:00";
    QTest::newRow("short hour") << "8:30"
                                << "830"
                                << "8:30";
    QTest::newRow("whole hours") << "7"
                                 << "700"
                                 << "7:00";
    // Midnight is stored as 0 and shown as 0:00, following the same unpadded rule as 8:30 → 830.
    QTest::newRow("midnight") << "0000"
                              << "0"
                              << "0:00";
    // Hours above 23 and minutes above 59 are both refused.
    QTest::newRow("past midnight") << "25:00"
                                   << ""
                                   << "";
    QTest::newRow("minutes past 59") << "1860"
                                     << ""
                                     << "";
}

void ScheduleDialogsTest::timesAreTypedWithOrWithoutTheColon() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Harness harness;
    OvertimeScheduleDialog calculator(harness.context);
    QVERIFY(OpenAndShow(calculator));
    TypeInCell(calculator.grid, 0, "ENTRADA", typed);
    const Row& row = calculator.rows().current();
    // fileText gives the column's stored form, looked up by its index in the row's table.
    QCOMPARE(row.fileText(row.table().indexOf(u"ENTRADA")), stored);
    QTEST(calculator.grid->model()->data(Cell(calculator.grid, 0, "ENTRADA")).toString(), "shown");
    // QTRY_COMPARE spins the event loop while it waits, so an error posted after the editor closes
    // is still counted.
    QTRY_COMPARE(harness.prompts.errors.size(), stored.isEmpty() ? 1 : 0);
}

void ScheduleDialogsTest::aBreakOfTheWholeShiftAndAWrongNightAreRefused() {
    Harness harness;
    OvertimeScheduleDialog calculator(harness.context);
    QVERIFY(OpenAndShow(calculator));
    TypeNight(calculator);
    TypeInCell(calculator.grid, 0, "ENTRADA", QStringLiteral("08:00"));
    TypeInCell(calculator.grid, 0, "SAIDA", QStringLiteral("18:00"));
    // A 10-hour break in a 10-hour shift (8:00 to 18:00) is refused, since the break must be
    // shorter than the time worked.
    TypeInCell(calculator.grid, 0, "INTERVALO", QStringLiteral("10:00"));
    calculator.grid->postRow();
    // The refusal is an info prompt, the cursor goes back to the break cell, and nothing is
    // stored.
    QTRY_COMPARE(harness.prompts.infos,
                 QStringList{QStringLiteral("Intervalo maior ou igual ao tempo trabalhado!")});
    QCOMPARE(calculator.grid->currentIndex(), Cell(calculator.grid, 0, "INTERVALO"));
    QVERIFY(calculator.grid->hasFocus());
    QCOMPARE(OvertimeWeek(harness).size(), 0);

    // A valid 2-hour break gets the row past its own check, so the next refusal comes from the
    // night start.
    TypeInCell(calculator.grid, 0, "INTERVALO", QStringLiteral("2:00"));
    calculator.nightStartEdit->setText(QStringLiteral("25:00"));
    calculator.grid->postRow();
    // Posting the row also checks the night times and adds one info.
    QTRY_COMPARE(harness.prompts.infos.size(), 2);
    QTest::mouseClick(calculator.okButton, Qt::LeftButton);
    // Both the posting and OK named the night start. OK keeps the dialog open with focus on the
    // field to correct.
    QCOMPARE(harness.prompts.infos.mid(1),
             QStringList({QStringLiteral("Entrada noturna inválida!"),
                          QStringLiteral("Entrada noturna inválida!")}));
    QVERIFY(calculator.nightStartEdit->hasFocus());
    QVERIFY(calculator.isVisible());
    calculator.nightStartEdit->setText(QStringLiteral("22:00"));
    // Minute 60 is out of range, as in the cell test, and the night end is refused the same way.
    calculator.nightEndEdit->setText(QStringLiteral("5:60"));
    QTest::mouseClick(calculator.okButton, Qt::LeftButton);
    QCOMPARE(harness.prompts.infos.last(), QStringLiteral("Saída noturna inválida!"));
    QVERIFY(calculator.nightEndEdit->hasFocus());
}

void ScheduleDialogsTest::okStoresTheOptionsOnEveryRow() {
    Harness harness;
    // Stored options for the night window, the reduced hour, daily counting and an 8-hour
    // threshold. The dialog loads them into its edits on opening.
    harness.fixture.insert("TAB_JT_EXTRA", {{"ENTRADA_NOTURNO", "2200"},
                                            {"SAIDA_NOTURNO", "500"},
                                            {"IND_REDUCAO_HORA", "S"},
                                            {"TIPO_APURACAO", "D"},
                                            {"JORNADA_EXTRA", "8"}});
    OvertimeScheduleDialog calculator(harness.context);
    QVERIFY(OpenAndShow(calculator));
    QCOMPARE(calculator.nightStartEdit->text(), QStringLiteral("22:00"));
    // The stored 500 is shown as 5:00 with no leading zero, while the threshold keeps two digits.
    QCOMPARE(calculator.nightEndEdit->text(), QStringLiteral("5:00"));
    QVERIFY(calculator.reducedNightHourBox->isChecked());
    QVERIFY(calculator.dailyButton->isChecked());
    QCOMPARE(calculator.thresholdEdit->text(), QStringLiteral("08"));
    // Template 2, the 40-hour week, leaves one row: 8:00 to 18:00 with a 2-hour break.
    QVERIFY(calculator.applyTemplate(2));
    calculator.ceilingEdit->setText(QStringLiteral("10"));
    calculator.nightStartEdit->setText(QStringLiteral("2300"));
    QTest::mouseClick(calculator.okButton, Qt::LeftButton);
    QCOMPARE(calculator.result(), int(QDialog::Accepted));
    // OK writes the options typed after the template (ceiling 10, night start 23:00) into the
    // stored row, along with its times.
    QCOMPARE(OvertimeWeek(harness),
             QStringList{QStringLiteral(
                 "ENTRADA=800 SAIDA=1800 INTERVALO=200 ENTRADA_NOTURNO=2300 SAIDA_NOTURNO=500 "
                 "IND_REDUCAO_HORA=S TIPO_APURACAO=D JORNADA_EXTRA=8 TETO_JORNADA_EXTRA=10")});
}

void ScheduleDialogsTest::theNightCalculatorStartsFromTheOvertimeWeek() {
    Harness harness;
    // Two schedule rows stored for the overtime calculator, a morning 8:00–12:00 and a night
    // 22:00–6:00. Both have a 1-hour break and are marked for Monday.
    for (const auto& [start, end] : {std::pair{"800", "1200"}, std::pair{"2200", "600"}})
        harness.fixture.insert("TAB_JT_EXTRA", {{"ENTRADA", start},
                                                {"SAIDA", end},
                                                {"INTERVALO", "100"},
                                                {"IND_SEGUNDA", "S"},
                                                {"ENTRADA_NOTURNO", "2200"},
                                                {"SAIDA_NOTURNO", "500"}});
    NightScheduleDialog calculator(harness.context);
    QVERIFY(OpenAndShow(calculator));
    // The night calculator opens on the overtime rows, keeping their order and times but leaving
    // the break empty.
    QCOMPARE(calculator.rows().count(), 2);
    QCOMPARE(calculator.rows().row(1).integer(u"ENTRADA"), 2200);
    QVERIFY(calculator.rows().row(1).isNull(u"INTERVALO"));
    QCOMPARE(calculator.nightStartEdit->text(), QStringLiteral("22:00"));
    QTest::mouseClick(calculator.computeButton, Qt::LeftButton);
    // Only the second row falls in the 22:00–5:00 window, giving 7:00. The worked total is the 4
    // plus 8 hours of both shifts in full.
    QCOMPARE(Week(calculator.nightHoursBoxes), QStringLiteral("7:00"));
    QCOMPARE(Week(calculator.workedHoursBoxes), QStringLiteral("12:00")); // no break copied
    QCOMPARE(calculator.monthlyNightHours(), 30.0L); // 420 x 4.286 = 1800.12 minutes
}

void ScheduleDialogsTest::overtimeOpensOnTheWholeContractAndStoresTheScheduleOptions() {
    Harness harness;
    // Opened and cancelled twice, to show that each opening stores one schedule-options row while
    // the case has no overtime rows.
    for (int opening = 1; opening <= 2; ++opening) {
        OvertimeDialog dialog(harness.context);
        QVERIFY(OpenAndShow(dialog));
        // With no stored rows, the dialog starts by inserting a new row whose JORNADA cell shows
        // the link to the calculator.
        QCOMPARE(dialog.rows().state(), RowState::Insert);
        QCOMPARE(dialog.grid->model()->data(Cell(dialog.grid, 0, "JORNADA")).toString(),
                 QStringLiteral("Apurar Médias"));
        // OK on the new row with both averages at zero is refused, and the cursor moves to the day
        // average.
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        QCOMPARE(harness.prompts.infos.last(),
                 QStringLiteral("Alguma Média deve ser maior que zero."));
        QCOMPARE(dialog.grid->currentIndex(), Cell(dialog.grid, 0, "NUMERO_MEDIO_DIURNO"));
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        QVERIFY(dialog.hasNoRows() == false); // the unposted row is still there for the opener
        QCOMPARE(Overtime(harness), QString());
        QCOMPARE(OvertimeWeek(harness).size(), opening);
    }
    // The options stored on opening are the defaults: night 22:00 to 5:00, the reduced hour, daily
    // counting with an 8-hour threshold, and no times or ceiling.
    QCOMPARE(OvertimeWeek(harness).first(),
             QStringLiteral("ENTRADA= SAIDA= INTERVALO= ENTRADA_NOTURNO=2200 SAIDA_NOTURNO=500 "
                            "IND_REDUCAO_HORA=S TIPO_APURACAO=D JORNADA_EXTRA=8 "
                            "TETO_JORNADA_EXTRA="));

    OvertimeDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    // A day average alone is enough; the comma is the decimal separator.
    TypeInCell(dialog.grid, 0, "NUMERO_MEDIO_DIURNO", QStringLiteral("10,5"));
    // A final year of 2020 is refused against the dismissal date, while 2019 passes.
    TypeInCell(dialog.grid, 0, "ANO_FINAL", QStringLiteral("2020"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.prompts.infos.last(),
             QStringLiteral("Mês/Ano Final deve ser menor ou igual a data da Dispensa."));
    TypeInCell(dialog.grid, 0, "ANO_FINAL", QStringLiteral("2019"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The row keeps the period it opened with, 3/2018 to 12/2019, plus the default divisor 220 and
    // 50 percent. Only the day average and the final year were typed.
    QCOMPARE(Overtime(harness),
             QStringLiteral("SEQUENCIAL=1 MES_INICIAL=3 ANO_INICIAL=2018 MES_FINAL=12 "
                            "ANO_FINAL=2019 NUMERO_MEDIO_DIURNO=10,5 NUMERO_MEDIO_NOTURNO=0 "
                            "IND_DIVISOR_HORA=220 PERCENTUAL=50"));
    QCOMPARE(OvertimeWeek(harness).size(), 3); // a case with rows stores no further options
}

void ScheduleDialogsTest::aNewRowTakesTheParametersAndNextSequence() {
    Harness harness;
    // One stored row with sequence 3 and parameters that differ from the defaults.
    harness.fixture.insert("TAB_HORAS_EXTRAS", {{"SEQUENCIAL", "3"},
                                                {"MES_INICIAL", "3"},
                                                {"ANO_INICIAL", "2018"},
                                                {"MES_FINAL", "6"},
                                                {"ANO_FINAL", "2018"},
                                                {"NUMERO_MEDIO_DIURNO", "10"},
                                                {"IND_DIVISOR_HORA", "180"},
                                                {"PERCENTUAL", "70"},
                                                {"ACRESCIMO_NOTURNO", "25"},
                                                {"IND_SALARIO_FIXO", "N"}});
    OvertimeDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    // Two new rows, each typed with its own period and a night average.
    for (const char* month : {"7", "8"}) {
        dialog.grid->appendRow();
        TypeInCell(dialog.grid, dialog.rows().currentRow(), "MES_INICIAL",
                   QString::fromLatin1(month));
        TypeInCell(dialog.grid, dialog.rows().currentRow(), "ANO_INICIAL", QStringLiteral("2018"));
        TypeInCell(dialog.grid, dialog.rows().currentRow(), "MES_FINAL", QStringLiteral("9"));
        TypeInCell(dialog.grid, dialog.rows().currentRow(), "ANO_FINAL", QStringLiteral("2018"));
        TypeInCell(dialog.grid, dialog.rows().currentRow(), "NUMERO_MEDIO_NOTURNO",
                   QStringLiteral("2"));
    }
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The new rows copy the divisor, percent, night increase and fixed-salary flag of the stored
    // row. Both take sequence 4, one past the stored 3.
    QCOMPARE(
        harness.fixture.stored("TAB_HORAS_EXTRAS",
                               {"SEQUENCIAL", "MES_INICIAL", "IND_DIVISOR_HORA", "PERCENTUAL",
                                "ACRESCIMO_NOTURNO", "IND_SALARIO_FIXO"}),
        QStringList({QStringLiteral("SEQUENCIAL=3 MES_INICIAL=3 IND_DIVISOR_HORA=180 "
                                    "PERCENTUAL=70 ACRESCIMO_NOTURNO=25 IND_SALARIO_FIXO=N"),
                     QStringLiteral("SEQUENCIAL=4 MES_INICIAL=7 IND_DIVISOR_HORA=180 "
                                    "PERCENTUAL=70 ACRESCIMO_NOTURNO=25 IND_SALARIO_FIXO=N"),
                     QStringLiteral("SEQUENCIAL=4 MES_INICIAL=8 IND_DIVISOR_HORA=180 "
                                    "PERCENTUAL=70 ACRESCIMO_NOTURNO=25 IND_SALARIO_FIXO=N")}));

    // Once every row is gone, a new row starts from the defaults.
    OvertimeDialog again(harness.context);
    QVERIFY(OpenAndShow(again));
    // Every row is removed in the dialog before a fresh one is appended.
    while (!again.rows().isEmpty())
        again.rows().removeCurrent();
    again.grid->appendRow();
    const Row& fresh = again.rows().current();
    // With no row left to copy, the fresh row gets the defaults 220, 50, 20 and S, while its
    // sequence, 5, still follows the highest stored sequence, 4.
    QCOMPARE(fresh.integer(u"IND_DIVISOR_HORA"), 220);
    QCOMPARE(fresh.decimal(u"PERCENTUAL"), 50.0L);
    QCOMPARE(fresh.decimal(u"ACRESCIMO_NOTURNO"), 20.0L);
    QCOMPARE(fresh.text(u"IND_SALARIO_FIXO"), QStringLiteral("S"));
    QCOMPARE(fresh.integer(u"SEQUENCIAL"), 5);
}

void ScheduleDialogsTest::theCalculatorCopiesItsAveragesIntoTheRow() {
    Harness harness;
    OvertimeDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    // WhenShown registers the calculator's actions before the double-click that opens it. They
    // apply the 44-hour template with a weekly threshold of 40, which the first test shows gives
    // 17,15 hours a month.
    WhenShown<OvertimeScheduleDialog>([](OvertimeScheduleDialog& calculator) {
        QVERIFY(calculator.applyTemplate(3));
        TypeNight(calculator);
        calculator.thresholdEdit->setText(QStringLiteral("40"));
        QTest::mouseClick(calculator.computeButton, Qt::LeftButton);
        QTest::mouseClick(calculator.okButton, Qt::LeftButton);
    });
    emit dialog.grid->doubleClicked(Cell(dialog.grid, 0, "JORNADA"));
    // Accepting the calculator posts the row, leaving it in Browse with the copied averages.
    QCOMPARE(dialog.rows().state(), RowState::Browse);
    QCOMPARE(dialog.rows().current().decimal(u"NUMERO_MEDIO_DIURNO"), 17.15L);
    QCOMPARE(dialog.rows().current().decimal(u"NUMERO_MEDIO_NOTURNO"), 0.0L);

    // OK in the calculator without "&Apurar" copies zeros, which the row refuses.
    WhenShown<OvertimeScheduleDialog>([](OvertimeScheduleDialog& calculator) {
        QTest::mouseClick(calculator.okButton, Qt::LeftButton);
    });
    emit dialog.grid->doubleClicked(Cell(dialog.grid, 0, "JORNADA"));
    QCOMPARE(harness.prompts.infos.last(), QStringLiteral("Alguma Média deve ser maior que zero."));
    // This time the row is left in Edit, because the zero averages failed the row's check.
    QCOMPARE(dialog.rows().state(), RowState::Edit);
}

void ScheduleDialogsTest::theHourValueDialogWritesTheRow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("shownAgain");
    // The divisor box takes a listed entry or any number. A typed 180 matches a listed entry and
    // is shown as that entry on reopening, while 200 has no entry and is shown bare.
    QTest::newRow("eight hours") << "220 - (8 Horas Diárias)" << qint64(220)
                                 << "220 - (8 Horas Diárias)";
    QTest::newRow("six hours") << "180 - (6 Horas Diárias)" << qint64(180)
                               << "180 - (6 Horas Diárias)";
    QTest::newRow("any number") << "200" << qint64(200) << "200";
    QTest::newRow("180 typed") << "180" << qint64(180) << "180 - (6 Horas Diárias)";
}

void ScheduleDialogsTest::theHourValueDialogWritesTheRow() {
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    Harness harness;
    OvertimeDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    WhenShown<OvertimeHourValueDialog>([typed](OvertimeHourValueDialog& values) {
        // Focus starts on the first radio button.
        QCOMPARE(values.focusWidget(), values.fixedSalaryBox);
        // Tab follows the form from top to bottom.
        QWidget* const order[] = {values.fixedSalaryBox,    values.salaryDifferenceBox,
                                  values.variableSalaryBox, values.premiumOnlyBox,
                                  values.percentEdit,       values.nightIncreaseEdit,
                                  values.hourDivisorBox,    values.okButton};
        // Each widget is focused and sent Tab, and the next one in the array must take focus,
        // checking all seven steps.
        for (size_t i = 0; i + 1 < std::size(order); ++i) {
            order[i]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(order[i], Qt::Key_Tab);
            QCOMPARE(values.focusWidget(), order[i + 1]);
        }
        // The defaults of a new row: divisor 220, 50 percent, a 20 percent night increase, and
        // fixed salary without premium only.
        QCOMPARE(values.hourDivisorBox->currentText(), QStringLiteral("220 - (8 Horas Diárias)"));
        QCOMPARE(values.percentEdit->text(), QStringLiteral("50"));
        QCOMPARE(values.nightIncreaseEdit->text(), QStringLiteral("20"));
        QVERIFY(values.fixedSalaryBox->isChecked() && !values.premiumOnlyBox->isChecked());
        values.hourDivisorBox->setCurrentText(typed);
        values.percentEdit->setText(QStringLiteral("70,5"));
        // Clicking premium-only stores S in IND_APENAS_ADICIONAL.
        values.premiumOnlyBox->click();
        QTest::mouseClick(values.okButton, Qt::LeftButton);
    });
    emit dialog.grid->doubleClicked(Cell(dialog.grid, 0, "PARAMETROS"));
    const Row& row = dialog.rows().current();
    QCOMPARE(row.integer(u"IND_DIVISOR_HORA"), stored);
    QCOMPARE(row.decimal(u"PERCENTUAL"), 70.5L);
    QCOMPARE(row.text(u"IND_APENAS_ADICIONAL"), QStringLiteral("S"));
    // The row stays in editing, unlike after the calculator, which posts it.
    QVERIFY(dialog.rows().isEditing());

    WhenShown<OvertimeHourValueDialog>([](OvertimeHourValueDialog& values) {
        QTEST(values.hourDivisorBox->currentText(), "shownAgain");
        // A divisor that is neither a listed entry nor a number is refused with an info prompt
        // naming it. The dialog stays open until cancelled, and the row is left unchanged.
        values.hourDivisorBox->setCurrentText(QStringLiteral("horas"));
        QTest::mouseClick(values.okButton, Qt::LeftButton);
        QVERIFY(values.isVisible()); // refused
        QTest::mouseClick(values.cancelButton, Qt::LeftButton);
    });
    emit dialog.grid->doubleClicked(Cell(dialog.grid, 0, "PARAMETROS"));
    QCOMPARE(harness.prompts.infos.last(),
             QStringLiteral("\"horas\" não é um valor válido para Divisor de Horas."));
    QCOMPARE(dialog.rows().current().integer(u"IND_DIVISOR_HORA"), stored);
}

void ScheduleDialogsTest::theLinksOpenFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("opens");
    // Space or Return on the two link columns must open the matching dialog, identified by its
    // window title. Return on any other column opens nothing.
    const QString schedule = QStringLiteral("Jornada de Trabalho - Horas Extras");
    const QString hourValue = QStringLiteral("Apuração de Valor de Hora Extra");
    QTest::newRow("space on the schedule") << int(Qt::Key_Space) << "JORNADA" << schedule;
    QTest::newRow("enter on the schedule") << int(Qt::Key_Return) << "JORNADA" << schedule;
    QTest::newRow("space on the hour value") << int(Qt::Key_Space) << "PARAMETROS" << hourValue;
    QTest::newRow("enter on the hour value") << int(Qt::Key_Return) << "PARAMETROS" << hourValue;
    QTest::newRow("enter on a month") << int(Qt::Key_Return) << "MES_INICIAL" << QString();
}

void ScheduleDialogsTest::theLinksOpenFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(QString, column);
    Harness harness;
    OvertimeDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    dialog.grid->setCurrentIndex(Cell(dialog.grid, 0, column.toLatin1().constData()));
    QString opened;
    bool onTheWeek = false;
    // A zero timer fires inside the modal dialog's event loop. It records the active modal
    // window's title and, for the calculator, whether the grid has focus, then rejects the dialog
    // so keyClick can return.
    QTimer::singleShot(0, &dialog, [&opened, &onTheWeek] {
        QWidget* window = QApplication::activeModalWidget();
        opened = window ? window->windowTitle() : QString();
        if (auto* calculator = qobject_cast<OvertimeScheduleDialog*>(window))
            onTheWeek = calculator->focusWidget() == calculator->grid;
        if (auto* shown = qobject_cast<QDialog*>(window))
            shown->reject();
    });
    QTest::keyClick(dialog.grid, Qt::Key(key));
    QTEST(opened, "opens");
    QCOMPARE(onTheWeek, column == QLatin1String("JORNADA")); // the calculator opens on the week
    if (!opened.isEmpty())
        QVERIFY(dialog.isVisible()); // Enter opened the link and did not press OK
}

void ScheduleDialogsTest::okWithoutRowsIsACancel() {
    Harness harness;
    // One stored night-premium row.
    harness.fixture.insert("TAB_NOTURNO", {{"SEQUENCIAL", "1"},
                                           {"MES_INICIAL", "3"},
                                           {"ANO_INICIAL", "2018"},
                                           {"MES_FINAL", "6"},
                                           {"ANO_FINAL", "2018"},
                                           {"NUMERO_MEDIO", "10"}});
    {
        NightPremiumDialog dialog(harness.context);
        QVERIFY(OpenAndShow(dialog));
        // Cancel after removing the only row leaves the stored row in place.
        dialog.rows().removeCurrent();
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        QVERIFY(dialog.hasNoRows());
    }
    QCOMPARE(harness.fixture.stored("TAB_NOTURNO", {"SEQUENCIAL"}).size(), 1);
    NightPremiumDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    dialog.rows().removeCurrent();
    // OK with no rows is treated as Cancel and returns Rejected, yet the removal is still stored,
    // leaving the table empty.
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.hasNoRows());
    QCOMPARE(harness.fixture.stored("TAB_NOTURNO", {"SEQUENCIAL"}).size(), 0);
}

void ScheduleDialogsTest::nightAverageMustBePositive_data() {
    QTest::addColumn<QString>("average");
    QTest::addColumn<bool>("accepted");
    // Averages must be strictly positive: 0 and -1 are refused, 0,01 is accepted.
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("negative") << "-1" << false;
    QTest::newRow("a hundredth") << "0,01" << true;
}

void ScheduleDialogsTest::nightAverageMustBePositive() {
    QFETCH(QString, average);
    QFETCH(bool, accepted);
    Harness harness;
    NightPremiumDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    // A new night row starts with divisor 220.
    QCOMPARE(dialog.rows().current().integer(u"IND_DIVISOR_HORA"), 220);
    TypeInCell(dialog.grid, 0, "NUMERO_MEDIO", average);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // A refused OK leaves the dialog open, so its result stays at 0, the numeric value of
    // Rejected.
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : 0);
    if (!accepted) {
        QCOMPARE(harness.prompts.infos,
                 QStringList{QStringLiteral("Nro Médio Horas Mês deve ser maior que zero.")});
        QCOMPARE(dialog.grid->currentIndex(), Cell(dialog.grid, 0, "NUMERO_MEDIO"));
    }
    // Opening the night dialog stores the night schedule options with their defaults, 22:00 and
    // the reduced hour, whether or not OK succeeds.
    QCOMPARE(harness.fixture.stored("TAB_JT_NOTURNO", {"ENTRADA_NOTURNO", "IND_REDUCAO_HORA"}),
             QStringList{QStringLiteral("ENTRADA_NOTURNO=2200 IND_REDUCAO_HORA=S")});
}

// The hours paid of the current period: one figure for every month, a refused entry named with
// its month, the choice of deduction, and a month typed in its cell, still open when OK is
// clicked, written into the row.
void ScheduleDialogsTest::thePaidHoursAreTypedPerMonthOrForAll() {
    Harness harness;
    // Paid hours are stored as MM/YYYY=hours pairs separated by semicolons. Here 07/2018 lies
    // outside the 3/2018 to 5/2018 period.
    harness.fixture.insert("TAB_HORAS_EXTRAS", {{"SEQUENCIAL", "1"},
                                                {"MES_INICIAL", "3"},
                                                {"ANO_INICIAL", "2018"},
                                                {"MES_FINAL", "5"},
                                                {"ANO_FINAL", "2018"},
                                                {"NUMERO_MEDIO_DIURNO", "10"},
                                                {"HORAS_PAGAS", "04/2018=3;07/2018=1"}});
    OvertimeDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    WhenShown<PaidOvertimeDialog>([&harness](PaidOvertimeDialog& paid) {
        // The table has one row per month of the period, and column 1 holds the hours, so 04/2018
        // shows its stored 3.
        QCOMPARE(paid.monthsTable->rowCount(), 3);
        QCOMPARE(paid.monthsTable->item(1, 0)->text(), QStringLiteral("04/2018"));
        QCOMPARE(paid.monthsTable->item(1, 1)->text(), QStringLiteral("3"));
        paid.allDayEdit->setText(QStringLiteral("8,5"));
        // Applying the all-months figure overwrites column 1 of every month, including the 3 of
        // 04/2018.
        paid.applyToAllButton->click();
        // Column 2 takes a second number, written after a slash in the stored text. A non-number
        // there is refused with a message naming the month.
        paid.monthsTable->item(0, 2)->setText(QStringLiteral("dez"));
        QTest::mouseClick(paid.okButton, Qt::LeftButton);
        QVERIFY(paid.isVisible());
        QCOMPARE(harness.prompts.infos.last(),
                 QStringLiteral("Horas pagas de 03/2018: \"dez\" não é um número de horas válido "
                                "(até 9999,99)."));
        paid.monthsTable->item(0, 2)->setText(QStringLiteral("1"));
        // Checking month-by-month deduction stores IND_DEDUCAO_MES_A_MES=S.
        paid.monthByMonthBox->click();
        paid.monthsTable->setCurrentCell(2, 1);
        // A cell editor is left open with 12 typed and not committed. OK must still write it,
        // which is why 05/2018 is stored as 12.
        paid.monthsTable->editItem(paid.monthsTable->item(2, 1));
        auto* cell = qobject_cast<QLineEdit*>(
            paid.monthsTable->indexWidget(paid.monthsTable->model()->index(2, 1)));
        QVERIFY(cell != nullptr);
        cell->selectAll();
        QTest::keyClicks(cell, QStringLiteral("12"));
        QTest::mouseClick(paid.okButton, Qt::LeftButton);
    });
    dialog.paidHoursButton->click();
    // The month outside the period was named when the dialog opened, and is not written back.
    QVERIFY(harness.prompts.infos.first().startsWith(
        QStringLiteral("Horas extras pagas: o mês 07/2018 está fora do período")));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // In the stored text, 03/2018 carries both figures as 8,5/1, 04/2018 only 8,5, and 05/2018 the
    // 12 from the open editor; 07/2018 is dropped.
    QCOMPARE(harness.fixture.stored("TAB_HORAS_EXTRAS", {"HORAS_PAGAS", "IND_DEDUCAO_MES_A_MES"}),
             QStringList{QStringLiteral("HORAS_PAGAS=03/2018=8,5/1;04/2018=8,5;05/2018=12 "
                                        "IND_DEDUCAO_MES_A_MES=S")});
}

// Figures typed for every month and never applied: OK asks whether to apply them, and writes
// them into every month only when told so.
void ScheduleDialogsTest::hoursTypedForAllMonthsAndNotAppliedAreAskedAbout_data() {
    // apply is the answer queued for the question. Yes writes 5 for both months of the period
    // 3/2018 to 4/2018; no keeps only the stored 04/2018=3.
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QString>("stored");
    QTest::newRow("applied") << true << "HORAS_PAGAS=03/2018=5;04/2018=5";
    QTest::newRow("left out") << false << "HORAS_PAGAS=04/2018=3";
}

void ScheduleDialogsTest::hoursTypedForAllMonthsAndNotAppliedAreAskedAbout() {
    QFETCH(bool, apply);
    QFETCH(QString, stored);
    Harness harness;
    harness.fixture.insert("TAB_HORAS_EXTRAS", {{"SEQUENCIAL", "1"},
                                                {"MES_INICIAL", "3"},
                                                {"ANO_INICIAL", "2018"},
                                                {"MES_FINAL", "4"},
                                                {"ANO_FINAL", "2018"},
                                                {"NUMERO_MEDIO_DIURNO", "10"},
                                                {"HORAS_PAGAS", "04/2018=3"}});
    // The answer is queued before the dialog opens, ready for the question that OK in the
    // paid-hours dialog asks.
    harness.prompts.answers.push_back(apply);
    OvertimeDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    WhenShown<PaidOvertimeDialog>([](PaidOvertimeDialog& paid) {
        // The all-months figure is typed, but applyToAllButton is never clicked.
        QTest::keyClicks(paid.allDayEdit, QStringLiteral("5"));
        QTest::mouseClick(paid.okButton, Qt::LeftButton);
    });
    dialog.paidHoursButton->click();
    QCOMPARE(harness.prompts.questions,
             QStringList{QStringLiteral(
                 "As horas de \"Mesmo número em todos os meses do período\" não foram "
                 "aplicadas. Aplicá-las a todos os meses antes de confirmar?")});
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.fixture.stored("TAB_HORAS_EXTRAS", {"HORAS_PAGAS"}), QStringList{stored});
}

} // namespace quorra::test

// QTEST_MAIN supplies main, creating the QApplication the widgets need and running every slot. The
// moc include gives the Q_OBJECT class its meta-object code in this file.
QTEST_MAIN(quorra::test::ScheduleDialogsTest)
#include "ScheduleDialogsTest.moc"
