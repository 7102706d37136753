#include "core/entry/CaseRowsModel.h"
#include "ui/items/HazardPremiumDialog.h"
#include "ui/items/ReflexesDialog.h"
#include "ui/items/TestDialogs.h"
#include "ui/items/UnhealthyPremiumDialog.h"
#include "ui/items/WeeklyRestDialog.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/MonthComboBox.h"
#include "ui/widgets/PeriodEditor.h"
#include "ui/widgets/YearEdit.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace quorra::test {

class PremiumDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void unhealthyWorkStartsOnTheMinimumWageOverTheContract();
    void hazardStartsAtThirtyPercent();
    void aPeriodBeforeTheContractIsRefusedOnTheInitialMonth();
    void weeklyRestStartsWithItsReflexesTicked();
    void weeklyRestChoosesTheCalendarAndKeepsTheLocalHolidays();
    void anEarlierWeeklyRestRowShowsOneSixth();
};

void PremiumDialogsTest::unhealthyWorkStartsOnTheMinimumWageOverTheContract() {
    Harness harness;
    const auto stored = [&] {
        return harness.fixture.stored("TAB_INSALUBRIDADE",
                                      {"MES_INICIAL", "ANO_INICIAL", "MES_FINAL", "ANO_FINAL",
                                       "GRAU", "BASE_CALCULO", "IND_APENAS_REFLEXO"});
    };
    const QStringList defaults = {QStringLiteral(
        "MES_INICIAL=3 ANO_INICIAL=2018 MES_FINAL=12 ANO_FINAL=2019 GRAU=1 BASE_CALCULO=M "
        "IND_APENAS_REFLEXO=N")};
    {
        UnhealthyPremiumDialog dialog(harness.context);
        QVERIFY(OpenAndShow(dialog));
        QCOMPARE(stored(), defaults); // stored at once
        QVERIFY(dialog.gradeGroup->button(QStringLiteral("1"))->isChecked());
        QVERIFY(dialog.calculationBaseGroup->button(QStringLiteral("M"))->isChecked());
        QTRY_VERIFY(dialog.gradeGroup->isAncestorOf(QApplication::focusWidget()));
        dialog.gradeGroup->button(QStringLiteral("4"))->click();
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    }
    QCOMPARE(stored(), defaults);
    UnhealthyPremiumDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    dialog.gradeGroup->button(QStringLiteral("4"))->click();
    dialog.calculationBaseGroup->button(QStringLiteral("F"))->click();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(stored(), QStringList{QStringLiteral(
                           "MES_INICIAL=3 ANO_INICIAL=2018 MES_FINAL=12 ANO_FINAL=2019 GRAU=4 "
                           "BASE_CALCULO=F IND_APENAS_REFLEXO=N")});
}

void PremiumDialogsTest::hazardStartsAtThirtyPercent() {
    Harness harness;
    HazardPremiumDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(dialog.percentEdit->text(), QStringLiteral("30,00"));
    QTRY_COMPARE(QApplication::focusWidget(), dialog.percentEdit);
    dialog.percentEdit->selectAll();
    QTest::keyClicks(dialog.percentEdit, QStringLiteral("25,5"));
    // A complete final year moves on to the reflexes button.
    YearEdit* finalYear = dialog.period->finalYear();
    finalYear->setFocus();
    finalYear->selectAll();
    QTest::keyClicks(finalYear, QStringLiteral("09"));
    QTest::keyClick(finalYear, Qt::Key_Tab);
    QCOMPARE(finalYear->text(), QStringLiteral("2009"));
    finalYear->selectAll();
    QTest::keyClicks(finalYear, QStringLiteral("2019"));
    QCOMPARE(QApplication::focusWidget(), dialog.reflexesButton);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(harness.fixture.stored("TAB_PERICULOSIDADE", {"PERCENTUAL", "ANO_FINAL"}),
             QStringList{QStringLiteral("PERCENTUAL=25,5 ANO_FINAL=2019")});
}

