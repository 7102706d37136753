#include "core/entry/CaseRowsModel.h"
#include "core/entry/ItemDefaults.h"
#include "ui/items/NoticeDialog.h"
#include "ui/items/TestDialogs.h"
#include "ui/items/ThirteenthSalaryDialog.h"
#include "ui/items/VacationDialog.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/ItemGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace quorra::test {

namespace {

constexpr qint64 kCase = CaseFixture::kCase;

Row CaseRecord(Harness& harness) {
    return RequireCaseRecord(harness.fixture.database(), kCase);
}

QStringList Thirteenths(Harness& harness) {
    return harness.fixture.stored(
        "TAB_13_SALARIO", {"ANO", "IND_CALCULA", "NUMERO_MESES", "SOBRE_SALARIO_FIXO",
                           "SOBRE_DIFERENCA_SALARIAL", "SOBRE_HORA_EXTRA", "SOBRE_NOTURNO"});
}

QStringList Vacations(Harness& harness) {
    return harness.fixture.stored("TAB_FERIAS",
                                  {"PERIODO_INICIAL", "IND_FERIAS", "IND_DOBRO", "NUMERO_MESES",
                                   "IND_REFERENCIA", "SOBRE_SALARIO_FIXO", "SOBRE_HORA_EXTRA"});
}

// The 13th-salary and vacation rows the generators make for the fixture's contract.
void GenerateAnnualRows(Harness& harness) {
    harness.engine.setContractDates(QDate(2018, 3, 15), QDate(2019, 12, 20));
    harness.engine.createThirteenthDefaults(kCase);
    harness.engine.createVacationDefaults(QDate(2019, 12, 20), QDate(2018, 3, 15), kCase);
}

} // namespace

class AnnualDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void thirteenthOpensOnItsGeneratedYears();
    void thirteenthStoresRowsAndOptionsOnlyOnOk_data();
    void thirteenthStoresRowsAndOptionsOnlyOnOk();
    void thirteenthRefusesZeroTwelfths();
    void aGridBoxTicksWithOneClickOrTheSpaceBar();
    void vacationOpensOnTheLatestPeriod();
    void vacationStoresRowsAndOptionsOnlyOnOk_data();
    void vacationStoresRowsAndOptionsOnlyOnOk();
    void noticeStoresItsDefaultRowAtOnce();
    void noticeRegeneratesTheRowsItProjectsOnto_data();
    void noticeRegeneratesTheRowsItProjectsOnto();
};

void AnnualDialogsTest::thirteenthOpensOnItsGeneratedYears() {
    Harness harness({"CALCULA_HORAS_EXTRAS"});
    ThirteenthSalaryDialog dialog(harness.context);
    bool shown = false;
    OnceShown(dialog, [&] {
        shown = true;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Apuração 13o Salário"));
        QCOMPARE(dialog.rows().count(), 2);
        QCOMPARE(Cell(dialog.grid, 0, "ANO").data().toString(), QStringLiteral("2019"));
        QCOMPARE(Cell(dialog.grid, 1, "NUMERO_MESES").data().toString(), QStringLiteral("10"));
        QCOMPARE(dialog.rows().currentRow(), 0);
        QVERIFY(dialog.boxes.box(u"SOBRE_HORA_EXTRA")->isEnabled());
        for (const char16_t* disabled :
             {u"SOBRE_NOTURNO", u"SOBRE_INSALUBRIDADE", u"SOBRE_PERICULOSIDADE", u"SOBRE_RSR"})
            QVERIFY(!dialog.boxes.box(disabled)->isEnabled());
        QVERIFY(dialog.boxes.box(u"SOBRE_SALARIO_FIXO")->isEnabled());
        QCOMPARE(dialog.boxes.box(u"SOBRE_SALARIO_FIXO")->isChecked(),
                 dialog.rows().row(0).text(u"SOBRE_SALARIO_FIXO") == QLatin1String("S"));
    });
    QVERIFY(!dialog.executeForCase(kCase, CaseRecord(harness)));
    QVERIFY(shown);
    // The generated years stay after Cancel.
    QCOMPARE(Thirteenths(harness).size(), 2);
}

void AnnualDialogsTest::thirteenthStoresRowsAndOptionsOnlyOnOk_data() {
    OkOrCancelRows();
}

