#include "core/database/RowStore.h"
#include "core/engine/ChargesFixture.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// The monthly table of 2004 (exempt up to 1,058.00, 15 % less 158.70 up to 2,115.00, then
// 27.5 % less 423.08) in July 2004 only.
class IncomeTaxFixture : public ChargesFixture {
protected:
    IncomeTaxFixture() { insertTableOf(2004, 7); }

    void insertTableOf(int year, int month) {
        insertIncomeTaxBands(year, month, 1058, {2115, 0, 0}, {15, 0, 0}, {158.70, 0, 0}, 27.5,
                             423.08);
    }

    IncomeTaxItem& incomeTax = modules.incomeTax;
};

struct BandCase {
    const char* what;
    const char* base;
    double rate;
    const char* deduction;
    const char* tax;
};

class TaxByBandCases : public IncomeTaxFixture, public testing::WithParamInterface<BandCase> {};

TEST_P(TaxByBandCases, TaxesTheWholeBaseLessTheBandsDeduction) {
    const BandCase& param = GetParam();
    const BandTax result = incomeTax.taxByBand(Amount(param.base), QDate(2004, 7, 15));
    EXPECT_EQ(result.rate, param.rate);
    EXPECT_EQ(result.deduction, Amount(param.deduction));
    EXPECT_EQ(result.tax, Amount(param.tax));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaxByBandCases,
    testing::Values(BandCase{"equal to the exemption limit", "1058", 0, "0", "0"},
                    // 158.7015 - 158.70 rounds to 0.00.
                    BandCase{"one cent above the exemption limit", "1058.01", 15, "158.70", "0"},
                    BandCase{"a cent's worth of tax", "1058.10", 15, "158.70", "0.02"},
                    BandCase{"equal to the first limit", "2115", 15, "158.70", "158.55"},
                    BandCase{"the top band", "3000", 27.5, "423.08", "401.92"},
                    // 165.045 - 158.70 = 6.345: the half cent rounds up.
                    BandCase{"half a cent rounds up", "1100.30", 15, "158.70", "6.35"},
                    BandCase{"a base of 0", "0", 0, "0", "0"},
                    BandCase{"a negative base", "-500", 0, "0", "0"}));

TEST_F(IncomeTaxFixture, NeedsTheTableOnlyForAPositiveBase) {
    EXPECT_EQ(incomeTax.taxByBand(Money(), QDate(2004, 8, 15)).tax, Money());
    EXPECT_EQ(CalculationMessage([&] { incomeTax.taxByBand(Amount("1"), QDate(2004, 8, 15)); }),
              QStringLiteral("Não Existe Alíquota de IR para a data 15/08/2004."));
}

// A contract ending on 15/07/2004, updated to 01/03/2005; only July 2004 has a table.
class IncomeTaxRun : public IncomeTaxFixture {
protected:
    IncomeTaxRun() {
        insertContract(QDate(2004, 1, 1), QDate(2004, 7, 15), QDate(2005, 3, 1), Amount("1000"));
        computeItems({u"CALCULA_SALARIO", u"CALCULA_13_SALARIO", u"CALCULA_JUROS", u"CALCULA_IR"});
        Row row = newRow(QStringLiteral("TAB_IR"));
        choose(row, {u"IND_SALARIO", u"IND_13_SALARIO", u"IND_JUROS"});
        store(row);
    }

    void storeTotals(const char* salary, const char* thirteenth, const char* interest,
                     const char* inss) {
        insertTotal(QStringLiteral("TAB_SALARIO"), u"VALOR_DEVIDO", Amount(salary));
        insertTotal(QStringLiteral("TAB_13_SALARIO"), u"VALOR_DEVIDO", Amount(thirteenth));
        insertTotal(QStringLiteral("TAB_JUROS"), u"JUROS", Amount(interest));
        insertTotal(QStringLiteral("TAB_INSS"), u"VALOR_INSS", Amount(inss));
    }

    Money calculate() { return incomeTax.calculateIncomeTax(caseRecord()); }
    Row storedIr() const { return stored(QStringLiteral("TAB_IR")); }
};

