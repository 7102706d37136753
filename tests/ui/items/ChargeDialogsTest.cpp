#include "core/entry/CaseRowsModel.h"
#include "ui/items/FgtsDialog.h"
#include "ui/items/FinesDialog.h"
#include "ui/items/IncomeTaxDialog.h"
#include "ui/items/InssDialog.h"
#include "ui/items/InterestDialog.h"
#include "ui/items/ItemDialogWindows.h"
#include "ui/items/NoticeDialog.h"
#include "ui/items/SalaryDialog.h"
#include "ui/items/SalaryHistoryDialog.h"
#include "ui/items/TestDialogs.h"
#include "ui/items/ThirteenthSalaryDialog.h"
#include "ui/items/VacationDialog.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/LookupComboBox.h"
#include "ui/widgets/MonthComboBox.h"
#include "ui/widgets/PeriodEditor.h"
#include "ui/widgets/YearEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace quorra::test {

namespace {

constexpr qint64 kCase = CaseFixture::kCase;

void SelectCode(LookupComboBox* lookup, const QString& code) {
    lookup->setFocus();
    lookup->setCurrentIndex(lookup->findData(code));
    emit lookup->activated(lookup->currentIndex());
}

QStringList Stored(Harness& harness, const char* table,
                   std::initializer_list<const char*> columns) {
    return harness.fixture.stored(table, columns);
}

} // namespace

class ChargeDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void fgtsStoresItsDefaultRowAtOnce();
    void fgtsPeriodIsEnabledByItsSwitch();
    void fgtsFineOfAnOlderRowIsOnEveryDeposit();
    void inssLooksUpTheEmployerRates();
    void inssEnablesEachPartByItsSwitch();
    void incomeTaxStoresItsBoxes();
    void incomeTaxOffersAccumulatedIncome();
    void incomeTaxOfAnOlderRowShowsTheMonthsTable();
    void interestStartsAtTheUpdateDate_data();
    void interestStartsAtTheUpdateDate();
    void interestChecksItsDates_data();
    void interestChecksItsDates();
    void finesNeedOneOfTheTwoFines();
    void theWindowsCreateEachItemsDialog_data();
    void theWindowsCreateEachItemsDialog();
};

