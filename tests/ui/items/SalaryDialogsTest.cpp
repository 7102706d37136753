#include "core/entry/CaseRowsModel.h"
#include "ui/items/SalaryDialog.h"
#include "ui/items/SalaryHistoryDialog.h"
#include "ui/items/SalaryPeriodFillDialog.h"
#include "ui/items/TestDialogs.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/ItemGrid.h"
#include "ui/widgets/MonthComboBox.h"
#include "ui/widgets/RecordNavigator.h"
#include "ui/widgets/YearEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace quorra::test {

namespace {

constexpr qint64 kCase = CaseFixture::kCase;

QStringList Salaries(Harness& harness) {
    return harness.fixture.stored("TAB_SALARIO",
                                  {"ANO", "MES", "IND_CALCULA", "NUMERO_DIAS", "SOBRE_SALARIO_FIXO",
                                   "SOBRE_SALARIO_VARIAVEL", "SOBRE_DIFERENCA_SALARIAL"});
}

QStringList History(Harness& harness) {
    return harness.fixture.stored("TAB_VARIACAO_SALARIAL",
                                  {"ANO", "MES", "SALARIO_FIXO", "PARADIGMA", "SALARIO_VARIAVEL",
                                   "UNIDADE_SALARIO_FIXO", "UNIDADE_PARADIGMA"});
}

// A case whose salary history covers the contract (3/2018 to 12/2019) at 1.000,00 a month.
struct HistoryCase {
    HistoryCase() {
        harness.fixture.database().execute(
            QStringLiteral("UPDATE TAB_PROCESSO SET SALARIO_FIXO = ?, UNIDADE_SALARIO_FIXO = 'V'"),
            {QVariant::fromValue(qint64(1000) * 10000)}); // ten-thousandths
        harness.engine.prepareSalaryHistory(RequireCaseRecord(harness.fixture.database(), kCase));
        before = History(harness);
    }
    Harness harness;
    QStringList before;
};

void TypeInto(QWidget* control, const QString& text) {
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->lineEdit()->selectAll();
    QTest::keyClicks(control, text);
    if (text.isEmpty())
        QTest::keyClick(control, Qt::Key_Backspace);
}

// Fills the period fill dialog's period, as typed.
void TypePeriod(SalaryPeriodFillDialog* fill, const QStringList& period) {
    TypeInto(fill->initialMonthBox, period[0]);
    TypeInto(fill->initialYearEdit, period[1]);
    TypeInto(fill->finalMonthBox, period[2]);
    TypeInto(fill->finalYearEdit, period[3]);
}

QStringList ShownPeriod(const SalaryPeriodFillDialog* fill) {
    return {fill->initialMonthBox->currentText(), fill->initialYearEdit->text(),
            fill->finalMonthBox->currentText(), fill->finalYearEdit->text()};
}

// Presses "Informar valores por Período" and runs the user's part in the period fill dialog,
// which is cancelled when the user's part leaves it open.
void InPeriodFill(SalaryHistoryDialog& history,
                  const std::function<void(SalaryPeriodFillDialog*)>& user) {
    QTimer::singleShot(0, &history, [&history, user] {
        SalaryPeriodFillDialog* fill = history.periodDialog();
        // Active in its own right, not as the history's transient child.
        fill->activateWindow();
        if (QTest::qWaitFor([fill] { return QApplication::activeWindow() == fill; }))
            user(fill);
        if (fill->isVisible())
            fill->reject();
    });
    history.fillPeriodButton->click();
}

} // namespace

class SalaryDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void salaryOpensOnTheLatestOfItsGeneratedMonths();
    void salaryStoresMarksAndBasesOnlyOnOk_data();
    void salaryStoresMarksAndBasesOnlyOnOk();
    void salaryRefusesMonthsOutsideAChangedContract_data();
    void salaryRefusesMonthsOutsideAChangedContract();
    void historyOpensWithItsUnitsOnTheFixedPart();
    void historyRefusesNegativeAmounts_data();
    void historyRefusesNegativeAmounts();
    void historyStoresAmountsAndUnitsOnlyOnOk_data();
    void historyStoresAmountsAndUnitsOnlyOnOk();
    void periodFillChangesItsMonthsAndOffersTheRest_data();
    void periodFillChangesItsMonthsAndOffersTheRest();
    void periodFillRefusesBadPeriods_data();
    void periodFillRefusesBadPeriods();
    void periodFillRefusesNegativeAmounts();
};