TEST_F(IncomeTaxRun, TaxesThePrincipalLessTheInssAndTheOthersApart) {
    // Principal 3,000.00 - 300.00 = 2,700.00: 742.50 - 423.08. The 13th salary (2,115.00) pays
    // from the lowest bands by itself; the interest (1,000.00) is exempt.
    storeTotals("3000", "2115", "1000", "300");

    const Money tax = calculate();

    const Row row = storedIr();
    EXPECT_EQ(row.money(u"TOTAL_CALCULO"), Amount("3000"));
    EXPECT_EQ(row.money(u"INSS_EMPREGADO"), Amount("300"));
    EXPECT_EQ(row.money(u"BASE_CALCULO"), Amount("2700"));
    EXPECT_EQ(row.scaled(u"ALIQUOTA_PRINCIPAL"), 275'000);
    EXPECT_EQ(row.money(u"DEDUCAO_PRINCIPAL"), Amount("423.08"));
    EXPECT_EQ(row.money(u"IR_PRINCIPAL"), Amount("319.42"));
    EXPECT_EQ(row.scaled(u"ALIQUOTA_13_SALARIO"), 150'000);
    EXPECT_EQ(row.money(u"IR_13_SALARIO"), Amount("158.55"));
    EXPECT_EQ(row.scaled(u"ALIQUOTA_JUROS"), 0);
    EXPECT_EQ(row.money(u"IR_JUROS"), Money());
    EXPECT_EQ(row.money(u"IR"), Amount("319.42") + Amount("158.55"));
    EXPECT_EQ(tax, Amount("319.42") + Amount("158.55"));
}

TEST_F(IncomeTaxRun, AnyChoiceButAccumulatedIncomeIsTheMonthsTable) {
    storeTotals("3000", "2115", "1000", "300");
    for (const char* choice : {"M", "X", ""}) {
        Row row = storedIr();
        row.setText(u"TIPO_TRIBUTACAO", QString::fromLatin1(choice));
        RowStore(database).update(row);
        EXPECT_EQ(calculate(), Amount("319.42") + Amount("158.55")) << choice;
        EXPECT_TRUE(storedIr().isNull(u"NUMERO_MESES")) << choice;
    }
}

TEST_F(IncomeTaxRun, ThreeBasesUnderTheLimitPayNothingTogether) {
    storeTotals("1000", "1000", "1000", "0");
    EXPECT_EQ(calculate(), Money());
}

TEST_F(IncomeTaxRun, AnItemTheCaseDoesNotComputeIsNotTaxed) {
    storeTotals("0", "2115", "0", "0");
    setCaseText(u"CALCULA_13_SALARIO", QStringLiteral("N"));
    EXPECT_EQ(calculate(), Money());
    EXPECT_EQ(storedIr().money(u"IR_13_SALARIO"), Money());
}

TEST_F(IncomeTaxRun, AnInssAboveThePrincipalLeavesANegativeBase) {
    storeTotals("1000", "0", "0", "1200");
    EXPECT_EQ(calculate(), Money());
    const Row row = storedIr();
    EXPECT_EQ(row.money(u"BASE_CALCULO"), Amount("-200"));
    EXPECT_EQ(row.money(u"IR_PRINCIPAL"), Money());
}

TEST_F(IncomeTaxRun, TheTableIsThatOfTheContractEnd) {
    storeTotals("3000", "0", "0", "0");
    database.execute(QStringLiteral("DELETE FROM FAIXASIR"));
    insertTableOf(2005, 3); // the update month does not serve
    EXPECT_EQ(CalculationMessage([&] { calculate(); }),
              QStringLiteral("Não Existe Alíquota de IR para a data 15/07/2004."));
    EXPECT_TRUE(storedIr().isNull(u"IR"));
}

// The monthly table from 05/2025 (Lei 15.191/2025), in force through 2026: exempt up to
// 2,428.80, then 7.5 % less 182.16, 15 % less 394.16, 22.5 % less 675.49, 27.5 % less 908.73;
// 189.59 per dependant.
class CurrentTableFixture : public ChargesFixture {
protected:
    void insertCurrentTable(int year, int month) {
        insertIncomeTaxBands(year, month, 2428.80, {2826.65, 3751.05, 4664.68}, {7.5, 15, 22.5},
                             {182.16, 394.16, 675.49}, 27.5, 908.73);
        database.execute(
            QStringLiteral(
                "UPDATE FAIXASIR SET DeducaoDependente = 189.59 WHERE Ano = ? AND Mes = ?"),
            {year, month});
    }

    IncomeTaxItem& incomeTax = modules.incomeTax;
};

struct MultipliedCase {
    const char* what;
    const char* base;
    int months;
    double rate;
    const char* deduction;
    const char* tax;
};

class MultipliedTableCases : public CurrentTableFixture,
                             public testing::WithParamInterface<MultipliedCase> {};

TEST_P(MultipliedTableCases, MultipliesEveryLimitAndDeductionByTheMonths) {
    insertCurrentTable(2025, 6);
    const MultipliedCase& param = GetParam();
    const BandTax result =
        incomeTax.taxByBand(Amount(param.base), QDate(2025, 6, 30), param.months);
    EXPECT_EQ(result.rate, param.rate);
    EXPECT_EQ(result.deduction, Amount(param.deduction));
    EXPECT_EQ(result.tax, Amount(param.tax));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MultipliedTableCases,
    testing::Values(
        // 100,000.00 over 40 months paid in 06/2025: 2,500.00 a month falls in the 7.5 % band;
        // 7,500.00 − 40 × 182.16 = 213.60. Taxed as one month's income: 27,500.00 − 908.73.
        MultipliedCase{"the accumulated income of 40 months", "100000", 40, 7.5, "7286.40",
                       "213.60"},
        MultipliedCase{"the same as one month's income", "100000", 1, 27.5, "908.73", "26591.27"},
        // 40 × 2,428.80 = 97,152.00 is exempt; 40 × 2,826.65 = 113,066.00 ends the first band.
        MultipliedCase{"the multiplied exemption limit", "97152", 40, 0, "0", "0"},
        MultipliedCase{"the multiplied first limit", "113066", 40, 7.5, "7286.40", "1193.55"},
        MultipliedCase{"one cent above it", "113066.01", 40, 15, "15766.40", "1193.50"}));

struct ReductionCase {
    const char* what;
    QDate payment;
    const char* income;
    const char* tax;
    int months;
    const char* reduction;
};

class ReductionCases : public testing::TestWithParam<ReductionCase> {};

TEST_P(ReductionCases, FollowsTheLawOf2026) {
    const ReductionCase& param = GetParam();
    EXPECT_EQ(
        IncomeTaxReduction(Amount(param.income), Amount(param.tax), param.months, param.payment),
        Amount(param.reduction));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReductionCases,
    testing::Values(
        ReductionCase{"a payment of 2025", QDate(2025, 12, 31), "4000", "100", 1, "0"},
        ReductionCase{"up to 5,000.00 the whole tax", QDate(2026, 1, 1), "4000", "120.50", 1,
                      "120.50"},
        ReductionCase{"up to 5,000.00 at most 312.89", QDate(2026, 1, 1), "5000", "466.27", 1,
                      "312.89"},
        // 978.62 − 0.133145 × 6,000.00 = 179.75.
        ReductionCase{"between the limits", QDate(2026, 6, 30), "6000", "564.85", 1, "179.75"},
        ReductionCase{"from 7,350.00 none", QDate(2026, 6, 30), "7350", "1112.52", 1, "0"},
        // 3 × 978.62 − 0.133145 × 18,000.00 = 539.25; limits 15,000.00 and 22,050.00.
        ReductionCase{"between the multiplied limits", QDate(2026, 6, 30), "18000", "1694.55", 3,
                      "539.25"},
        ReductionCase{"never more than the tax", QDate(2026, 6, 30), "18000", "100", 3, "100"}));

// A contract from 01/01/2024 to 31/03/2026 at 10,000.00 a month, updated on 30/06/2026 under
// the daily index held constant (every factor 1). Claimed: the salary of 06/2024, 07/2024 and
// 03/2025 and the 13th salary of 2024 (two earlier years), and half the salary of 02/2026 (the
// payment year); INSS of a single 10 % band on the salary; interest of 1 % a month from
// 01/01/2026 on the salary, ticked in the income-tax dialog; two dependants and 3,000.00 of
// costs and fees.
class AccumulatedIncomeRun : public CurrentTableFixture {
protected:
    void SetUp() override {
        insertContract(QDate(2024, 1, 1), QDate(2026, 3, 31), QDate(2026, 6, 30), Amount("10000"));
        for (QDate day(2024, 1, 1); day <= QDate(2026, 6, 30); day = day.addDays(1))
            program.insertIndex(day, 100.0);
        for (const auto& [year, month, days] :
             {std::tuple{2024, 6, 30}, {2024, 7, 30}, {2025, 3, 30}, {2026, 2, 15}}) {
            Row salary = newRow(QStringLiteral("TAB_SALARIO"));
            salary.setInteger(u"ANO", year);
            salary.setInteger(u"MES", month);
            salary.setInteger(u"NUMERO_DIAS", days);
            choose(salary, {u"IND_CALCULA", u"SOBRE_SALARIO_FIXO"});
            store(salary);
        }
        modules.thirteenthSalary.createThirteenthDefaults(kCase);
        database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'N'"));
        database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'S', "
                                        "SOBRE_SALARIO_FIXO = 'S' WHERE ANO = 2024"));
        for (QDate month(2024, 1, 1); month <= QDate(2026, 3, 1); month = month.addMonths(1))
            insertInssBands(month.year(), month.month(), {20000, 0, 0, 0, 0}, {10, 0, 0, 0, 0});
        Row inss = newRow(QStringLiteral("TAB_INSS"));
        choose(inss, {u"IND_SALARIO", u"IND_CALCULA_RECLAMANTE"});
        inss.setInteger(u"TIPO_RECOLHIMENTO_RECLAMA", 1);
        store(inss);
        Row interest = newRow(QStringLiteral("TAB_JUROS"));
        choose(interest, {u"IND_SALARIO"});
        interest.setText(u"METODO_JUROS", QStringLiteral("P"));
        interest.setDate(u"DATA_INICIO_JUROS", QDate(2026, 1, 1));
        interest.setDate(u"DATA_FIM_JUROS", QDate(2026, 6, 30));
        store(interest);
        Row tax = newRow(QStringLiteral("TAB_IR"));
        choose(tax, {u"IND_SALARIO", u"IND_13_SALARIO", u"IND_JUROS"});
        tax.setText(u"TIPO_TRIBUTACAO", QStringLiteral("R"));
        tax.setInteger(u"NUMERO_DEPENDENTES", 2);
        tax.setMoney(u"DESPESAS_JUDICIAIS", Amount("3000"));
        store(tax);
        insertCurrentTable(2026, 6);
        computeItems({u"CALCULA_SALARIO", u"CALCULA_13_SALARIO", u"CALCULA_INSS", u"CALCULA_JUROS",
                      u"CALCULA_IR"});
        Row record = caseRecord();
        record.setText(u"CRITERIO_ATUALIZACAO", QStringLiteral("TR"));
        RowStore(database).update(record);
    }

    Row run() {
        Row record = caseRecord();
        modules.run.runCalculation(record, feedback);
        return record;
    }
};

