/*
 * Checks how CaseSession drives a case through its window: ticking and unticking calculation items
 * and their dialogs, contract and update dates, the fixed salary, calculation, import and Save As.
 * Each test starts from case 123, stored by SetUp with every flag "N" and a nonzero total, and
 * opens it as the window would. FakeEngine, FakeDialogs and FakeView record engine calls as
 * strings, the dialogs opened and what the window shows, and tests compare those lists. flag() and
 * stored() read the database while session.record() is the unposted edit buffer, so the two differ
 * until a post.
 */
#include "core/session/CaseSession.h"

#include "base/BrazilianFormat.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/entry/ItemDefaults.h"
#include "core/session/SessionFakes.h"
#include "core/store/CaseFileWriter.h"
#include "core/store/CaseRecordStore.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"

#include <QFile>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

using enum CalculationItem;
constexpr qint64 kCase = 123;
// Contract start and end, update date and today; engine call strings print the contract as
// dd/MM/yyyy, end before start.
const QDate kStart(2005, 1, 10);
const QDate kEnd(2008, 6, 30);
const QDate kUpdate(2009, 3, 31);
const QDate kToday(2009, 4, 15);

// Case 123 with every Char column "N", so no item is ticked, a fixed salary of 1.000,00 and a
// total of 9.999,00. Tests watch that total to see results cleared or kept.
Row NewCaseRecord() {
    Row record(CaseTable(u"TAB_PROCESSO"));
    for (const ColumnDef& column : record.table().columns) {
        if (column.type == ColumnType::Char)
            record.setText(column.name, QStringLiteral("N"));
    }
    for (const auto& [column, value] : {std::pair{"PROCESSO_ID", kCase},
                                        {"NUMERO", kCase},
                                        {"ANO", qint64(2005)},
                                        {"VARA", qint64(1)},
                                        {"REGIONAL", qint64(10)},
                                        {"SEQUENCIAL", qint64(0)},
                                        {"DV", qint64(5)}})
        record.setInteger(QString::fromLatin1(column), value);
    record.setDate(u"DATA_INICIO_PACTO", kStart);
    record.setDate(u"DATA_FIM_PACTO", kEnd);
    record.setDate(u"DATA_ATUALIZACAO", kUpdate);
    record.setText(u"UNIDADE_SALARIO_FIXO", QStringLiteral("V"));
    record.setMoney(u"SALARIO_FIXO", Money::fromUnits(10'000'000));
    record.setMoney(u"TOTAL_CALCULO", Money::fromUnits(99'990'000));
    return record;
}

class CaseSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Prepares the program for the contract and update dates and the case folder, then stores
        // the record that open() shows.
        PrepareSessionProgram(program, view, {kStart, kEnd, kUpdate}, caseFolder());
        RowStore(program.database()).insert(NewCaseRecord());
    }

    QString caseFolder() const { return program.folder() + QStringLiteral("Calculos/"); }
    CaseSessionSettings settings() const {
        return {program.folder(), caseFolder(), [] { return kToday; }};
    }

    void open() { ASSERT_TRUE(session.showNewCase(kCase)); }
    // Dereferences the read, so the case must exist in TAB_PROCESSO.
    Row stored() { return *ReadCaseRecord(program.database(), kCase); }
    size_t rows(const char* table) {
        return RowStore(program.database())
            .caseRows(CaseTable(QString::fromLatin1(table)), kCase)
            .size();
    }
    // Every row gets the test case's PROCESSO_ID, so only the listed integers need giving.
    void insertRow(const char* table,
                   std::initializer_list<std::pair<const char*, int>> values = {}) {
        Row row(CaseTable(QString::fromLatin1(table)));
        row.setInteger(u"PROCESSO_ID", kCase);
        for (const auto& [column, value] : values)
            row.setInteger(QString::fromLatin1(column), value);
        RowStore(program.database()).insert(row);
    }
    QByteArray caseFile() {
        QFile file(session.caseFilePath());
        // Empty when the case file has not been written, which lets tests assert on its absence.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool fileSays(const char* line) { return caseFile().contains(line); }
    // Reads the flag from the database, not the edit buffer, so it shows what a post stored.
    QString flag(CalculationItem item) { return stored().text(ItemInfo(item).flagColumn); }
    // The dialog stores its default row when it opens, as the real one does.
    void dialogStoresItsRow(CalculationItem item, bool accept) {
        // The script's first field says whether the dialog is accepted. Its action runs when the
        // dialog opens and stores the item's default row for the case.
        dialogs.scripts[item] = {accept, false, [this, item](qint64 caseId) {
                                     ItemDefaults(program.database()).openForCase(item, caseId);
                                 }};
    }
    // The view's box and button arrays are indexed by the item's enum value.
    bool boxShown(CalculationItem item) const { return view.boxes[static_cast<size_t>(item)]; }
    bool buttonShown(CalculationItem item) const { return view.buttons[static_cast<size_t>(item)]; }

    TestProgram program;
    RecordingPrompts prompts;
    FakeView view;
    FakeEngine engine{program.database()};
    FakeDialogs dialogs;
    // Declared last because it takes every member above; settings() also reads program, declared
    // first.
    CaseSession session{program.database(), engine, dialogs, prompts, view, settings()};
};