void AnnualDialogsTest::thirteenthStoresRowsAndOptionsOnlyOnOk() {
    QFETCH(bool, ok);
    Harness harness;
    GenerateAnnualRows(harness);
    // A disabled reflex box writes back the flag it showed.
    harness.fixture.database().execute(
        QStringLiteral("UPDATE TAB_13_SALARIO SET SOBRE_NOTURNO = 'S'"));
    const QStringList before = Thirteenths(harness);
    ThirteenthSalaryDialog dialog(harness.context);
    OnceShown(dialog, [&] {
        dialog.grid->setFocus();
        QTest::keyClick(dialog.grid, Qt::Key_F10);
        TypeInCell(dialog.grid, 1, "NUMERO_MESES", QStringLiteral("7"));
        dialog.boxes.box(u"SOBRE_SALARIO_FIXO")->setChecked(false);
        dialog.boxes.box(u"SOBRE_DIFERENCA_SALARIAL")->setChecked(true);
        QVERIFY(!dialog.boxes.box(u"SOBRE_NOTURNO")->isEnabled());
        QCOMPARE(Thirteenths(harness), before);
        QTest::mouseClick(ok ? dialog.okButton : dialog.cancelButton, Qt::LeftButton);
    });
    QCOMPARE(dialog.executeForCase(kCase, CaseRecord(harness)), ok);
    QVERIFY(harness.prompts.infos.isEmpty());
    if (!ok) {
        QCOMPARE(Thirteenths(harness), before);
        return;
    }
    const QString options = QStringLiteral("SOBRE_SALARIO_FIXO=N SOBRE_DIFERENCA_SALARIAL=S "
                                           "SOBRE_HORA_EXTRA=N SOBRE_NOTURNO=S");
    QCOMPARE(Thirteenths(harness),
             QStringList({QStringLiteral("ANO=2018 IND_CALCULA=N NUMERO_MESES=7 ") + options,
                          QStringLiteral("ANO=2019 IND_CALCULA=N NUMERO_MESES=12 ") + options}));
}