void PremiumDialogsTest::aPeriodBeforeTheContractIsRefusedOnTheInitialMonth() {
    Harness harness;
    UnhealthyPremiumDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    dialog.period->initialMonth()->setMonth(QStringLiteral("2"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(
        harness.prompts.infos,
        QStringList{QStringLiteral("Mês/Ano Inicial deve ser maior ou igual ao Início do Pacto.")});
    QCOMPARE(QApplication::focusWidget(), dialog.period->initialMonth());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.rows().state(), RowState::Edit);
}

void PremiumDialogsTest::weeklyRestStartsWithItsReflexesTicked() {
    Harness harness({"CALCULA_13_SALARIO"});
    WeeklyRestDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    for (DataCheckBox* reflex : {dialog.overtimeBox, dialog.nightPremiumBox,
                                 dialog.unhealthyPremiumBox, dialog.hazardPremiumBox})
        QVERIFY(reflex->isChecked() && reflex->isVisible());
    for (DataCheckBox* base :
         {dialog.fixedSalaryBox, dialog.salaryDifferenceBox, dialog.variableSalaryBox})
        QVERIFY(!base->isChecked());
    QVERIFY(!dialog.salaryBox->isVisible() && !dialog.thirteenthSalaryBox->isVisible());
    QString caption;
    WhenShown<ReflexesDialog>([&caption](ReflexesDialog& reflexes) {
        caption = reflexes.windowTitle();
        QTest::mouseClick(reflexes.cancelButton, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.reflexesButton, Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("Reflexos - Descanso Semanal Remunerado"));
    dialog.fixedSalaryBox->click();
    dialog.hazardPremiumBox->click();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.fixture.stored("TAB_RSR", {"SOBRE_SALARIO_FIXO", "SOBRE_PERICULOSIDADE",
                                                "SOBRE_HORA_EXTRA", "IND_APENAS_REFLEXO"}),
             QStringList{QStringLiteral("SOBRE_SALARIO_FIXO=S SOBRE_PERICULOSIDADE=N "
                                        "SOBRE_HORA_EXTRA=S IND_APENAS_REFLEXO=N")});
}

void PremiumDialogsTest::weeklyRestChoosesTheCalendarAndKeepsTheLocalHolidays() {
    Harness harness;
    WeeklyRestDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(dialog.methodGroup->value(), QStringLiteral("C"));
    QCOMPARE(dialog.methodGroup->button(QStringLiteral("C"))->text(),
             QStringLiteral("Pelo calendário do mês"));
    QCOMPARE(dialog.methodGroup->button(QStringLiteral("S"))->text(),
             QStringLiteral("1/6 (como antes)"));
    // Typed without slashes, in any order, once each; then one removed.
    for (const char* typed : {"13062024", "20/1/24", "13/06/2024", "02/07/2024"}) {
        dialog.holidayEdit->setFocus();
        QTest::keyClicks(dialog.holidayEdit, QString::fromLatin1(typed));
        QTest::mouseClick(dialog.addHolidayButton, Qt::LeftButton);
    }
    QCOMPARE(dialog.holidayList->count(), 3);
    dialog.holidayList->setCurrentRow(2);
    QTest::mouseClick(dialog.removeHolidayButton, Qt::LeftButton);
    // No date, or no line chosen: a message, nothing changed.
    QTest::mouseClick(dialog.addHolidayButton, Qt::LeftButton);
    dialog.holidayList->setCurrentRow(-1);
    QTest::mouseClick(dialog.removeHolidayButton, Qt::LeftButton);
    QCOMPARE(harness.prompts.errors,
             (QStringList{QStringLiteral("Informe a data do feriado (dd/mm/aaaa)."),
                          QStringLiteral("Selecione na lista o feriado a excluir.")}));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.fixture.stored("TAB_RSR", {"TIPO_CALCULO", "FERIADOS_LOCAIS"}),
             QStringList{QStringLiteral("TIPO_CALCULO=C FERIADOS_LOCAIS=20/01/2024;13/06/2024")});
}

void PremiumDialogsTest::anEarlierWeeklyRestRowShowsOneSixth() {
    Harness harness;
    harness.fixture.database().execute(
        QStringLiteral("INSERT INTO TAB_RSR (PROCESSO_ID, SOBRE_HORA_EXTRA) VALUES (42, 'S')"));
    WeeklyRestDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(dialog.methodGroup->value(), QStringLiteral("S"));
    QVERIFY(!dialog.holidayList->parentWidget()->isEnabled());
    dialog.methodGroup->button(QStringLiteral("C"))->click();
    QVERIFY(dialog.holidayList->parentWidget()->isEnabled());
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    QCOMPARE(harness.fixture.stored("TAB_RSR", {"TIPO_CALCULO"}),
             QStringList{QStringLiteral("TIPO_CALCULO=")});
}

} // namespace quorra::test

QTEST_MAIN(quorra::test::PremiumDialogsTest)
#include "PremiumDialogsTest.moc"