TEST_F(CaseSessionTest, TickingAnItemStoresTheFlagAndOpensItsDialog) {
    open();
    dialogStoresItsRow(Fgts, true);
    // Calls made while opening are cleared so only the click's calls remain.
    engine.calls.clear();

    ASSERT_TRUE(session.clickItemBox(Fgts, true));
    // A dialog is recorded by item caption and case number.
    EXPECT_EQ(dialogs.opened, QStringList{QStringLiteral("FGTS 123")});
    EXPECT_EQ(flag(Fgts), QStringLiteral("S"));
    EXPECT_TRUE(boxShown(Fgts));
    EXPECT_TRUE(buttonShown(Fgts));
    EXPECT_FALSE(buttonShown(Salary));
    // Ticking hands the contract dates to the engine.
    EXPECT_EQ(engine.contractStart, kStart);
    EXPECT_EQ(engine.contractEnd, kEnd);
    // OK saves the case with its results cleared.
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("DeleteCaseRows tab_demonstrativo_mensal")));
    EXPECT_EQ(stored().money(u"TOTAL_CALCULO"), Money());
    EXPECT_EQ(session.state(), RecordState::Browse);
    EXPECT_TRUE(fileSays("<CALCULA_FGTS>S</CALCULA_FGTS>"));
    EXPECT_TRUE(fileSays("<TAB_FGTS>"));
    EXPECT_EQ(session.caseFilePath(),
              caseFolder() + QStringLiteral("00123.2005.001.10.00.QRA.XML"));
    EXPECT_EQ(view.statuses.last(), QString()) << "the switch clears the status at its end";
}

TEST_F(CaseSessionTest, CancellingTheDialogOfANewlyTickedItemUnticksItAndKeepsItsRow) {
    open();
    dialogStoresItsRow(Fgts, false);
    ASSERT_TRUE(session.clickItemBox(Fgts, true));
    // Cancelling the dialog of a newly ticked item reverts the tick, and the "N" flag is stored
    // and written.
    EXPECT_FALSE(session.isTicked(Fgts));
    EXPECT_FALSE(boxShown(Fgts));
    EXPECT_FALSE(buttonShown(Fgts));
    EXPECT_EQ(flag(Fgts), QStringLiteral("N"));
    EXPECT_EQ(rows("TAB_FGTS"), 1u) << "the row the dialog stored stays until an import";
    EXPECT_TRUE(fileSays("<CALCULA_FGTS>N</CALCULA_FGTS>"));
    EXPECT_TRUE(fileSays("<TAB_FGTS>"));

    // The notice dialog is the exception: its row goes.
    engine.calls.clear();
    dialogStoresItsRow(Notice, false);
    ASSERT_TRUE(session.clickItemBox(Notice, true));
    EXPECT_EQ(flag(Notice), QStringLiteral("N"));
    EXPECT_EQ(rows("TAB_AVISO_PREVIO"), 0u);
    // For the notice the session deletes the rows itself, without calling RemoveNoticePeriod.
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("DeleteCaseRows tab_aviso_previo")));
    EXPECT_FALSE(engine.calls.filter(QStringLiteral("RemoveNoticePeriod")).size());
}

TEST_F(CaseSessionTest, UntickingTheNoticeShowsWhatTheEngineRegenerated) {
    open();
    ASSERT_TRUE(session.clickItemBox(Notice, true));
    engine.noticeRemovalMessage = QStringLiteral("Devido a incidência do aviso prévio ...");
    prompts.messages.clear();

    ASSERT_TRUE(session.clickItemBox(Notice, false));
    // Unticking the notice runs the engine's RemoveNoticePeriod, and its message is shown as is.
    EXPECT_EQ(prompts.messages, QStringList{engine.noticeRemovalMessage});
}

TEST_F(CaseSessionTest, OnlyTheNoticeThirteenthAndVacationDialogsReadTheCaseRecord) {
    open();
    for (CalculationItem item : {Notice, Thirteenth, Vacation, Salary, Overtime})
        session.clickItemBox(item, true);
    // The notice, 13th salary and vacation dialogs also receive the case record; the others get
    // only the case id.
    EXPECT_EQ(dialogs.opened,
              (QStringList{QStringLiteral("Aviso Prévio 123 with record 123"),
                           QStringLiteral("13º Salário 123 with record 123"),
                           QStringLiteral("Férias 123 with record 123"),
                           QStringLiteral("Salário 123"), QStringLiteral("Horas Extras 123")}));
}