void ChargeDialogsTest::fgtsStoresItsDefaultRowAtOnce() {
    Harness harness;
    // A case of the courts' rule, as every new case.
    harness.fixture.database().execute(
        QStringLiteral("UPDATE TAB_PROCESSO SET REGRA_REFLEXOS = 'J'"));
    {
        FgtsDialog dialog(harness.context);
        QVERIFY(OpenAndShow(dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Apuração de FGTS"));
        QCOMPARE(dialog.depositRateGroup->value(), QStringLiteral("2"));
        QCOMPARE(dialog.fineGroup->value(), QStringLiteral("0"));
        QVERIFY(!dialog.periodBox->isChecked());
        QVERIFY(!dialog.period->isEnabled());
        QVERIFY(dialog.terminationItemsBox->isChecked());
        QVERIFY(dialog.hazardPremiumBox->isChecked());
        // Its new row fines only the claimed deposits; without a fine the choice rests.
        QCOMPARE(dialog.fineBaseGroup->value(), QStringLiteral("S"));
        QVERIFY(!dialog.fineBaseGroup->isEnabled());
        dialog.fineGroup->button(QStringLiteral("2"))->click();
        QVERIFY(dialog.fineBaseGroup->isEnabled());
        dialog.fineGroup->button(QStringLiteral("0"))->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    QCOMPARE(Stored(harness, "TAB_FGTS",
                    {"TIPO_PERCENTUAL", "TIPO_MULTA", "IND_APURA_PERIODO", "MES_INICIAL",
                     "ANO_INICIAL", "MES_FINAL", "ANO_FINAL", "IND_APURA_VERBAS_RESCISOR",
                     "IND_PERICULOSIDADE", "IND_MULTA_SOBRE_APURADO"}),
             QStringList{QStringLiteral("TIPO_PERCENTUAL=2 TIPO_MULTA=0 IND_APURA_PERIODO=N "
                                        "MES_INICIAL=3 ANO_INICIAL=2018 MES_FINAL=12 "
                                        "ANO_FINAL=2019 IND_APURA_VERBAS_RESCISOR=S "
                                        "IND_PERICULOSIDADE=S IND_MULTA_SOBRE_APURADO=S")});
}

// A row written before the choice existed fines every deposit of the period, and says so.
void ChargeDialogsTest::fgtsFineOfAnOlderRowIsOnEveryDeposit() {
    Harness harness;
    harness.fixture.insert("TAB_FGTS", {{"TIPO_PERCENTUAL", "2"},
                                        {"TIPO_MULTA", "2"},
                                        {"ANO_INICIAL", "2018"},
                                        {"MES_INICIAL", "3"},
                                        {"ANO_FINAL", "2019"},
                                        {"MES_FINAL", "12"}});
    {
        // Showing the old base changes nothing: Esc closes without a question or a write.
        FgtsDialog shown(harness.context);
        QVERIFY(OpenAndShow(shown));
        QCOMPARE(shown.fineBaseGroup->value(), QStringLiteral("N"));
        QTest::keyClick(&shown, Qt::Key_Escape);
        QVERIFY(harness.prompts.questions.isEmpty());
        QCOMPARE(Stored(harness, "TAB_FGTS", {"IND_MULTA_SOBRE_APURADO"}),
                 QStringList{QStringLiteral("IND_MULTA_SOBRE_APURADO=")});
    }
    FgtsDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(dialog.fineBaseGroup->value(), QStringLiteral("N"));
    QVERIFY(dialog.fineBaseGroup->isEnabled());
    dialog.fineBaseGroup->button(QStringLiteral("S"))->click();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(harness, "TAB_FGTS", {"IND_MULTA_SOBRE_APURADO"}),
             QStringList{QStringLiteral("IND_MULTA_SOBRE_APURADO=S")});
}

void ChargeDialogsTest::fgtsPeriodIsEnabledByItsSwitch() {
    Harness harness;
    FgtsDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    dialog.periodBox->click();
    QVERIFY(dialog.period->isEnabled());
    YearEdit* initialYear = dialog.period->initialYear();
    initialYear->setFocus();
    initialYear->selectAll();
    QTest::keyClicks(initialYear, QStringLiteral("2019"));
    QCOMPARE(QApplication::focusWidget(), dialog.period->finalMonth());
    YearEdit* finalYear = dialog.period->finalYear();
    finalYear->setFocus();
    finalYear->selectAll();
    QTest::keyClicks(finalYear, QStringLiteral("2019"));
    // A complete final year moves on to "&Multa:".
    QCOMPARE(QApplication::focusWidget(), dialog.fineGroup->button(QStringLiteral("0")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(harness, "TAB_FGTS", {"IND_APURA_PERIODO", "ANO_INICIAL", "TIPO_MULTA"}),
             QStringList{QStringLiteral("IND_APURA_PERIODO=S ANO_INICIAL=2019 TIPO_MULTA=1")});
}

void ChargeDialogsTest::inssLooksUpTheEmployerRates() {
    Harness harness;
    Database& database = harness.fixture.database();
    for (const char* table : {"PrevEmpregador", "PrevSAT", "PrevTerceiro"}) {
        database.execute(QStringLiteral("INSERT INTO %1 (Codigo, Natureza, Taxa) VALUES "
                                        "(1, 'Indústria', 20), (2, 'Bancos', 22.5), "
                                        "(3, 'Comércio', 3)")
                             .arg(QLatin1String(table)));
    }
    InssDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.claimantInssBox);
    QCOMPARE(dialog.employerLookup->itemText(0), QStringLiteral("Bancos"));
    QCOMPARE(dialog.employerLookup->currentIndex(), -1);
    dialog.respondentInssBox->click();

    SelectCode(dialog.employerLookup, QStringLiteral("1"));
    QCOMPARE(dialog.employerRateEdit->text(), QStringLiteral("20,0"));
    QCOMPARE(dialog.environmentalRiskLookup->code(), QStringLiteral("1"));
    QCOMPARE(dialog.environmentalRiskRateEdit->text(), QString());
    SelectCode(dialog.environmentalRiskLookup, QStringLiteral("3"));
    SelectCode(dialog.thirdPartiesLookup, QStringLiteral("2"));
    QCOMPARE(dialog.thirdPartiesRateEdit->text(), QStringLiteral("22,5"));
    // The rates stay editable by hand.
    dialog.environmentalRiskRateEdit->setFocus();
    dialog.environmentalRiskRateEdit->selectAll();
    QTest::keyClicks(dialog.environmentalRiskRateEdit, QStringLiteral("2,5"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(harness, "TAB_INSS",
                    {"IND_CALCULA_RECLAMADO", "CODPREVEMPREGADOR", "PERCENTUAL_EMPREGADOR",
                     "CODPREVSAT", "PERCENTUAL_RAT", "CODPREVTERCEIRO", "PERCENTUAL_TERCEIROS"}),
             QStringList{QStringLiteral("IND_CALCULA_RECLAMADO=S CODPREVEMPREGADOR=1 "
                                        "PERCENTUAL_EMPREGADOR=20 CODPREVSAT=3 PERCENTUAL_RAT=2,5 "
                                        "CODPREVTERCEIRO=2 PERCENTUAL_TERCEIROS=22,5")});
}

void ChargeDialogsTest::inssEnablesEachPartByItsSwitch() {
    Harness harness;
    InssDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(Stored(harness, "TAB_INSS",
                    {"IND_CALCULA_RECLAMANTE", "TIPO_RECOLHIMENTO_RECLAMA",
                     "IND_DESCONTAR_RECLAMADO", "IND_CALCULA_RECLAMADO", "IND_PERICULOSIDADE"}),
             QStringList{QStringLiteral("IND_CALCULA_RECLAMANTE=S TIPO_RECOLHIMENTO_RECLAMA=1 "
                                        "IND_DESCONTAR_RECLAMADO=N IND_CALCULA_RECLAMADO=N "
                                        "IND_PERICULOSIDADE=S")});
    QVERIFY(dialog.contributionMethodGroup->isEnabled());
    QVERIFY(!dialog.employerLookup->isEnabled());
    QVERIFY(!dialog.thirdPartiesRateEdit->isEnabled());
    dialog.claimantInssBox->click();
    QVERIFY(!dialog.contributionMethodGroup->isEnabled());
    QVERIFY(!dialog.deductFromRespondentBox->isEnabled());
    dialog.respondentInssBox->click();
    QVERIFY(dialog.environmentalRiskLookup->isEnabled());
    QVERIFY(dialog.environmentalRiskRateEdit->isEnabled());
}

void ChargeDialogsTest::incomeTaxStoresItsBoxes() {
    Harness harness;
    IncomeTaxDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Apuração de Imposto de Renda"));
    dialog.taxationGroup->button(QStringLiteral("M"))->click();
    QCOMPARE(dialog.thirteenthSalaryBox->text(), QStringLiteral("13º Salário (em separado)"));
    dialog.interestBox->click();
    QTest::keyClick(dialog.vacationBox, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(harness, "TAB_IR",
                    {"IND_SALARIO", "IND_13_SALARIO", "IND_AVISO_PREVIO", "IND_FERIAS", "IND_JUROS",
                     "IND_PERICULOSIDADE"}),
             QStringList{QStringLiteral("IND_SALARIO=S IND_13_SALARIO=S IND_AVISO_PREVIO=S "
                                        "IND_FERIAS=S IND_JUROS=N IND_PERICULOSIDADE=S")});
}

void ChargeDialogsTest::incomeTaxOffersAccumulatedIncome() {
    Harness harness;
    // A case of today's law, as every new case.
    harness.fixture.database().execute(
        QStringLiteral("UPDATE TAB_PROCESSO SET CRITERIO_ATUALIZACAO = 'LEI14905'"));
    IncomeTaxDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(dialog.taxationGroup->value(), QStringLiteral("R"));
    QCOMPARE(dialog.taxationGroup->button(QStringLiteral("R"))->text(),
             QStringLiteral("Rendimentos recebidos acumuladamente (art. 12-A)"));
    QCOMPARE(dialog.taxationGroup->button(QStringLiteral("M"))->text(),
             QStringLiteral("Tabela do mês (como antes)"));
    QVERIFY(dialog.dependantsEdit->isEnabled());
    QVERIFY(!dialog.interestBox->isEnabled());
    dialog.dependantsEdit->setFocus();
    dialog.dependantsEdit->selectAll();
    QTest::keyClicks(dialog.dependantsEdit, QStringLiteral("2"));
    QTest::keyClick(dialog.dependantsEdit, Qt::Key_Tab);
    // An amount beyond the typed limit is refused and keeps the dialog open.
    dialog.costsEdit->selectAll();
    QTest::keyClicks(dialog.costsEdit, QStringLiteral("1.000.000.000,00"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(!harness.prompts.errors.isEmpty());
    dialog.costsEdit->setFocus();
    dialog.costsEdit->selectAll();
    QTest::keyClicks(dialog.costsEdit, QStringLiteral("1.500,25"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(
        Stored(harness, "TAB_IR", {"TIPO_TRIBUTACAO", "NUMERO_DEPENDENTES", "DESPESAS_JUDICIAIS"}),
        QStringList{
            QStringLiteral("TIPO_TRIBUTACAO=R NUMERO_DEPENDENTES=2 DESPESAS_JUDICIAIS=1500,25")});
}

void ChargeDialogsTest::incomeTaxOfAnOlderRowShowsTheMonthsTable() {
    Harness harness;
    harness.fixture.database().execute(
        QStringLiteral("INSERT INTO TAB_IR (PROCESSO_ID, IND_SALARIO) VALUES (?, 'S')"), {kCase});
    {
        IncomeTaxDialog dialog(harness.context);
        QVERIFY(OpenAndShow(dialog));
        QCOMPARE(dialog.taxationGroup->button(QStringLiteral("M"))->isChecked(), true);
        QVERIFY(!dialog.dependantsEdit->isEnabled());
        QVERIFY(dialog.interestBox->isEnabled());
        QCOMPARE(dialog.thirteenthSalaryBox->text(), QStringLiteral("13º Salário (em separado)"));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Confirmed as shown: the row calculates as every older file does.
    QCOMPARE(Stored(harness, "TAB_IR", {"TIPO_TRIBUTACAO"}),
             QStringList{QStringLiteral("TIPO_TRIBUTACAO=M")});
    IncomeTaxDialog again(harness.context);
    QVERIFY(OpenAndShow(again));
    again.taxationGroup->button(QStringLiteral("R"))->click();
    QVERIFY(again.dependantsEdit->isEnabled());
    QVERIFY(!again.interestBox->isEnabled());
    QTest::mouseClick(again.okButton, Qt::LeftButton);
    QCOMPARE(Stored(harness, "TAB_IR", {"TIPO_TRIBUTACAO"}),
             QStringList{QStringLiteral("TIPO_TRIBUTACAO=R")});
}

void ChargeDialogsTest::interestStartsAtTheUpdateDate_data() {
    QTest::addColumn<QDate>("update");
    QTest::addColumn<QString>("shownEnd");
    QTest::newRow("atualização depois do pacto") << QDate(2020, 5, 31) << "31/05/2020";
    QTest::newRow("atualização antes do pacto") << QDate(2018, 1, 31) << "";
}

void ChargeDialogsTest::interestStartsAtTheUpdateDate() {
    QFETCH(QDate, update);
    QFETCH(QString, shownEnd);
    Harness harness;
    harness.fixture.database().execute(
        QStringLiteral("UPDATE TAB_PROCESSO SET DATA_ATUALIZACAO = ?"),
        {update.toString(Qt::ISODate)});
    {
        InterestDialog dialog(harness.context);
        QVERIFY(OpenAndShow(dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Apuração de Juros"));
        QCOMPARE(dialog.interestEndEdit->text(), shownEnd);
        QCOMPARE(dialog.interestStartEdit->text(), QString());
        QCOMPARE(dialog.interestMethodGroup->value(), QStringLiteral("P"));
        QVERIFY(!dialog.fgtsBox->isChecked());
        QVERIFY(dialog.finesBox->isChecked());
        QCOMPARE(QApplication::focusWidget(), dialog.interestStartEdit);
        QTest::keyClick(dialog.interestStartEdit, Qt::Key_Escape);
    }
    // Nothing is stored before OK.
    QVERIFY(Stored(harness, "TAB_JUROS", {"DATA_FIM_JUROS"}).isEmpty());
}

void ChargeDialogsTest::interestChecksItsDates_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::newRow("um dia antes do pacto")
        << "14/03/2018"
        << "31/05/2020"
        << "A Data Inicial deve ser maior ou igual a 15/03/2018!";
    QTest::newRow("sem data inicial") << ""
                                      << "31/05/2020"
                                      << "A Data Inicial deve ser maior ou igual a 15/03/2018!";
    QTest::newRow("final antes da inicial")
        << "10/01/2020"
        << "09/01/2020"
        << "A Data Final deve ser maior ou igual a Data Inicial!";
    QTest::newRow("válidas") << "15/03/2018"
                             << "31/05/20"
                             << "";
}

void ChargeDialogsTest::interestChecksItsDates() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, message);
    Harness harness;
    InterestDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    for (auto [edit, text] :
         {std::pair{dialog.interestStartEdit, start}, std::pair{dialog.interestEndEdit, end}}) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
    }
    dialog.interestMethodGroup->button(QStringLiteral("M"))->click();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    if (message.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(
            Stored(harness, "TAB_JUROS", {"DATA_INICIO_JUROS", "DATA_FIM_JUROS", "METODO_JUROS"}),
            QStringList{QStringLiteral("DATA_INICIO_JUROS=15/03/2018 DATA_FIM_JUROS=31/05/2020 "
                                       "METODO_JUROS=M")});
        return;
    }
    QCOMPARE(harness.prompts.infos, QStringList{message});
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), message.startsWith(QStringLiteral("A Data Final"))
                                              ? dialog.interestEndEdit
                                              : dialog.interestStartEdit);
    QVERIFY(Stored(harness, "TAB_JUROS", {"DATA_FIM_JUROS"}).isEmpty());
}

void ChargeDialogsTest::finesNeedOneOfTheTwoFines() {
    Harness harness;
    FinesDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Apuração de Multas"));
    QCOMPARE(dialog.bases467.size(), size_t(10));
    QCOMPARE(dialog.bases477.size(), size_t(7));
    QVERIFY(!dialog.bases467.front()->isEnabled());
    QVERIFY(dialog.bases467.front()->isChecked());
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.prompts.errors,
             QStringList{QStringLiteral("Escolha uma das multas ou saia pelo botão Cancelar.")});
    QVERIFY(dialog.isVisible());

    dialog.fine477Box->click();
    QVERIFY(dialog.bases477.back()->isEnabled());
    QVERIFY(!dialog.bases467.back()->isEnabled());
    dialog.bases477.back()->click();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(harness, "TAB_MULTAS",
                    {"IND_CALCULA_467", "IND_CALCULA_477", "SOBRE_467_FGTS",
                     "SOBRE_477_PERICULOSIDADE", "SOBRE_477_DIFERENCA_SALAR"}),
             QStringList{QStringLiteral("IND_CALCULA_467=N IND_CALCULA_477=S SOBRE_467_FGTS=S "
                                        "SOBRE_477_PERICULOSIDADE=N SOBRE_477_DIFERENCA_SALAR=S")});
}

void ChargeDialogsTest::theWindowsCreateEachItemsDialog_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("stopsAboveTheFirst");
    using enum CalculationItem;
    const std::pair<CalculationItem, const char*> items[] = {
        {Notice, "Apuração de Aviso Prévio"},
        {Salary, "Apuração de Salário"},
        {Thirteenth, "Apuração 13o Salário"},
        {Vacation, "Apuração de Férias"},
        {Fgts, "Apuração de FGTS"},
        {Inss, "Apuração de INSS"},
        {IncomeTax, "Apuração de Imposto de Renda"},
        {Interest, "Apuração de Juros"},
        {Fines, "Apuração de Multas"},
        {Overtime, "Apuração de Horas Extras"},
        {NightPremium, "Apuração de Adicional Noturno"},
        {Unhealthy, "Apuração de Insalubridade"},
        {Hazard, "Apuração de Periculosidade"},
        {WeeklyRest, "Repouso Semanal Remunerado"},
        {OtherCredits, "Apuração de Outros Créditos"},
        {OtherDebits, "Apuração de Outros Débitos"}};
    // The unhealthy-work dialog opens on its grade, below "Base de Cálculo".
    for (const auto& [item, title] : items)
        QTest::newRow(qPrintable(ItemInfo(item).caption))
            << int(item) << QString::fromUtf8(title) << (item == Unhealthy ? 1 : 0);
}

// The controls Tab stops at, once round from the first: D for the data, B for the button bar.
// Like Tab, it skips the radio buttons of a group but the chosen one.
QString TabStops(OkCancelDialog& dialog, QWidget* first) {
    QString stops;
    QWidget* widget = first;
    do {
        const auto* radio = qobject_cast<QRadioButton*>(widget);
        const bool skipped = radio && radio->autoExclusive() && !radio->isChecked();
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(&dialog) && !skipped)
            stops += dialog.buttonBar->isAncestorOf(widget) ? u'B' : u'D';
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return stops;
}

void ChargeDialogsTest::theWindowsCreateEachItemsDialog() {
    QFETCH(int, item);
    QFETCH(QString, title);
    Harness harness;
    QWidget mainWindow;
    ItemDialogWindows windows(harness.context, &mainWindow);
    std::unique_ptr<ItemDialog> dialog =
        windows.createItemDialog(static_cast<CalculationItem>(item));
    auto* window = dynamic_cast<QDialog*>(dialog.get());
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->parentWidget(), &mainWindow);
    // It opens with the focus on its data, not on OK or Cancel. Tab goes through the data and
    // then OK and Cancel, and on to the controls above the one the dialog opens on.
    auto* framed = dynamic_cast<OkCancelDialog*>(window);
    QVERIFY(framed);
    QWidget* focused = nullptr;
    QString tabStops;
    OnceShown(*window, [&] {
        focused = QApplication::focusWidget();
        tabStops = TabStops(*framed, focused);
    });
    dialog->executeForCase(kCase);
    QVERIFY(focused && framed->dataPanel->isAncestorOf(focused));
    QFETCH(int, stopsAboveTheFirst);
    const QRegularExpression order(QStringLiteral("^D+B+D{%1}$").arg(stopsAboveTheFirst));
    QVERIFY2(order.match(tabStops).hasMatch(), qPrintable(tabStops));
    const std::unique_ptr<ItemDialog> history = windows.createSalaryHistoryDialog();
    QVERIFY(dynamic_cast<SalaryHistoryDialog*>(history.get()));
}

} // namespace quorra::test

QTEST_MAIN(quorra::test::ChargeDialogsTest)
#include "ChargeDialogsTest.moc"
