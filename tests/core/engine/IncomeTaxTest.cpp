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

} // namespace
} // namespace quorra::test