TEST_F(CaseSessionTest, UntickingDeletesTheItemsRowsInTableOrder) {
    open();
    for (CalculationItem item : {Thirteenth, Overtime, NightPremium, Notice})
        ASSERT_TRUE(session.clickItemBox(item, true));
    insertRow("TAB_HORAS_EXTRAS", {{"SEQUENCIAL", 1}, {"ANO_INICIAL", 2005}, {"MES_INICIAL", 1}});
    insertRow("TAB_JT_EXTRA");
    engine.calls.clear();
    dialogs.opened.clear();

    ASSERT_TRUE(session.clickItemBox(Overtime, false));
    ASSERT_TRUE(session.clickItemBox(NightPremium, false));
    ASSERT_TRUE(session.clickItemBox(Notice, false));
    // Each item's table goes before its "tab_jt_" schedule table, items in the order they were
    // unticked; only the first four deletes are compared.
    EXPECT_EQ(engine.calls.filter(QStringLiteral("Delete")).mid(0, 4),
              (QStringList{QStringLiteral("DeleteCaseRows tab_horas_extras"),
                           QStringLiteral("DeleteCaseRows tab_jt_extra"),
                           QStringLiteral("DeleteCaseRows tab_noturno"),
                           QStringLiteral("DeleteCaseRows tab_jt_noturno")}));
    // The notice goes through the engine: 13=S because the 13th salary is still ticked, ferias=N,
    // then contract end, start and case.
    EXPECT_TRUE(engine.calls.contains(
        QStringLiteral("RemoveNoticePeriod 13=S ferias=N 30/06/2008 10/01/2005 123")));
    EXPECT_EQ(rows("TAB_HORAS_EXTRAS") + rows("TAB_JT_EXTRA"), 0u);
    EXPECT_EQ(flag(Overtime), QStringLiteral("N"));
    EXPECT_EQ(flag(Notice), QStringLiteral("N"));
    EXPECT_TRUE(dialogs.opened.isEmpty()) << "unticking opens no dialog";
}

TEST_F(CaseSessionTest, AButtonWhoseDialogLeavesNoRowsUnticksOnlyTheFourGridItems) {
    open();
    ASSERT_TRUE(session.clickItemBox(Overtime, true));
    ASSERT_TRUE(session.clickItemBox(Fgts, true));
    insertRow("TAB_JT_EXTRA");
    // Both dialogs are cancelled and leave no rows for their item.
    dialogs.scripts[Overtime] = {false, true, {}};
    dialogs.scripts[Fgts] = {false, true, {}};
    engine.calls.clear();

    // For FGTS that changes nothing: it stays ticked and the engine is not called.
    ASSERT_TRUE(session.pressItemButton(Fgts));
    EXPECT_TRUE(session.isTicked(Fgts));
    EXPECT_TRUE(engine.calls.isEmpty()) << "a cancelled button changes nothing";

    // For overtime the item is unticked, its schedule rows go and the results are cleared.
    ASSERT_TRUE(session.pressItemButton(Overtime));
    EXPECT_FALSE(session.isTicked(Overtime));
    EXPECT_EQ(flag(Overtime), QStringLiteral("N"));
    EXPECT_EQ(rows("TAB_JT_EXTRA"), 0u) << "its schedule goes with it";
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("DeleteCaseRows tab_demonstrativo_mensal")));

    // With rows left, the item stays.
    ASSERT_TRUE(session.clickItemBox(OtherCredits, true));
    // With rows left, other credits stay ticked after a cancelled dialog.
    dialogs.scripts[OtherCredits] = {false, false, {}};
    ASSERT_TRUE(session.pressItemButton(OtherCredits));
    EXPECT_TRUE(session.isTicked(OtherCredits));
}

