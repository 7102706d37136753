/*
 * Tests the calculation run and the salary history on an EarningsFixture database.
 * RecordingFeedback captures status texts, progress steps and event pumps, so a run's order and
 * reporting can be compared. CalculationRunTest's SetUp inserts a case and prepares its salary
 * defaults and history. Each test then ticks CALCULA_* flags, stores item rows, calls
 * runCalculation and checks the totals on record and the stored statement. SalaryHistoryTest
 * checks when prepareSalaryHistory creates, keeps, rebuilds or refuses a case's salary history.
 */
#include "base/Error.h"
#include "core/database/RowStore.h"
#include "core/engine/EarningsFixture.h"

namespace quorra::test {
namespace {

// Records every feedback call instead of showing it, so tests can compare the texts and count the
// steps.
class RecordingFeedback : public Feedback {
public:
    void showStatus(const QString& text) override { statuses << text; }
    void advanceProgress() override { ++advances; }
    void completeProgress() override { completed = true; }
    void processPendingEvents() override { ++pumps; }

    QStringList statuses;
    int advances = 0;
    bool completed = false;
    int pumps = 0;
};

// A contract from 10 January to 15 March 2005 with a fixed salary of 1,000.00 and the factor 1:
// the salary balance of March is 500.00.
class CalculationRunTest : public EarningsFixture {
protected:
    // The history is prepared from the inserted record, so insertCase must run first; the salary
    // defaults take the dismissal date before the start date.
    void SetUp() override {
        record =
            insertCase(QDate(2005, 1, 10), QDate(2005, 3, 15), QDate(2005, 4, 1), Amount("1000"));
        modules.salary.createSalaryDefaults(QDate(2005, 3, 15), QDate(2005, 1, 10), kCase);
        modules.salary.prepareSalaryHistory(record);
    }

    // Sets each named flag to "S" on the case record that the run reads.
    void tick(std::initializer_list<const char16_t*> flags) {
        for (const char16_t* flag : flags)
            record.setText(QStringView(flag), QStringLiteral("S"));
    }

    // Stores a one-entry row for the given month of 2005 in a credit or debit table.
    void insertEntry(const QString& table, int month, Money value) {
        Row row = newRow(table);
        row.setText(u"DESCRICAO", QStringLiteral("Lançamento"));
        row.setInteger(u"ANO", 2005);
        row.setInteger(u"MES", month);
        row.setMoney(u"VALOR", value);
        store(row);
    }

    void run() { modules.run.runCalculation(record, progress); }