void AnnualDialogsTest::aGridBoxTicksWithOneClickOrTheSpaceBar() {
    Harness harness;
    GenerateAnnualRows(harness);
    harness.fixture.database().execute(
        QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'N'"));
    ThirteenthSalaryDialog dialog(harness.context);
    OnceShown(dialog, [&] {
        const auto checked = [&](int row) {
            return Cell(dialog.grid, row, "IND_CALCULA").data(Qt::CheckStateRole).toInt() ==
                   Qt::Checked;
        };
        const auto click = [&](int row) {
            const QRect cell = dialog.grid->visualRect(Cell(dialog.grid, row, "IND_CALCULA"));
            QTest::mouseClick(dialog.grid->viewport(), Qt::LeftButton, {}, cell.center());
        };
        QCOMPARE(dialog.rows().currentRow(), 0);
        // A row that is not current: one click ticks it and makes it current.
        click(1);
        QVERIFY(checked(1));
        QCOMPARE(dialog.rows().currentRow(), 1);
        QVERIFY(!checked(0));
        // The space bar unticks it; a click on the other row ticks that one.
        QTest::keyClick(dialog.grid, Qt::Key_Space);
        QVERIFY(!checked(1));
        click(0);
        QVERIFY(checked(0));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    QVERIFY(dialog.executeForCase(kCase, CaseRecord(harness)));
    QCOMPARE(harness.fixture.stored("TAB_13_SALARIO", {"ANO", "IND_CALCULA"}),
             QStringList({QStringLiteral("ANO=2018 IND_CALCULA=N"),
                          QStringLiteral("ANO=2019 IND_CALCULA=S")}));
}

void AnnualDialogsTest::thirteenthRefusesZeroTwelfths() {
    Harness harness;
    GenerateAnnualRows(harness);
    const QStringList before = Thirteenths(harness);
    ThirteenthSalaryDialog dialog(harness.context);
    OnceShown(dialog, [&] {
        TypeInCell(dialog.grid, 0, "NUMERO_MESES", QStringLiteral("0"));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        QCOMPARE(harness.prompts.infos,
                 QStringList{QStringLiteral("Número de Meses deve ser maior que zero.")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.grid->currentIndex(), Cell(dialog.grid, 0, "NUMERO_MESES"));
        QCOMPARE(QApplication::focusWidget(), dialog.grid);
    });
    QVERIFY(!dialog.executeForCase(kCase, CaseRecord(harness)));
    QCOMPARE(Thirteenths(harness), before);
}

void AnnualDialogsTest::vacationOpensOnTheLatestPeriod() {
    Harness harness({"CALCULA_RSR"});
    VacationDialog dialog(harness.context);
    OnceShown(dialog, [&] {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Apuração de Férias"));
        QCOMPARE(dialog.height(), 400);
        QCOMPARE(dialog.rows().count(), 2);
        QCOMPARE(dialog.rows().currentRow(), 1);
        QCOMPARE(Cell(dialog.grid, 1, "PERIODO_INICIAL").data().toString(),
                 QStringLiteral("15/03/2019"));
        QCOMPARE(dialog.grid->currentIndex().row(), 1);
        QVERIFY(dialog.boxes.box(u"SOBRE_RSR")->isEnabled());
        QVERIFY(!dialog.boxes.box(u"SOBRE_HORA_EXTRA")->isEnabled());
        const QString reference = dialog.rows().current().text(u"IND_REFERENCIA");
        QCOMPARE(dialog.referenceGroup->value(),
                 reference == QLatin1String("U") ? QStringLiteral("U") : QStringLiteral("M"));
    });
    QVERIFY(!dialog.executeForCase(kCase, CaseRecord(harness)));
    QCOMPARE(Vacations(harness).size(), 2);
}

void AnnualDialogsTest::vacationStoresRowsAndOptionsOnlyOnOk_data() {
    OkOrCancelRows();
}

void AnnualDialogsTest::vacationStoresRowsAndOptionsOnlyOnOk() {
    QFETCH(bool, ok);
    Harness harness;
    GenerateAnnualRows(harness);
    harness.fixture.database().execute(
        QStringLiteral("UPDATE TAB_FERIAS SET IND_REFERENCIA = 'M'"));
    const QStringList before = Vacations(harness);
    VacationDialog dialog(harness.context);
    OnceShown(dialog, [&] {
        QCOMPARE(dialog.referenceGroup->value(), QStringLiteral("M"));
        // The months are chosen from their drop-down.
        TypeInCell(dialog.grid, 0, "NUMERO_MESES", QStringLiteral("6"));
        dialog.grid->setCurrentIndex(Cell(dialog.grid, 0, "IND_DOBRO"));
        QTest::keyClick(dialog.grid, Qt::Key_Space);
        dialog.referenceGroup->button(QStringLiteral("U"))->click();
        dialog.boxes.box(u"SOBRE_SALARIO_FIXO")->setChecked(false);
        QCOMPARE(Vacations(harness), before);
        QTest::mouseClick(ok ? dialog.okButton : dialog.cancelButton, Qt::LeftButton);
    });
    QCOMPARE(dialog.executeForCase(kCase, CaseRecord(harness)), ok);
    QVERIFY(harness.prompts.infos.isEmpty());
    if (!ok) {
        QCOMPARE(Vacations(harness), before);
        return;
    }
    const QStringList after = Vacations(harness);
    QCOMPARE(after.size(), 2);
    QVERIFY2(after[0].startsWith(QStringLiteral("PERIODO_INICIAL=15/03/2018 IND_FERIAS=")),
             qPrintable(after[0]));
    QVERIFY2(after[0].contains(QStringLiteral("IND_DOBRO=S NUMERO_MESES=6")), qPrintable(after[0]));
    for (const QString& row : after)
        QVERIFY2(row.endsWith(
                     QStringLiteral("IND_REFERENCIA=U SOBRE_SALARIO_FIXO=N SOBRE_HORA_EXTRA=N")),
                 qPrintable(row));
}

void AnnualDialogsTest::noticeStoresItsDefaultRowAtOnce() {
    Harness harness({"CALCULA_HORAS_EXTRAS"});
    NoticeDialog dialog(harness.context);
    OnceShown(dialog, [&] {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Apuração de Aviso Prévio"));
        QCOMPARE(QApplication::focusWidget(), dialog.daysEdit);
        // One full year of service from 15/03/2018 to 20/12/2019: 33 days.
        QCOMPARE(dialog.daysEdit->text(), QStringLiteral("33"));
        QCOMPARE(dialog.proportionalDaysLabel->text(),
                 QStringLiteral("(Lei 12.506/2011, dispensa sem justa causa: 33 dias)"));
        QVERIFY(dialog.overtimeBox->isEnabled());
        QCOMPARE(dialog.overtimeBox->text(), QStringLiteral("Horas Extras (média 12 meses)"));
        QVERIFY(!dialog.nightPremiumBox->isEnabled());
        QVERIFY(!dialog.hazardPremiumBox->isEnabled());
        QVERIFY(dialog.thirteenthProjectionBox->isChecked());
    });
    QVERIFY(!dialog.executeForCase(kCase, CaseRecord(harness)));
    QCOMPARE(
        harness.fixture.stored("TAB_AVISO_PREVIO",
                               {"QUANTIDADE_DIAS", "IND_REFLEXO_13_SALARIO", "IND_REFLEXO_FERIAS",
                                "SOBRE_SALARIO_FIXO", "SOBRE_SALARIO_VARIAVEL",
                                "SOBRE_DIFERENCA_SALARIAL", "SOBRE_HORA_EXTRA", "SOBRE_RSR"}),
        QStringList{QStringLiteral(
            "QUANTIDADE_DIAS=33 IND_REFLEXO_13_SALARIO=S IND_REFLEXO_FERIAS=S "
            "SOBRE_SALARIO_FIXO=S SOBRE_SALARIO_VARIAVEL=N SOBRE_DIFERENCA_SALARIAL=N "
            "SOBRE_HORA_EXTRA=N SOBRE_RSR=N")});
}

void AnnualDialogsTest::noticeRegeneratesTheRowsItProjectsOnto_data() {
    QTest::addColumn<QStringList>("calculates");
    QTest::addColumn<bool>("storedNotice");
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("untickVacation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("thirteenth");
    QTest::addColumn<bool>("vacation");
    const QStringList both = Texts({"CALCULA_13_SALARIO", "CALCULA_FERIAS"});
    QTest::newRow("30 para 45 dias")
        << both << true << "45" << false
        << "Devido a incidência do aviso prévio sobre o 13º Salário e Férias,\ros períodos de "
           "13º Salário e Férias serão gerados automaticamente\r(Adição ou Exclusão de 2 Mês(es) )."
           "\rOs períodos que permanecem mantêm as suas marcações."
        << true << true;
    QTest::newRow("30 para 40 dias") << both << true << "40" << false << "" << false << false;
    QTest::newRow("sem Sobre as Férias")
        << Texts({"CALCULA_FERIAS"}) << true << "30" << true
        << "Devido a incidência do aviso prévio sobre Férias,\ro período de Férias será gerado "
           "automaticamente\r(Adição ou Exclusão de 1 Mês(es) )."
           "\rOs períodos que permanecem mantêm as suas marcações."
        << false << true;
    QTest::newRow("nenhum dos dois")
        << QStringList() << true << "60" << false << "" << false << false;
    QTest::newRow("aviso novo")
        << Texts({"CALCULA_13_SALARIO"}) << false << "30" << false
        << "Devido a incidência do aviso prévio sobre o 13º Salário,\ro período de 13º Salário "
           "será gerado automaticamente\r(Adição ou Exclusão de 1 Mês(es) )."
           "\rOs períodos que permanecem mantêm as suas marcações."
        << true << false;
}

void AnnualDialogsTest::noticeRegeneratesTheRowsItProjectsOnto() {
    QFETCH(QStringList, calculates);
    QFETCH(bool, storedNotice);
    QFETCH(QString, days);
    QFETCH(bool, untickVacation);
    QFETCH(QString, message);
    QFETCH(bool, thirteenth);
    QFETCH(bool, vacation);
    Harness harness;
    Database& database = harness.fixture.database();
    for (const QString& flag : calculates)
        database.execute(QStringLiteral("UPDATE TAB_PROCESSO SET %1 = 'S'").arg(flag));
    if (storedNotice)
        ItemDefaults(database).openForCase(CalculationItem::Notice, kCase);
    GenerateAnnualRows(harness);
    // A generated count a regeneration writes again, and the user's choices, which it keeps.
    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET NUMERO_MESES = 99"));
    database.execute(QStringLiteral("UPDATE TAB_FERIAS SET NUMERO_MESES = 99"));
    database.execute(
        QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'N' WHERE ANO = 2018"));
    database.execute(QStringLiteral("UPDATE TAB_FERIAS SET IND_DOBRO = 'X'"));

    NoticeDialog dialog(harness.context);
    OnceShown(dialog, [&] {
        dialog.daysEdit->selectAll();
        QTest::keyClicks(dialog.daysEdit, days);
        if (untickVacation)
            dialog.vacationProjectionBox->click();
        QTest::keyClick(dialog.daysEdit, Qt::Key_Return);
    });
    QVERIFY(dialog.executeForCase(kCase, CaseRecord(harness)));
    QCOMPARE(harness.prompts.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(harness.fixture.stored("TAB_AVISO_PREVIO", {"QUANTIDADE_DIAS"}),
             QStringList{QStringLiteral("QUANTIDADE_DIAS=") + days});
    const auto marked = [&](const char* table) {
        return harness.fixture.stored(table, {"NUMERO_MESES"})
            .contains(QStringLiteral("NUMERO_MESES=99"));
    };
    QCOMPARE(marked("TAB_13_SALARIO"), !thirteenth);
    QCOMPARE(marked("TAB_FERIAS"), !vacation);
    QVERIFY(harness.fixture.stored("TAB_13_SALARIO", {"ANO", "IND_CALCULA"})
                .contains(QStringLiteral("ANO=2018 IND_CALCULA=N")));
    for (const QString& period : harness.fixture.stored("TAB_FERIAS", {"IND_DOBRO"}))
        QCOMPARE(period, QStringLiteral("IND_DOBRO=X"));
    QVERIFY(!harness.fixture.stored("TAB_13_SALARIO", {"ANO"}).isEmpty());
    QVERIFY(!harness.fixture.stored("TAB_FERIAS", {"PERIODO_INICIAL"}).isEmpty());
}

} // namespace quorra::test

QTEST_MAIN(quorra::test::AnnualDialogsTest)
#include "AnnualDialogsTest.moc"