TEST_F(CaseSessionTest, ARefusedPostKeepsTheBoxTickedAndOpensNoDialog) {
    open();
    // The day before kUpdate, a date the post's index check refuses, as the message shows.
    session.edit().setDate(u"DATA_ATUALIZACAO", QDate(2009, 3, 30));
    // The tick is refused because the record cannot be posted; focus goes to the field at fault,
    // and the edit buffer keeps the tick while nothing is stored or written.
    ASSERT_FALSE(session.clickItemBox(Inss, true));
    EXPECT_EQ(prompts.infos,
              QStringList{QStringLiteral(
                  "Não existe índice de Correção Monetária para a data de atualização.")});
    EXPECT_EQ(view.focus, QStringList{QStringLiteral("DATA_ATUALIZACAO")});
    EXPECT_TRUE(session.isTicked(Inss));
    EXPECT_TRUE(buttonShown(Inss));
    EXPECT_TRUE(dialogs.opened.isEmpty());
    EXPECT_EQ(session.state(), RecordState::Edit);
    EXPECT_EQ(session.record().text(u"CALCULA_INSS"), QStringLiteral("S"));
    EXPECT_EQ(flag(Inss), QStringLiteral("N")) << "nothing is stored";
    EXPECT_FALSE(QFile::exists(session.caseFilePath()));
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(CaseSessionTest, ChangingTheContractWithTickedItemsAsksFirst) {
    open();
    for (CalculationItem item : {Salary, Thirteenth, Vacation, Notice, Overtime})
        ASSERT_TRUE(session.clickItemBox(item, true));
    insertRow("TAB_VARIACAO_SALARIAL", {{"ANO", 2005}, {"MES", 1}});
    // The new dates pass the checks of the post: they have their indices.
    program.insertIndex(QDate(2008, 7, 31), 1.2);
    program.insertIndex(QDate(2005, 2, 1), 1.1);
    // The question names what would go.
    const QString question = QStringLiteral(
        "Para mudar as datas do Pacto, os Itens de Cálculo marcados serão desmarcados e os seus "
        "dados excluídos:\n\nAviso Prévio, Salário, 13º Salário, Férias, Horas Extras.\n\n"
        "A Variação Salarial (1 mês) também será excluída.\n\nConfirma ?");

    // No: the results go, the dates come back and the picker keeps the focus.
    session.edit().setDate(u"DATA_FIM_PACTO", QDate(2008, 7, 31));
    // Declined: the date returns to its stored value, the results are cleared, the ticks stay and
    // the date keeps the focus.
    EXPECT_FALSE(session.leaveContractDate(QStringLiteral("DATA_FIM_PACTO")));
    EXPECT_EQ(prompts.questions, QStringList{question});
    EXPECT_EQ(session.record().date(u"DATA_FIM_PACTO"), kEnd);
    EXPECT_EQ(session.record().money(u"TOTAL_CALCULO"), Money());
    EXPECT_EQ(view.focus.last(), QStringLiteral("DATA_FIM_PACTO"));
    EXPECT_TRUE(session.isTicked(Salary));

    // Yes: every item is unticked in its order with its rows, and the salary history goes.
    engine.calls.clear();
    prompts.answers = {true};
    session.edit().setDate(u"DATA_INICIO_PACTO", QDate(2005, 2, 1));
    // Accepted: each ticked item is unticked with its rows, then the salary history rows go.
    EXPECT_TRUE(session.leaveContractDate(QStringLiteral("DATA_INICIO_PACTO")));
    EXPECT_EQ(session.countTickedItems(), 0);
    EXPECT_EQ(engine.calls.filter(QStringLiteral("Delete")),
              (QStringList{QStringLiteral("DeleteCaseRows tab_salario"),
                           QStringLiteral("DeleteCaseRows tab_13_salario"),
                           QStringLiteral("DeleteCaseRows tab_ferias"),
                           QStringLiteral("DeleteCaseRows tab_horas_extras"),
                           QStringLiteral("DeleteCaseRows tab_jt_extra"),
                           QStringLiteral("DeleteCaseRows TAB_VARIACAO_SALARIAL")}));
    // 13=N and ferias=N because the 13th salary and vacation were unticked before the notice.
    EXPECT_TRUE(engine.calls.contains(
        QStringLiteral("RemoveNoticePeriod 13=N ferias=N 30/06/2008 01/02/2005 123")))
        << "the notice goes after the 13th salary and vacation";
    EXPECT_EQ(rows("TAB_VARIACAO_SALARIAL"), 0u);
    // The unticks change only the edit buffer, so the stored salary flag is still "S" until the
    // next post.
    EXPECT_EQ(session.state(), RecordState::Edit) << "the flags wait for the next post";
    EXPECT_EQ(session.record().text(u"CALCULA_SALARIO"), QStringLiteral("N"));
    EXPECT_EQ(flag(Salary), QStringLiteral("S"));

    // Without ticked items, or with only the update date changed, nothing is asked.
    prompts.questions.clear();
    // With nothing ticked, leaving the date asks nothing.
    EXPECT_TRUE(session.leaveContractDate(QStringLiteral("DATA_FIM_PACTO")));
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(CaseSessionTest, AContractDateThePostWouldRefuseIsRefusedBeforeAnythingIsUnticked) {
    open();
    for (CalculationItem item : {Salary, Thirteenth, Overtime})
        ASSERT_TRUE(session.clickItemBox(item, true));
    insertRow("TAB_VARIACAO_SALARIAL", {{"ANO", 2005}, {"MES", 1}});
    insertRow("TAB_SALARIO", {{"ANO", 2005}, {"MES", 1}});
    engine.calls.clear();
    prompts.answers = {true};

    // A dismissal before the start: the check's message, no question, nothing deleted.
    session.edit().setDate(u"DATA_FIM_PACTO", QDate(2004, 1, 1));
    // The date check runs before the question: a dismissal before the start gets the check's
    // message, nothing is asked or deleted, and the typed date stays.
    EXPECT_FALSE(session.leaveContractDate(QStringLiteral("DATA_FIM_PACTO")));
    EXPECT_EQ(prompts.infos, QStringList{QStringLiteral(
                                 "Data da Dispensa deve ser MAIOR que o Início do Pacto.")});
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(view.focus.last(), QStringLiteral("DATA_FIM_PACTO"));
    EXPECT_EQ(session.countTickedItems(), 3);
    EXPECT_TRUE(engine.calls.filter(QStringLiteral("Delete")).isEmpty());
    EXPECT_EQ(rows("TAB_VARIACAO_SALARIAL") + rows("TAB_SALARIO"), 2u);
    EXPECT_EQ(session.record().date(u"DATA_FIM_PACTO"), QDate(2004, 1, 1))
        << "the typed date stays for the user to mend";
}

TEST_F(CaseSessionTest, DesmarcarUnticksEverythingAndStoresIt) {
    open();
    for (CalculationItem item : {Fgts, Interest, Fines})
        ASSERT_TRUE(session.clickItemBox(item, true));
    // Unticking all deletes each item's rows, stores "N" flags and writes the file, leaving the
    // record in Browse.
    ASSERT_TRUE(session.untickAll());
    EXPECT_EQ(session.countTickedItems(), 0);
    for (CalculationItem item : ItemsInWindowOrder())
        EXPECT_EQ(flag(item), QStringLiteral("N"));
    EXPECT_EQ(rows("TAB_FGTS") + rows("TAB_JUROS") + rows("TAB_MULTAS"), 0u);
    EXPECT_TRUE(fileSays("<CALCULA_MULTAS>N</CALCULA_MULTAS>"));
    EXPECT_EQ(session.state(), RecordState::Browse);
}

TEST_F(CaseSessionTest, ChangingTheUpdateDateClearsTheResultsOnly) {
    open();
    ASSERT_TRUE(session.clickItemBox(Salary, true));
    ASSERT_TRUE(session.calculate());
    program.insertIndex(QDate(2009, 4, 1), 1.3);
    engine.calls.clear();
    session.edit().setDate(u"DATA_ATUALIZACAO", QDate(2009, 4, 1));
    // Saving a new update date clears the totals and the monthly statement but keeps the items
    // ticked.
    ASSERT_TRUE(session.save());
    EXPECT_EQ(view.statuses.last(), QStringLiteral("Salvo."));
    EXPECT_EQ(stored().money(u"TOTAL_CALCULO"), Money());
    EXPECT_EQ(stored().money(u"VALOR_SALARIO"), Money());
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("DeleteCaseRows tab_demonstrativo_mensal")));
    EXPECT_TRUE(session.isTicked(Salary));
    EXPECT_FALSE(view.print);
}