    Row record{CaseTable(u"TAB_PROCESSO")};
    RecordingFeedback progress;
};

TEST_F(CalculationRunTest, RunsTheTickedItemsInOrderAndTotalsThem) {
    tick({u"CALCULA_SALARIO", u"CALCULA_OUTROS_CRED", u"CALCULA_OUTROS_DEB"});
    insertEntry(QStringLiteral("TAB_OUTROS_CREDITO"), 2, Amount("100"));
    insertEntry(QStringLiteral("TAB_OUTROS_DEBITO"), 1, Amount("30"));
    // VALOR_FERIAS is set but its item is not ticked, so the run resets it to zero, as checked
    // below.
    record.setMoney(u"VALOR_FERIAS", Amount("77"));
    run();

    // The old statement is deleted first, then each ticked item runs in this order, and completion
    // is reported last.
    EXPECT_EQ(progress.statuses, QStringList({QStringLiteral("Excluindo Demonstrativo Mensal."),
                                              QStringLiteral("Calculando Salário."),
                                              QStringLiteral("Calculando Outros (Crédito)."),
                                              QStringLiteral("Calculando Outros (Débito)."),
                                              QStringLiteral("Cálculo completo.")}));
    // One progress step per ticked item: three here.
    EXPECT_EQ(progress.advances, 3);
    EXPECT_TRUE(progress.completed);
    EXPECT_GE(progress.pumps, 3);
    EXPECT_TRUE(record.timestamp(u"DATA_CALCULO").isValid());
    EXPECT_EQ(record.money(u"VALOR_SALARIO"), Amount("500"));
    EXPECT_EQ(record.money(u"VALOR_OUTROS_CRED"), Amount("100"));
    EXPECT_EQ(record.money(u"VALOR_OUTROS_DEB"), Amount("30"));
    EXPECT_EQ(record.money(u"VALOR_FERIAS"), Money());
    // 500 of salary + 100 of credit - 30 of debit = 570.
    EXPECT_EQ(record.money(u"TOTAL_CALCULO"), Amount("570"));
    EXPECT_EQ(record.money(u"LIQUIDO_RECLAMANTE"), Amount("570"));
    // The statement is in the database when the run ends.
    EXPECT_EQ(RowStore(database).caseRows(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"), kCase).size(),
              3u);
}

TEST_F(CalculationRunTest, DebitsAloneMakeTheTotalNegativeAndTheNetZero) {
    tick({u"CALCULA_OUTROS_DEB"});
    insertEntry(QStringLiteral("TAB_OUTROS_DEBITO"), 1, Amount("30"));
    run();
    // The total goes to -30, but the net comes out zero rather than negative.
    EXPECT_EQ(record.money(u"TOTAL_CALCULO"), Amount("-30"));
    EXPECT_EQ(record.money(u"LIQUIDO_RECLAMANTE"), Money());
}

TEST_F(CalculationRunTest, InssAddsTheRespondentsSharesAndTakesTheClaimantsFromTheNet) {
    tick({u"CALCULA_SALARIO", u"CALCULA_INSS"});
    // One INSS band up to 2000 at 8 %, so the claimant's share of 500 is 40.
    database.execute(QStringLiteral("INSERT INTO FAIXASINSS (Ano, Mes, LimiteMinimo, Limite1, "
                                    "Percentual1, Limite2, Percentual2, Limite3, Percentual3, "
                                    "Limite4, Percentual4, Limite5, Percentual5) "
                                    "VALUES (2005, 3, 0, 2000, 8, 0, 0, 0, 0, 0, 0, 0, 0)"));
    Row inss = newRow(QStringLiteral("TAB_INSS"));
    inss.setText(u"IND_CALCULA_RECLAMANTE", QStringLiteral("S"));
    inss.setInteger(u"TIPO_RECOLHIMENTO_RECLAMA", 1);
    inss.setText(u"IND_DESCONTAR_RECLAMADO", QStringLiteral("N"));
    inss.setText(u"IND_CALCULA_RECLAMADO", QStringLiteral("S"));
    inss.setDecimal(u"PERCENTUAL_EMPREGADOR", 20);
    inss.setDecimal(u"PERCENTUAL_RAT", 2);
    inss.setDecimal(u"PERCENTUAL_TERCEIROS", 5);
    inss.setText(u"IND_SALARIO", QStringLiteral("S"));
    store(inss);
    run();

    // The respondent's shares are 20 %, 2 % and 5 % of 500: 100, 10 and 25; with the claimant's 40
    // they total 175.
    EXPECT_EQ(record.money(u"VALOR_INSS_RECLAMANTE"), Amount("40"));
    EXPECT_EQ(record.money(u"VALOR_INSS_EMPREGADOR"), Amount("100"));
    EXPECT_EQ(record.money(u"VALOR_INSS_RAT"), Amount("10"));
    EXPECT_EQ(record.money(u"VALOR_INSS_TERCEIROS"), Amount("25"));
    EXPECT_EQ(record.money(u"VALOR_INSS_TOTAL"), Amount("175"));
    // The total adds only the respondent's 135 to the salary, while the net takes the claimant's
    // 40 off the 500.
    EXPECT_EQ(record.money(u"TOTAL_CALCULO"),
              Amount("500") + Amount("100") + Amount("10") + Amount("25"));
    EXPECT_EQ(record.money(u"LIQUIDO_RECLAMANTE"), Amount("500") - Amount("40"));
}

TEST_F(CalculationRunTest, InssWithoutItsRowCountsZeros) {
    tick({u"CALCULA_SALARIO", u"CALCULA_INSS"});
    // With no TAB_INSS row, this old value is reset to zero and nothing is added to the total or
    // taken from the net.
    record.setMoney(u"VALOR_INSS_RAT", Amount("9"));
    run();
    EXPECT_EQ(record.money(u"VALOR_INSS_RAT"), Money());
    EXPECT_EQ(record.money(u"TOTAL_CALCULO"), Amount("500"));
    EXPECT_EQ(record.money(u"LIQUIDO_RECLAMANTE"), Amount("500"));
}

TEST_F(CalculationRunTest, IncomeTaxComesOffTheNetOnly) {
    tick({u"CALCULA_SALARIO", u"CALCULA_IR"});
    // One band from 100 to 10000 at 10 % with no deduction, so the tax on 500 is 50.
    database.execute(QStringLiteral("INSERT INTO FAIXASIR (Ano, Mes, LimiteMinimo, Limite1, "
                                    "Percentual1, Deducao1, Limite2, Percentual2, Deducao2, "
                                    "Limite3, Percentual3, Deducao3, PercentualMaximo, "
                                    "DeducaoMaximo) "
                                    "VALUES (2005, 3, 100, 10000, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
    Row tax = newRow(QStringLiteral("TAB_IR"));
    tax.setText(u"IND_SALARIO", QStringLiteral("S"));
    store(tax);
    run();
    EXPECT_EQ(record.money(u"VALOR_IR"), Amount("50"));
    EXPECT_EQ(record.money(u"TOTAL_CALCULO"), Amount("500"));
    EXPECT_EQ(record.money(u"LIQUIDO_RECLAMANTE"), Amount("450"));
}

TEST_F(CalculationRunTest, TheRunReplacesTheOldStatement) {
    tick({u"CALCULA_SALARIO"});
    // A statement month from 1999 that the run must delete.
    Row old = newRow(QStringLiteral("TAB_DEMONSTRATIVO_MENSAL"));
    old.setInteger(u"ANO", 1999);
    old.setInteger(u"MES", 1);
    store(old);
    run();
    const std::vector<Row> months = rows(QStringLiteral("TAB_DEMONSTRATIVO_MENSAL"));
    // Only the salary of March is computed here, so the statement holds that one month.
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months.front().integer(u"MES"), 3);
    EXPECT_EQ(months.front().money(u"SALARIO"), Amount("500"));
}

TEST_F(CalculationRunTest, AnErrorKeepsWhatWasWrittenAndTheOldTotals) {
    tick({u"CALCULA_SALARIO", u"CALCULA_HORAS_EXTRAS"});
    // An overtime row with no year or month makes that item fail with month 0/0.
    store(newRow(QStringLiteral("TAB_HORAS_EXTRAS")));
    record.setMoney(u"TOTAL_CALCULO", Amount("999"));
    record.setMoney(u"VALOR_SALARIO", Amount("111"));

    EXPECT_EQ(CalculationMessage([&] { run(); }),
              QStringLiteral("Horas Extras: mês inválido (0/0)."));
    // After the error, the totals keep their old values, yet DATA_CALCULO is still set.
    EXPECT_EQ(record.money(u"TOTAL_CALCULO"), Amount("999"));
    EXPECT_EQ(record.money(u"VALOR_SALARIO"), Amount("111"));
    EXPECT_TRUE(record.timestamp(u"DATA_CALCULO").isValid());
    // The salary computed before the error stays, in its table and in the statement.
    EXPECT_EQ(modules.salary.salaryTotal(kCase), Amount("500"));
    ASSERT_EQ(rows(QStringLiteral("TAB_DEMONSTRATIVO_MENSAL")).size(), 1u);
    EXPECT_EQ(rows(QStringLiteral("TAB_DEMONSTRATIVO_MENSAL")).front().money(u"SALARIO"),
              Amount("500"));

    // Nothing is left half open: the next run, with the item fixed, goes through.
    database.execute(QStringLiteral("DELETE FROM TAB_HORAS_EXTRAS"));
    // With the bad row deleted, the same run succeeds, so the failed run left nothing open that
    // would block it.
    run();
    EXPECT_EQ(record.money(u"TOTAL_CALCULO"), Amount("500"));
}

class SalaryHistoryTest : public EarningsFixture {
protected:
    // Reads every stored salary-history row.
    std::vector<Row> history() const { return rows(QStringLiteral("TAB_VARIACAO_SALARIAL")); }
};

TEST_F(SalaryHistoryTest, CoversTheContractWithTheCasesSalary) {
    // From 20 November 2005 to 3 February 2006 the history covers four months, each with the
    // case's salary of 3 in unit "M".
    const Row record = insertCase(QDate(2005, 11, 20), QDate(2006, 2, 3), QDate(2006, 4, 1),
                                  Amount("3"), QStringLiteral("M"));
    modules.salary.prepareSalaryHistory(record);
    const std::vector<Row> months = history();
    ASSERT_EQ(months.size(), 4u);
    EXPECT_EQ(months.front().integer(u"ANO"), 2005);
    EXPECT_EQ(months.front().integer(u"MES"), 11);
    EXPECT_EQ(months.back().integer(u"ANO"), 2006);
    EXPECT_EQ(months.back().integer(u"MES"), 2);
    for (const Row& month : months) {
        EXPECT_EQ(month.money(u"SALARIO_FIXO"), Amount("3"));
        EXPECT_EQ(month.text(u"UNIDADE_SALARIO_FIXO"), QStringLiteral("M"));
        EXPECT_EQ(month.text(u"UNIDADE_PARADIGMA"), QStringLiteral("M"));
        EXPECT_EQ(month.money(u"SALARIO_VARIAVEL"), Money());
        EXPECT_EQ(month.money(u"PARADIGMA"), Money());
    }
}

TEST_F(SalaryHistoryTest, KeepsAMatchingHistoryAndRebuildsAStaleOne) {
    Row record =
        insertCase(QDate(2005, 1, 10), QDate(2005, 3, 15), QDate(2005, 4, 1), Amount("1000"));
    // The stored history is kept while the case stays the same, so its variable salary and
    // paradigm survive.
    insertHistory(2005, 1, Amount("800"), QStringLiteral("V"), Amount("50"));
    insertHistory(2005, 2, Amount("900"));
    insertHistory(2005, 3, Amount("1000"), QStringLiteral("V"), Amount("0"), Amount("1200"));
    modules.salary.prepareSalaryHistory(record);
    EXPECT_EQ(history().front().money(u"SALARIO_VARIAVEL"), Amount("50"));
    EXPECT_EQ(history().back().money(u"PARADIGMA"), Amount("1200"));

    // Changing the case's fixed salary rebuilds every month, which clears the variable salary and
    // paradigm.
    record.setMoney(u"SALARIO_FIXO", Amount("1100"));
    modules.salary.prepareSalaryHistory(record);
    for (const Row& month : history()) {
        EXPECT_EQ(month.money(u"SALARIO_FIXO"), Amount("1100"));
        EXPECT_EQ(month.money(u"SALARIO_VARIAVEL"), Money());
        EXPECT_EQ(month.money(u"PARADIGMA"), Money());
    }

    // Moving the dismissal to 2 April rebuilds the history over four months.
    record.setDate(u"DATA_FIM_PACTO", QDate(2005, 4, 2));
    modules.salary.prepareSalaryHistory(record);
    EXPECT_EQ(history().size(), 4u);
}

TEST_F(SalaryHistoryTest, RefusesACaseWithoutContractDatesAndKeepsTheHistory) {
    Row record =
        insertCase(QDate(2005, 1, 10), QDate(2005, 3, 15), QDate(2005, 4, 1), Amount("1000"));
    insertHistory(2005, 1, Amount("800"));
    // With no dismissal date, the call fails with this message and the stored history is left as
    // it was.
    record.setDate(u"DATA_FIM_PACTO", QDate());
    EXPECT_EQ(CalculationMessage([&] { modules.salary.prepareSalaryHistory(record); }),
              QStringLiteral("Informe as datas de Início do Pacto e de Dispensa do processo."));
    EXPECT_EQ(history().size(), 1u);
}

TEST_F(SalaryHistoryTest, AnEmptyContractStopsTheFirstItemThatNeedsAMonth) {
    // The start date is after the dismissal, so no month lies in the contract and the stored
    // history is emptied.
    Row record =
        insertCase(QDate(2005, 3, 10), QDate(2005, 1, 15), QDate(2005, 4, 1), Amount("1000"));
    insertHistory(2005, 1, Amount("800"));
    modules.salary.prepareSalaryHistory(record);
    EXPECT_TRUE(history().empty());

    record.setText(u"CALCULA_OUTROS_CRED", QStringLiteral("S"));
    Row credit = newRow(QStringLiteral("TAB_OUTROS_CREDITO"));
    credit.setText(u"DESCRICAO", QStringLiteral("Prêmio"));
    credit.setInteger(u"ANO", 2005);
    credit.setInteger(u"MES", 2);
    credit.setMoney(u"VALOR", Amount("10"));
    store(credit);
    // The first ticked item that needs a month of history stops the run with this message.
    EXPECT_EQ(CalculationMessage([&] { modules.run.runCalculation(record, feedback); }),
              QStringLiteral("Variação Salarial não encontrada."));
}

} // namespace
} // namespace quorra::test