void SalaryDialogsTest::salaryOpensOnTheLatestOfItsGeneratedMonths() {
    Harness harness;
    {
        SalaryDialog dialog(harness.context);
        QVERIFY(OpenAndShow(dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Apuração de Salário"));
        QCOMPARE(dialog.rows().count(), 22);
        QCOMPARE(dialog.rows().currentRow(), 0);
        QCOMPARE(Cell(dialog.grid, 0, "MES").data().toString(), QStringLiteral("12"));
        QCOMPARE(Cell(dialog.grid, 0, "ANO").data().toString(), QStringLiteral("2019"));
        QCOMPARE(Cell(dialog.grid, 21, "MES").data().toString(), QStringLiteral("03"));
        const Row& latest = dialog.rows().current();
        QCOMPARE(dialog.fixedSalaryBox->isChecked(),
                 latest.text(u"SOBRE_SALARIO_FIXO") == QLatin1String("S"));
        QCOMPARE(dialog.variableSalaryBox->isChecked(),
                 latest.text(u"SOBRE_SALARIO_VARIAVEL") == QLatin1String("S"));
        QVERIFY(dialog.navigator->button(RecordNavigator::Insert)->isHidden());
        QVERIFY(dialog.navigator->button(RecordNavigator::Delete)->isHidden());
        dialog.grid->setFocus();
        QTest::keyClick(dialog.grid, Qt::Key_Insert);
        QCOMPARE(dialog.rows().count(), 22);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // The generated months stay after Cancel.
    QCOMPARE(Salaries(harness).size(), 22);
}

void SalaryDialogsTest::salaryStoresMarksAndBasesOnlyOnOk_data() {
    OkOrCancelRows();
}

void SalaryDialogsTest::salaryStoresMarksAndBasesOnlyOnOk() {
    QFETCH(bool, ok);
    Harness harness;
    SalaryDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    const QStringList before = Salaries(harness);
    dialog.grid->setFocus();
    QTest::keyClick(dialog.grid, Qt::Key_F10);
    TypeInCell(dialog.grid, 1, "NUMERO_DIAS", QStringLiteral("15"));
    dialog.fixedSalaryBox->setChecked(true);
    dialog.variableSalaryBox->setChecked(false);
    dialog.salaryDifferenceBox->setChecked(true);
    QCOMPARE(Salaries(harness), before);

    QTest::mouseClick(ok ? dialog.okButton : dialog.cancelButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(harness.prompts.infos.isEmpty());
    if (!ok) {
        QCOMPARE(Salaries(harness), before);
        return;
    }
    const QStringList after = Salaries(harness);
    QCOMPARE(after.size(), 22);
    for (const QString& row : after) {
        QVERIFY2(row.contains(QStringLiteral("IND_CALCULA=N")), qPrintable(row));
        QVERIFY2(row.endsWith(QStringLiteral(
                     "SOBRE_SALARIO_FIXO=S SOBRE_SALARIO_VARIAVEL=N SOBRE_DIFERENCA_SALARIAL=S")),
                 qPrintable(row));
    }
    QVERIFY(after.contains(QStringLiteral("ANO=2019 MES=11 IND_CALCULA=N NUMERO_DIAS=15 "
                                          "SOBRE_SALARIO_FIXO=S SOBRE_SALARIO_VARIAVEL=N "
                                          "SOBRE_DIFERENCA_SALARIAL=S")));
}

void SalaryDialogsTest::salaryRefusesMonthsOutsideAChangedContract_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    QTest::newRow("dispensa") << "DATA_FIM_PACTO" << QDate(2019, 11, 30) << 0
                              << "Mês/Ano deve ser menor ou igual a data da Dispensa.";
    QTest::newRow("início") << "DATA_INICIO_PACTO" << QDate(2018, 4, 1) << 21
                            << "Mês/Ano deve ser maior ou igual ao Início do Pacto.";
}

void SalaryDialogsTest::salaryRefusesMonthsOutsideAChangedContract() {
    QFETCH(QString, column);
    QFETCH(QDate, date);
    QFETCH(int, row);
    QFETCH(QString, message);
    Harness harness;
    harness.engine.createSalaryDefaults(QDate(2019, 12, 20), QDate(2018, 3, 15), kCase);
    harness.fixture.database().execute(QStringLiteral("UPDATE TAB_PROCESSO SET %1 = ?").arg(column),
                                       {date.toString(Qt::ISODate)});
    const QStringList before = Salaries(harness);
    SalaryDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    TypeInCell(dialog.grid, row, "NUMERO_DIAS", QStringLiteral("10"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.prompts.infos, QStringList{message});
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.grid->currentIndex(), Cell(dialog.grid, row, "MES"));
    QCOMPARE(Salaries(harness), before);
}

void SalaryDialogsTest::historyOpensWithItsUnitsOnTheFixedPart() {
    HistoryCase c;
    c.harness.fixture.database().execute(
        QStringLiteral("UPDATE TAB_VARIACAO_SALARIAL SET UNIDADE_PARADIGMA = 'M'"));
    SalaryHistoryDialog dialog(c.harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Variação Salarial"));
    QCOMPARE(dialog.rows().count(), 22);
    QCOMPARE(Cell(dialog.grid, 0, "MES").data().toString(), QStringLiteral("12"));
    QCOMPARE(Cell(dialog.grid, 0, "SALARIO_FIXO").data().toString(), QStringLiteral("1.000,00"));
    QCOMPARE(dialog.fixedSalaryUnitGroup->value(), QStringLiteral("V"));
    QCOMPARE(dialog.paradigmUnitGroup->value(), QStringLiteral("M"));
    QCOMPARE(dialog.grid->currentIndex(), Cell(dialog.grid, 0, "SALARIO_FIXO"));
    QCOMPARE(QApplication::focusWidget(), dialog.grid);
    QCOMPARE(Cell(dialog.grid, 0, "PARADIGMA").data(Qt::DisplayRole).toString(),
             QStringLiteral("0,00"));
    QVERIFY(dialog.navigator->button(RecordNavigator::Insert)->isHidden());
}

void SalaryDialogsTest::historyRefusesNegativeAmounts_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("message");
    QTest::newRow("fixa") << "SALARIO_FIXO"
                          << "Parcela Fixa deve ser maior ou igual a zero.";
    QTest::newRow("variável") << "SALARIO_VARIAVEL"
                              << "Parcela Variável deve ser maior ou igual a zero.";
    QTest::newRow("paradigma") << "PARADIGMA"
                               << "Paradigma deve ser maior ou igual a zero.";
}

void SalaryDialogsTest::historyRefusesNegativeAmounts() {
    QFETCH(QString, column);
    QFETCH(QString, message);
    HistoryCase c;
    SalaryHistoryDialog dialog(c.harness.context);
    QVERIFY(OpenAndShow(dialog));
    TypeInCell(dialog.grid, 2, qPrintable(column), QStringLiteral("-1"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(c.harness.prompts.infos, QStringList{message});
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.grid->currentIndex(), Cell(dialog.grid, 2, qPrintable(column)));
    QCOMPARE(History(c.harness), c.before);
}

void SalaryDialogsTest::historyStoresAmountsAndUnitsOnlyOnOk_data() {
    OkOrCancelRows();
}

void SalaryDialogsTest::historyStoresAmountsAndUnitsOnlyOnOk() {
    QFETCH(bool, ok);
    HistoryCase c;
    SalaryHistoryDialog dialog(c.harness.context);
    QVERIFY(OpenAndShow(dialog));
    // Money is typed with or without the thousands dot; all three zero is a valid row.
    TypeInCell(dialog.grid, 0, "SALARIO_FIXO", QStringLiteral("1.234,56"));
    TypeInCell(dialog.grid, 0, "PARADIGMA", QStringLiteral("2500,5"));
    TypeInCell(dialog.grid, 1, "SALARIO_FIXO", QStringLiteral("0"));
    dialog.fixedSalaryUnitGroup->button(QStringLiteral("M"))->click();
    QCOMPARE(History(c.harness), c.before);

    QTest::mouseClick(ok ? dialog.okButton : dialog.cancelButton, Qt::LeftButton);
    QVERIFY(c.harness.prompts.infos.isEmpty());
    if (!ok) {
        QCOMPARE(History(c.harness), c.before);
        return;
    }
    const QStringList after = History(c.harness);
    QCOMPARE(after.last(), QStringLiteral("ANO=2019 MES=12 SALARIO_FIXO=1234,56 PARADIGMA=2500,5 "
                                          "SALARIO_VARIAVEL=0 UNIDADE_SALARIO_FIXO=M "
                                          "UNIDADE_PARADIGMA=V"));
    QCOMPARE(after[after.size() - 2], QStringLiteral("ANO=2019 MES=11 SALARIO_FIXO=0 PARADIGMA=0 "
                                                     "SALARIO_VARIAVEL=0 UNIDADE_SALARIO_FIXO=M "
                                                     "UNIDADE_PARADIGMA=V"));
    for (const QString& row : after)
        QVERIFY2(row.contains(QStringLiteral("UNIDADE_SALARIO_FIXO=M")), qPrintable(row));
}

void SalaryDialogsTest::periodFillChangesItsMonthsAndOffersTheRest_data() {
    QTest::addColumn<QStringList>("period");
    QTest::addColumn<int>("changed");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("1/2019 a 6/2019")
        << Texts({"1", "2019", "6", "2019"}) << 6 << Texts({"7", "2019", "12", "2019"});
    QTest::newRow("ano inicial 19")
        << Texts({"1", "19", "3", "2019"}) << 3 << Texts({"4", "2019", "12", "2019"});
    QTest::newRow("até o último mês")
        << Texts({"11", "2019", "12", "2019"}) << 2 << Texts({"11", "2019", "12", "2019"});
}

void SalaryDialogsTest::periodFillChangesItsMonthsAndOffersTheRest() {
    QFETCH(QStringList, period);
    QFETCH(int, changed);
    QFETCH(QStringList, offered);
    HistoryCase c;
    SalaryHistoryDialog dialog(c.harness.context);
    QVERIFY(OpenAndShow(dialog));
    InPeriodFill(dialog, [&](SalaryPeriodFillDialog* fill) {
        QCOMPARE(fill->windowTitle(), QStringLiteral("Variação Salarial por Período"));
        QCOMPARE(ShownPeriod(fill), Texts({"3", "2018", "12", "2019"}));
        QCOMPARE(fill->fixedPartEdit->text(), QStringLiteral("1.000,00"));
        TypePeriod(fill, period);
        TypeInto(fill->fixedPartEdit, QStringLiteral("2.000"));
        TypeInto(fill->paradigmEdit, QStringLiteral("3000,5"));
        TypeInto(fill->variablePartEdit, QStringLiteral("10"));
        QTest::keyClick(fill->variablePartEdit, Qt::Key_Return);
    });
    SalaryPeriodFillDialog* fill = dialog.periodDialog();
    QVERIFY(fill);
    QCOMPARE(fill->result(), int(QDialog::Accepted));
    QVERIFY(c.harness.prompts.infos.isEmpty());
    QCOMPARE(ShownPeriod(fill), offered);
    QCOMPARE(History(c.harness), c.before);

    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString filled = QStringLiteral(
        "SALARIO_FIXO=2000 PARADIGMA=3000,5 SALARIO_VARIAVEL=10 UNIDADE_SALARIO_FIXO=V");
    int filledRows = 0;
    for (const QString& row : History(c.harness)) {
        if (row.contains(filled))
            ++filledRows;
    }
    QCOMPARE(filledRows, changed);
    const QString first =
        QStringLiteral("ANO=%1 MES=%2 ")
            .arg(period[1].size() == 2 ? QStringLiteral("20") + period[1] : period[1], period[0]);
    QVERIFY(History(c.harness).filter(first).first().contains(filled));
}

void SalaryDialogsTest::periodFillRefusesBadPeriods_data() {
    QTest::addColumn<QStringList>("period");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus"); // the period control, 0 to 3
    QTest::newRow("mês inicial") << Texts({"", "2019", "6", "2019"}) << "Mês Inicial inválido."
                                 << 0;
    QTest::newRow("mês final 13") << Texts({"1", "2019", "13", "2019"}) << "Mês Final inválido."
                                  << 2;
    QTest::newRow("ano final vazio") << Texts({"1", "2019", "6", ""}) << "Ano Final inválido." << 3;
    QTest::newRow("ano final 19") << Texts({"1", "2019", "6", "19"})
                                  << "Período Inicial deve ser menor que Período Final." << 1;
    QTest::newRow("antes do pacto")
        << Texts({"2", "2018", "6", "2019"})
        << "Período Inicial deve estar dentro do período do Pacto." << 1;
    QTest::newRow("depois do pacto") << Texts({"1", "2019", "1", "2020"})
                                     << "Período Final deve estar dentro do período do Pacto." << 3;
}

void SalaryDialogsTest::periodFillRefusesBadPeriods() {
    QFETCH(QStringList, period);
    QFETCH(QString, message);
    QFETCH(int, focus);
    HistoryCase c;
    SalaryHistoryDialog dialog(c.harness.context);
    QVERIFY(OpenAndShow(dialog));
    QWidget* focused = nullptr;
    InPeriodFill(dialog, [&](SalaryPeriodFillDialog* fill) {
        TypePeriod(fill, period);
        QTest::mouseClick(fill->okButton, Qt::LeftButton);
        focused = QApplication::focusWidget();
    });
    SalaryPeriodFillDialog* fill = dialog.periodDialog();
    QCOMPARE(c.harness.prompts.infos, QStringList{message});
    const QWidget* controls[] = {fill->initialMonthBox, fill->initialYearEdit, fill->finalMonthBox,
                                 fill->finalYearEdit};
    QVERIFY(focused == controls[focus] || focused->parentWidget() == controls[focus]);
    QCOMPARE(fill->result(), int(QDialog::Rejected));
    // Cancel keeps what was typed for the next time.
    QCOMPARE(ShownPeriod(fill), period);
    for (int row = 0; row < dialog.rows().count(); ++row)
        QCOMPARE(Cell(dialog.grid, row, "SALARIO_FIXO").data().toString(),
                 QStringLiteral("1.000,00"));
}

void SalaryDialogsTest::periodFillRefusesNegativeAmounts() {
    HistoryCase c;
    SalaryHistoryDialog dialog(c.harness.context);
    QVERIFY(OpenAndShow(dialog));
    InPeriodFill(dialog, [&](SalaryPeriodFillDialog* fill) {
        TypeInto(fill->paradigmEdit, QStringLiteral("-5"));
        QTest::keyClick(fill->paradigmEdit, Qt::Key_Tab);
        QCOMPARE(c.harness.prompts.errors,
                 QStringList{QStringLiteral("Não pode ser informado valor negativo.")});
        QCOMPARE(fill->paradigmEdit->text(), QStringLiteral("0,00"));
        QCOMPARE(QApplication::focusWidget(), fill->paradigmEdit);
    });
    QCOMPARE(c.harness.prompts.errors.size(), 1);
}

} // namespace quorra::test

QTEST_MAIN(quorra::test::SalaryDialogsTest)
#include "SalaryDialogsTest.moc"