TEST_F(CaseSessionTest, ANewFixedSalaryReachesEveryMonthOfTheHistory) {
    open();
    // The months hold the former reference, 1.000,00: nothing of the user's is replaced.
    insertRow("TAB_VARIACAO_SALARIAL", {{"ANO", 2005}, {"MES", 1}, {"SALARIO_FIXO", 10'000'000}});
    insertRow("TAB_VARIACAO_SALARIAL", {{"ANO", 2005}, {"MES", 2}});
    // Every month takes 2.500,00 and the results are cleared, leaving the record in Edit.
    ASSERT_TRUE(session.setFixedSalary(Money::fromUnits(25'000'000)));
    for (const Row& month :
         RowStore(program.database()).caseRows(CaseTable(u"TAB_VARIACAO_SALARIAL"), kCase))
        EXPECT_EQ(month.money(u"SALARIO_FIXO"), Money::fromUnits(25'000'000));
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(session.record().money(u"TOTAL_CALCULO"), Money());
    EXPECT_EQ(session.state(), RecordState::Edit);
}

TEST_F(CaseSessionTest, TheFixedSalaryKeepsTheValuesGivenByPeriodUnlessTheUserAgrees) {
    open();
    const auto history = [this] {
        QStringList values;
        for (const Row& month :
             RowStore(program.database()).caseRows(CaseTable(u"TAB_VARIACAO_SALARIAL"), kCase))
            values << FormatMoney(month.money(u"SALARIO_FIXO"));
        return values;
    };
    insertRow("TAB_VARIACAO_SALARIAL", {{"ANO", 2005}, {"MES", 1}, {"SALARIO_FIXO", 10'000'000}});
    insertRow("TAB_VARIACAO_SALARIAL", {{"ANO", 2005}, {"MES", 2}, {"SALARIO_FIXO", 12'000'000}});
    insertRow("TAB_VARIACAO_SALARIAL", {{"ANO", 2005}, {"MES", 3}, {"SALARIO_FIXO", 13'000'000}});

    // The same value typed again: no question, nothing rebuilt, the results stay.
    ASSERT_TRUE(session.setFixedSalary(Money::fromUnits(10'000'000)));
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(history(), (QStringList{QStringLiteral("1.000,00"), QStringLiteral("1.200,00"),
                                      QStringLiteral("1.300,00")}));
    EXPECT_EQ(session.record().money(u"TOTAL_CALCULO"), Money::fromUnits(99'990'000));

    // Another value: the question names what goes; No keeps everything.
    ASSERT_TRUE(session.setFixedSalary(Money::fromUnits(15'000'000)));
    // The months at 1.200,00 and 1.300,00 differ from the reference 1.000,00, hence "2 meses";
    // declining keeps the months, the record's salary and the total.
    EXPECT_EQ(prompts.questions,
              QStringList{QStringLiteral(
                  "2 meses da Variação Salarial têm valor diferente do Salário Referência "
                  "(1.000,00).\nTodos os meses passarão a 1.500,00 e os resultados do cálculo "
                  "serão apagados.\n\nConfirma ?")});
    EXPECT_EQ(history(), (QStringList{QStringLiteral("1.000,00"), QStringLiteral("1.200,00"),
                                      QStringLiteral("1.300,00")}));
    EXPECT_EQ(session.record().money(u"SALARIO_FIXO"), Money::fromUnits(10'000'000));
    EXPECT_EQ(session.record().money(u"TOTAL_CALCULO"), Money::fromUnits(99'990'000));

    // Yes: every month takes it.
    prompts.answers = {true};
    // The queued Yes is taken: all three months become 1.500,00 and the total is cleared.
    ASSERT_TRUE(session.setFixedSalary(Money::fromUnits(15'000'000)));
    EXPECT_EQ(history(), (QStringList{QStringLiteral("1.500,00"), QStringLiteral("1.500,00"),
                                      QStringLiteral("1.500,00")}));
    EXPECT_EQ(session.record().money(u"TOTAL_CALCULO"), Money());
}