TEST_F(AccumulatedIncomeRun, TaxesEarlierYearsByTheMultipliedTableAndThePaymentYearApart) {
    const Row record = run();
    EXPECT_EQ(record.money(u"VALOR_SALARIO"), Amount("35000"));
    EXPECT_EQ(record.money(u"VALOR_13_SALARIO"), Amount("10000"));
    // 35,000.00 × 6 % (180 days of 1 % a month).
    EXPECT_EQ(record.money(u"VALOR_JUROS"), Amount("2100"));

    const Row tax = stored(QStringLiteral("TAB_IR"));
    // The costs deduct in the share of each part in the 47,100.00 received (the interest's share
    // deducts from nothing): 3,000.00 × 40,000 ÷ 47,100 = 2,547.7707 and × 5,000 ÷ 47,100 =
    // 318.4713.
    // Earlier years: three competence months and the 13th salary of 2024, 4 months. 40,000.00
    // less INSS 3,000.00 and costs 2,547.7707 = 34,452.2293, above 4 × 4,664.68: × 27.5 % =
    // 9,474.3630575, less 4 × 908.73 = 3,634.92, is 5,839.44. The dependants do not deduct, and
    // there is no reduction: 37,452.2293 of income is above 4 × 7,350.00.
    EXPECT_EQ(tax.integer(u"NUMERO_MESES"), 4);
    EXPECT_EQ(tax.text(u"TABELA_RRA"),
              QStringLiteral("até 9.715,20 isento; até 11.306,60: 7,50 % - 728,64; até 15.004,20: "
                             "15,00 % - 1.576,64; até 18.658,72: 22,50 % - 2.701,96; acima: "
                             "27,50 % - 3.634,92"));
    EXPECT_EQ(tax.money(u"TOTAL_CALCULO"), Amount("40000"));
    EXPECT_EQ(tax.money(u"INSS_EMPREGADO"), Amount("3000"));
    EXPECT_EQ(tax.money(u"DESPESAS_RRA"), Amount("2547.7707"));
    EXPECT_EQ(tax.money(u"BASE_CALCULO"), Amount("34452.2293"));
    EXPECT_EQ(tax.scaled(u"ALIQUOTA_PRINCIPAL"), 275'000);
    EXPECT_EQ(tax.money(u"DEDUCAO_PRINCIPAL"), Amount("3634.92"));
    EXPECT_EQ(tax.money(u"REDUCAO_RRA"), Money());
    EXPECT_EQ(tax.money(u"IR_PRINCIPAL"), Amount("5839.44"));
    // The payment year by the month's table: 5,000.00 − 500.00 − 318.4713 − 2 × 189.59 =
    // 3,802.3487, × 22.5 % − 675.49 = 180.04; its income, 4,681.5287, is below 5,000.00, so
    // Lei 15.270/2025 takes the whole tax away.
    EXPECT_EQ(tax.money(u"TOTAL_ANO"), Amount("5000"));
    EXPECT_EQ(tax.money(u"INSS_ANO"), Amount("500"));
    EXPECT_EQ(tax.money(u"DESPESAS_ANO"), Amount("318.4713"));
    EXPECT_EQ(tax.money(u"DEPENDENTES_ANO"), Amount("379.18"));
    EXPECT_EQ(tax.money(u"BASE_ANO"), Amount("3802.3487"));
    EXPECT_EQ(tax.scaled(u"ALIQUOTA_ANO"), 225'000);
    EXPECT_EQ(tax.money(u"DEDUCAO_ANO"), Amount("675.49"));
    EXPECT_EQ(tax.money(u"REDUCAO_ANO"), Amount("180.04"));
    EXPECT_EQ(tax.money(u"IR_ANO"), Money());
    // The interest, although ticked, is not taxed.
    EXPECT_EQ(tax.money(u"IR_JUROS"), Money());
    EXPECT_EQ(tax.money(u"IR"), Amount("5839.44"));
    EXPECT_EQ(record.money(u"VALOR_IR"), Amount("5839.44"));
}

TEST_F(AccumulatedIncomeRun, TheMonthsTableKeepsItsRuleAndEmptiesTheAccumulatedResults) {
    run();
    Row tax = stored(QStringLiteral("TAB_IR"));
    tax.setText(u"TIPO_TRIBUTACAO", QStringLiteral("M"));
    tax.setText(u"IND_JUROS", QStringLiteral("N"));
    RowStore(database).update(tax);
    insertCurrentTable(2026, 3);
    run();
    tax = stored(QStringLiteral("TAB_IR"));
    // By the table of the contract end, without dependants, costs or reduction: 35,000.00 −
    // 3,500.00 = 31,500.00, × 27.5 % − 908.73 = 7,753.77; the 13th salary apart, 10,000.00 ×
    // 27.5 % − 908.73 = 1,841.27.
    EXPECT_EQ(tax.money(u"BASE_CALCULO"), Amount("31500"));
    EXPECT_EQ(tax.money(u"IR_PRINCIPAL"), Amount("7753.77"));
    EXPECT_EQ(tax.money(u"IR_13_SALARIO"), Amount("1841.27"));
    EXPECT_EQ(tax.money(u"IR"), Amount("9595.04"));
    for (const char16_t* column :
         {u"NUMERO_MESES", u"TABELA_RRA", u"TOTAL_ANO", u"IR_ANO", u"REDUCAO_RRA"})
        EXPECT_TRUE(tax.isNull(column)) << QString::fromUtf16(column).toStdString();
}

} // namespace
} // namespace quorra::test
