#include "ui/items/ReflexesDialog.h"

#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/items/TestDialogs.h"
#include "ui/widgets/DataCheckBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace quorra::test {

namespace {

constexpr qint64 kCase = CaseFixture::kCase;

void InsertTargetRows(Harness& harness) {
    harness.fixture.insert("TAB_AVISO_PREVIO", {{"SOBRE_RSR", "N"}, {"SOBRE_NOTURNO", "S"}});
    for (const char* year : {"2018", "2019"})
        harness.fixture.insert("TAB_13_SALARIO", {{"ANO", year}, {"SOBRE_RSR", "S"}});
    harness.fixture.insert("TAB_FERIAS", {{"PERIODO_INICIAL", "15/03/2018"}, {"SOBRE_RSR", "S"}});
}

QStringList RestFlags(Harness& harness) {
    return harness.fixture.stored("TAB_AVISO_PREVIO", {"SOBRE_RSR", "SOBRE_NOTURNO"}) +
           harness.fixture.stored("TAB_13_SALARIO", {"SOBRE_RSR"}) +
           harness.fixture.stored("TAB_FERIAS", {"SOBRE_RSR"});
}

} // namespace

class ReflexesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void boxesFollowTheCaseAndOkStoresThemWithTheOption();
    void cancelStoresNothing();
    void onGridItemsTheOptionReachesEveryRow();
    void anItemWithoutReflexesIsRefusedBeforeShowing();
};

void ReflexesDialogTest::boxesFollowTheCaseAndOkStoresThemWithTheOption() {
    Harness harness({"CALCULA_AVISO_PREVIO", "CALCULA_13_SALARIO", "CALCULA_RSR"});
    InsertTargetRows(harness);
    SingleRowItemDialog rest(harness.context, CalculationItem::WeeklyRest);
    QVERIFY(rest.openForCase(kCase));
    QString caption;
    WhenShown<ReflexesDialog>([&](ReflexesDialog& dialog) {
        caption = dialog.windowTitle();
        QVERIFY(dialog.noticeBox->isEnabled() && !dialog.noticeBox->isChecked());
        QVERIFY(dialog.thirteenthSalaryBox->isEnabled() && dialog.thirteenthSalaryBox->isChecked());
        QVERIFY(!dialog.vacationBox->isEnabled() && !dialog.vacationBox->isChecked());
        QVERIFY(!dialog.onlyReflexesBox->isChecked());
        dialog.noticeBox->click();
        dialog.thirteenthSalaryBox->click();
        dialog.onlyReflexesBox->click();
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    QVERIFY(ShowReflexes(rest, QStringLiteral("RSR")));
    QCOMPARE(caption, QStringLiteral("Reflexos - Descanso Semanal Remunerado"));
    QCOMPARE(
        RestFlags(harness),
        QStringList({QStringLiteral("SOBRE_RSR=S SOBRE_NOTURNO=S"), QStringLiteral("SOBRE_RSR=N"),
                     QStringLiteral("SOBRE_RSR=N"), QStringLiteral("SOBRE_RSR=S")}));
    // The single row takes the option at once.
    QCOMPARE(rest.rows().state(), RowState::Browse);
    QCOMPARE(harness.fixture.stored("TAB_RSR", {"IND_APENAS_REFLEXO"}),
             QStringList{QStringLiteral("IND_APENAS_REFLEXO=S")});
}

void ReflexesDialogTest::cancelStoresNothing() {
    Harness harness({"CALCULA_AVISO_PREVIO", "CALCULA_13_SALARIO", "CALCULA_FERIAS"});
    InsertTargetRows(harness);
    const QStringList before = RestFlags(harness);
    SingleRowItemDialog rest(harness.context, CalculationItem::WeeklyRest);
    QVERIFY(rest.openForCase(kCase));
    WhenShown<ReflexesDialog>([](ReflexesDialog& dialog) {
        dialog.noticeBox->click();
        dialog.vacationBox->click();
        dialog.onlyReflexesBox->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(!ShowReflexes(rest, QStringLiteral("RSR")));
    QCOMPARE(RestFlags(harness), before);
    QCOMPARE(rest.rows().state(), RowState::Browse);
    QCOMPARE(rest.rows().current().text(u"IND_APENAS_REFLEXO"), QStringLiteral("N"));
}

void ReflexesDialogTest::onGridItemsTheOptionReachesEveryRow() {
    Harness harness; // the case calculates none of notice, 13th salary and vacation
    for (const char* month : {"3", "9"}) {
        harness.fixture.insert("TAB_HORAS_EXTRAS", {{"SEQUENCIAL", "1"},
                                                    {"ANO_INICIAL", "2018"},
                                                    {"MES_INICIAL", month},
                                                    {"IND_APENAS_REFLEXO", "N"}});
    }
    GridItemDialog overtime(harness.context, CaseTable(u"TAB_HORAS_EXTRAS"));
    QVERIFY(overtime.openForCase(kCase));
    WhenShown<ReflexesDialog>([](ReflexesDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Reflexos - Horas Extras"));
        for (QCheckBox* box : {dialog.noticeBox, dialog.thirteenthSalaryBox, dialog.vacationBox})
            QVERIFY(!box->isEnabled() && !box->isChecked());
        dialog.onlyReflexesBox->click();
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    QVERIFY(ShowReflexes(overtime, QStringLiteral("HORA_EXTRA")));
    QCOMPARE(harness.fixture.stored("TAB_HORAS_EXTRAS", {"IND_APENAS_REFLEXO"}),
             QStringList(
                 {QStringLiteral("IND_APENAS_REFLEXO=S"), QStringLiteral("IND_APENAS_REFLEXO=S")}));
    QCOMPARE(overtime.rows().state(), RowState::Browse);
    QCOMPARE(overtime.rows().current().text(u"IND_APENAS_REFLEXO"), QStringLiteral("S"));
    QVERIFY(harness.fixture.stored("TAB_AVISO_PREVIO", {"SOBRE_HORA_EXTRA"}).isEmpty());
}

void ReflexesDialogTest::anItemWithoutReflexesIsRefusedBeforeShowing() {
    Harness harness;
    SingleRowItemDialog rest(harness.context, CalculationItem::WeeklyRest);
    QVERIFY(rest.openForCase(kCase));
    QVERIFY(!ShowReflexes(rest, QStringLiteral("FGTS")));
    QCOMPARE(harness.prompts.errors,
             QStringList{QStringLiteral("Tipo deve ser Hora_Extra ou Noturno ou Insalubridade ou "
                                        "Periculosidade ou RSR.")});
}

} // namespace quorra::test

QTEST_MAIN(quorra::test::ReflexesDialogTest)
#include "ReflexesDialogTest.moc"