TEST_F(CaseSessionTest, CalculatingWithNothingTickedRunsTheSevenDefaultItems) {
    open();
    ASSERT_TRUE(session.calculate());
    for (CalculationItem item : ItemsInWindowOrder()) {
        const bool isDefault = std::ranges::count(DefaultItems(), item) > 0;
        EXPECT_EQ(session.isTicked(item), isDefault) << ItemInfo(item).caption.toStdString();
        EXPECT_EQ(flag(item), isDefault ? QStringLiteral("S") : QStringLiteral("N"));
    }
    // The progress maximum is 15 with the seven default items, against 3 with two ticked items
    // below.
    EXPECT_EQ(view.progressMaximum, 15);
    // The engine prepares the salary history, creates defaults for salary, 13th salary and
    // vacation, then runs. The notice, FGTS, INSS and IR default rows appear without engine calls,
    // as the next check shows.
    EXPECT_EQ(engine.calls,
              (QStringList{
                  QStringLiteral("PrepareSalaryHistory 123"),
                  QStringLiteral("CreateSalaryDefaults 30/06/2008 10/01/2005 123"),
                  QStringLiteral("CreateThirteenthDefaults 123 (contract 10/01/2005 30/06/2008)"),
                  QStringLiteral("CreateVacationDefaults 30/06/2008 10/01/2005 123"),
                  QStringLiteral("RunCalculation")}));
    for (const char* table : {"TAB_AVISO_PREVIO", "TAB_FGTS", "TAB_INSS", "TAB_IR"})
        EXPECT_EQ(rows(table), 1u) << table;
    EXPECT_TRUE(dialogs.opened.isEmpty());
    // The total is what FakeEngine's run left, and the calculation is timestamped at 10:30 on the
    // fixed today.
    EXPECT_EQ(stored().money(u"TOTAL_CALCULO"), Money::fromUnits(15'000'000));
    EXPECT_EQ(stored().timestamp(u"DATA_CALCULO"), QDateTime(QDate(2009, 4, 15), QTime(10, 30)));
    // The file writes money without grouping or decimal zeros: 1.500,00 as 1500.
    EXPECT_TRUE(fileSays("<TOTAL_CALCULO>1500</TOTAL_CALCULO>"));
    EXPECT_EQ(view.calculationsEnded, 1);
    EXPECT_TRUE(view.print);
}

TEST_F(CaseSessionTest, CalculatingTickedItemsPreparesTheSalaryHistoryFirst) {
    open();
    for (CalculationItem item : {Salary, Fgts})
        ASSERT_TRUE(session.clickItemBox(item, true));
    engine.calls.clear();
    ASSERT_TRUE(session.calculate());
    // With items ticked no defaults are created: only the history is prepared before the run.
    EXPECT_EQ(engine.calls, (QStringList{QStringLiteral("PrepareSalaryHistory 123"),
                                         QStringLiteral("RunCalculation")}));
    EXPECT_EQ(view.progressMaximum, 3);
    EXPECT_EQ(session.countTickedItems(), 2);
}

TEST_F(CaseSessionTest, AFailedCalculationRestoresTheWindowAndKeepsTheOldTotals) {
    open();
    ASSERT_TRUE(session.clickItemBox(Salary, true));
    const QByteArray before = caseFile();
    engine.failure = QStringLiteral("Variação Salarial não encontrada.");
    EXPECT_FALSE(session.calculate());
    EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("Variação Salarial não encontrada.")});
    // The window leaves calculating mode even on failure.
    EXPECT_EQ(view.calculationsEnded, 1);
    EXPECT_FALSE(view.calculating);
    EXPECT_EQ(session.state(), RecordState::Edit);
    // The buffer holds the calculation time, but the record is not stored and the file keeps its
    // bytes.
    EXPECT_EQ(session.record().timestamp(u"DATA_CALCULO"),
              QDateTime(QDate(2009, 4, 15), QTime(10, 30)));
    EXPECT_TRUE(stored().isNull(u"DATA_CALCULO")) << "the record is not stored";
    EXPECT_EQ(caseFile(), before);
}

TEST_F(CaseSessionTest, ACalculationRefusedByTheDateChecksShowsTheCheck) {
    // With no daily indices the update date check refuses before the engine runs, giving
    // information and not an error.
    program.database().execute(QStringLiteral("DELETE FROM DIARIO"));
    open();
    EXPECT_FALSE(session.calculate());
    EXPECT_EQ(prompts.infos,
              QStringList{QStringLiteral(
                  "Não existe índice de Correção Monetária para a data de atualização.")});
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_FALSE(engine.calls.contains(QStringLiteral("RunCalculation")));
    EXPECT_EQ(view.calculationsEnded, 1);
}

TEST_F(CaseSessionTest, SalaryHistoryButtonTakesTheLatestMonthIntoTheRecord) {
    open();
    // The dialog adds June 2008 at 300,00 per unit "M", later than the month inserted below.
    dialogs.salaryHistory = {true, false, [this](qint64) {
                                 Row month(CaseTable(u"TAB_VARIACAO_SALARIAL"));
                                 month.setInteger(u"PROCESSO_ID", kCase);
                                 month.setInteger(u"ANO", 2008);
                                 month.setInteger(u"MES", 6);
                                 month.setMoney(u"SALARIO_FIXO", Money::fromUnits(3'000'000));
                                 month.setText(u"UNIDADE_SALARIO_FIXO", QStringLiteral("M"));
                                 RowStore(program.database()).insert(month);
                             }};
    insertRow("TAB_VARIACAO_SALARIAL", {{"ANO", 2005}, {"MES", 1}});
    ASSERT_TRUE(session.pressSalaryHistory());
    EXPECT_EQ(engine.calls.first(), QStringLiteral("PrepareSalaryHistory 123"));
    // The record takes the latest month's salary and unit, stored and written.
    EXPECT_EQ(stored().money(u"SALARIO_FIXO"), Money::fromUnits(3'000'000));
    EXPECT_EQ(stored().text(u"UNIDADE_SALARIO_FIXO"), QStringLiteral("M"));
    EXPECT_TRUE(fileSays("<SALARIO_FIXO>300</SALARIO_FIXO>"));

    // Cancelled: the history is still prepared, and nothing else is called.
    dialogs.salaryHistory = {false, false, {}};
    engine.calls.clear();
    ASSERT_TRUE(session.pressSalaryHistory());
    EXPECT_EQ(engine.calls, QStringList{QStringLiteral("PrepareSalaryHistory 123")});
}

TEST_F(CaseSessionTest, ImportChecksTheItemTablesAndWritesTheFileOnce) {
    // Notice "N" with a notice row; FGTS ticked without its row; interest ticked without its row.
    program.database().execute(QStringLiteral(
        "UPDATE TAB_PROCESSO SET CALCULA_FGTS = 'S', CALCULA_JUROS = 'S', "
        "CALCULA_MULTAS = 'S', CALCULA_13_SALARIO = 'S', CALCULA_HORAS_EXTRAS = 'S'"));
    insertRow("TAB_AVISO_PREVIO");
    const QString path = program.folder() + QStringLiteral("entrada.QRA.XML");
    ExportCaseFile(program.database(), path, kCase, program.folder());
    engine.calls.clear();
    view.statuses.clear();

    ASSERT_TRUE(session.importCaseFile(path));
    EXPECT_EQ(session.caseFilePath(), path);
    EXPECT_TRUE(view.panelsVisible);
    EXPECT_TRUE(view.caseButtons);
    // Import checks: the unticked notice loses its row, FGTS gets one, interest is unticked and
    // fines stay ticked without a deletion.
    EXPECT_EQ(rows("TAB_AVISO_PREVIO"), 0u);
    EXPECT_EQ(rows("TAB_FGTS"), 1u);
    EXPECT_FALSE(session.isTicked(Interest));
    EXPECT_FALSE(boxShown(Interest));
    EXPECT_TRUE(session.isTicked(Fines));
    EXPECT_EQ(flag(Interest), QStringLiteral("N"));
    // The corrected flags are written back to the imported file's path.
    EXPECT_TRUE(fileSays("<CALCULA_JUROS>N</CALCULA_JUROS>")) << "written back to the file opened";
    EXPECT_TRUE(view.statuses.contains(QStringLiteral("Validando Tabelas.")));
    EXPECT_TRUE(view.statuses.contains(QStringLiteral("Excluindo da Tabela tab_aviso_previo")));
    EXPECT_TRUE(view.statuses.contains(QStringLiteral("Tabelas Validadas.")));
    EXPECT_EQ(view.statuses.last(), QString());
    EXPECT_EQ(engine.calls.first(), QStringLiteral("PrepareSalaryHistory 123"));
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("DeleteCaseRowsWithStatus tab_salario")));
    // The 13th salary gets its defaults, and overtime gets its schedule row.
    EXPECT_TRUE(engine.calls.contains(
        QStringLiteral("CreateThirteenthDefaults 123 (contract 10/01/2005 30/06/2008)")));
    EXPECT_EQ(rows("TAB_JT_EXTRA"), 1u) << "a ticked overtime without rows gets its schedule";
    EXPECT_FALSE(engine.calls.contains(QStringLiteral("DeleteCaseRowsWithStatus tab_multas")));
    EXPECT_TRUE(dialogs.opened.isEmpty());
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(CaseSessionTest, OpeningACaseRunsNoSwitchOfThePreviousCase) {
    open();
    for (CalculationItem item : {Thirteenth, Notice})
        ASSERT_TRUE(session.clickItemBox(item, true));
    // Replaces the stored record so reopening the same id shows a fresh, unticked case.
    RowStore(program.database()).deleteCaseRows(CaseTable(u"TAB_PROCESSO"), kCase);
    RowStore(program.database()).insert(NewCaseRecord());
    engine.calls.clear();
    open();
    EXPECT_EQ(session.countTickedItems(), 0);
    // Reopening makes no engine calls at all, so no item of the previous case is unticked through
    // the engine.
    EXPECT_TRUE(engine.calls.isEmpty()) << engine.calls.join(u'\n').toStdString();
}

TEST_F(CaseSessionTest, AFailedImportShowsNoCaseAndLeavesTheFileAlone) {
    open();
    const QString path = program.folder() + QStringLiteral("quebrado.QRA.XML");
    // A case element with a table but no case data.
    const QByteArray broken = "<PROCESSO>\r\n <TAB_XPTO>\r\n </TAB_XPTO>\r\n</PROCESSO>\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();

    EXPECT_FALSE(session.importCaseFile(path));
    EXPECT_EQ(
        prompts.errors,
        QStringList{QStringLiteral("O arquivo \"%1\" não contém os dados do processo.").arg(path)});
    EXPECT_FALSE(session.hasCase());
    EXPECT_FALSE(view.panelsVisible);
    // With no case shown, calculating refuses, and the file keeps its bytes.
    EXPECT_FALSE(session.calculate());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), broken);
}

// The import's checks change the case (the interest box), but a row of another case was dropped
// with a message: writing now would remove it from the file without the user's doing.
TEST_F(CaseSessionTest, AnImportThatDroppedRowsLeavesTheFileAlone) {
    program.database().execute(QStringLiteral("UPDATE TAB_PROCESSO SET CALCULA_JUROS = 'S'"));
    const QString path = program.folder() + QStringLiteral("misto.QRA.XML");
    ExportCaseFile(program.database(), path, kCase, program.folder());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray mixed = file.readAll();
    file.close();
    // Adds an FGTS row of case 999 before the closing tag, which the import drops with a message.
    mixed.replace("</PROCESSO>", " <TAB_FGTS>\r\n  <PROCESSO_ID>999</PROCESSO_ID>\r\n"
                                 " </TAB_FGTS>\r\n</PROCESSO>");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(mixed);
    file.close();

    ASSERT_TRUE(session.importCaseFile(path));
    EXPECT_EQ(session.lastImportDroppedRows(), 1);
    // The import's checks still untick interest in the database, yet the file keeps its mixed
    // bytes.
    EXPECT_EQ(flag(Interest), QStringLiteral("N"));
    EXPECT_EQ(prompts.messages.filter(QStringLiteral("ao processo 999")).size(), 1)
        << prompts.messages.join(u'\n').toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), mixed);
}

TEST_F(CaseSessionTest, SaveAsRenumbersTheCaseAndWritesTheChosenFile) {
    open();
    dialogStoresItsRow(Fgts, true);
    ASSERT_TRUE(session.clickItemBox(Fgts, true));
    // Fields are number, year, VARA, REGIONAL, SEQUENCIAL and DV; the case and its rows move to
    // 456.
    ASSERT_TRUE(
        session.renumber({QStringLiteral("456"), QStringLiteral("2010"), QStringLiteral("2"),
                          QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7")}));
    EXPECT_EQ(session.caseId(), 456);
    EXPECT_EQ(RowStore(program.database()).caseRows(CaseTable(u"TAB_FGTS"), 456).size(), 1u);
    // The proposed path is the numbered name in the case folder.
    EXPECT_EQ(session.proposedSaveAsPath(),
              caseFolder() + QStringLiteral("00456.2010.002.03.04.QRA.XML"));

    const QString chosen = program.folder() + QStringLiteral("outro.QRA.XML");
    ASSERT_TRUE(session.saveAs(chosen));
    EXPECT_EQ(session.caseFilePath(), chosen);
    EXPECT_TRUE(fileSays("<PROCESSO_ID>456</PROCESSO_ID>"));
    EXPECT_TRUE(fileSays("<DV>7</DV>"));

    // After a cancelled Save As the path is the numbered name in the current file's folder, here
    // the program folder.
    session.saveAsCancelled();
    EXPECT_EQ(session.caseFilePath(),
              program.folder() + QStringLiteral("00456.2010.002.03.04.QRA.XML"));
}

TEST_F(CaseSessionTest, ARecordWhoseIdentifierIsNotItsNumberTakesItsRowsAlong) {
    // A file renumbered by an older program keeps PROCESSO_ID while NUMERO changed.
    insertRow("TAB_FGTS");
    // NUMERO 124 differs from PROCESSO_ID 123.
    program.database().execute(
        QStringLiteral("UPDATE TAB_PROCESSO SET NUMERO = 124, CALCULA_FGTS = 'S'"));
    const QString path = program.folder() + QStringLiteral("antigo.QRA.XML");
    ExportCaseFile(program.database(), path, kCase, program.folder());
    ASSERT_TRUE(session.importCaseFile(path));
    ASSERT_TRUE(session.clickItemBox(Fines, true));
    // After the import and a posted tick the case is 124, its FGTS rows move with it and case 123
    // is gone.
    EXPECT_EQ(session.caseId(), 124);
    EXPECT_FALSE(ReadCaseRecord(program.database(), kCase));
    EXPECT_EQ(RowStore(program.database()).caseRows(CaseTable(u"TAB_FGTS"), 124).size(), 1u);
    EXPECT_TRUE(fileSays("<PROCESSO_ID>124</PROCESSO_ID>"));
}

} // namespace
} // namespace quorra::test
