#include "core/engine/ChargesFixture.h"
#include "core/engine/InssItem.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// A case of 2004 with the bands of 2004: four bands up to 2,508.72 at 11 % from May, up to
// 2,400.00 before; and two made-up months: three bands (June) and five bands (July).
class InssFixture : public ChargesFixture {
protected:
    InssFixture() {
        for (int month = 1; month <= 4; ++month)
            insertInssBands(2004, month, {560.81, 720, 1200, 2400, 0}, {7.65, 8.65, 9, 11, 0});
        insertInssBands(2004, 5, {752.62, 780, 1254.36, 2508.72, 0}, {7.65, 8.65, 9, 11, 0});
        insertInssBands(2004, 6, {100, 200, 300, 0, 0}, {8, 9, 11, 0, 0});
        insertInssBands(2004, 7, {100, 200, 300, 400, 500}, {8, 9, 10, 11, 12});
    }

    InssItem& inss = modules.inss;
};

struct EmployeeCase {
    const char* what;
    int month; // of 2004
    const char* base;
    bool selfEmployed;
    double rate;
    const char* contribution;
    const char* ceiling;
};

class EmployeeInssCases : public InssFixture, public testing::WithParamInterface<EmployeeCase> {};

TEST_P(EmployeeInssCases, TaxesTheWholeBaseAtItsBandAndCapsIt) {
    const EmployeeCase& param = GetParam();
    const EmployeeInss result = inss.employeeInssForMonth(
        Amount(param.base), QDate(2004, param.month, 1), param.selfEmployed);

    EXPECT_EQ(result.rate, param.rate);
    EXPECT_EQ(result.contribution, Amount(param.contribution));
    EXPECT_EQ(result.ceiling, Amount(param.ceiling));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmployeeInssCases,
    testing::Values(
        // 752.62 × 7.65 % = 57.57543; the cap is 2,508.72 × 11 % = 275.9592.
        EmployeeCase{"equal to the first limit", 5, "752.62", false, 7.65, "57.58", "275.96"},
        EmployeeCase{"one cent above the first limit", 5, "752.63", false, 8.65, "65.10", "275.96"},
        EmployeeCase{"equal to the third limit", 5, "1254.36", false, 9, "112.89", "275.96"},
        EmployeeCase{"the fourth band", 5, "1254.37", false, 11, "137.98", "275.96"},
        EmployeeCase{"above the top limit, capped", 5, "3000", false, 11, "275.96", "275.96"},
        EmployeeCase{"half a cent rounds up", 6, "100.50", false, 9, "9.05", "33"},
        EmployeeCase{"three bands: above the third", 6, "400", false, 11, "33", "33"},
        EmployeeCase{"five bands: the fourth", 7, "350", false, 11, "38.5", "44"},
        EmployeeCase{"five bands: the fifth, capped at the fourth", 7, "450", false, 12, "44",
                     "44"},
        EmployeeCase{"self-employed", 5, "1000", true, 20, "200", "501.74"},
        EmployeeCase{"self-employed, capped", 5, "3000", true, 20, "501.74", "501.74"},
        EmployeeCase{"self-employed, five bands", 7, "1000", true, 20, "80", "80"}));

// From 03/2020 each band's rate taxes only the part of the base inside it. The bands of
// 04/2020 and 05/2020 (as shipped) and of 12/2019, worked by hand:
// 1,045.00 × 7.5 % + 1,044.60 × 9 % + 1,044.80 × 12 % = 78.375 + 94.014 + 125.376.
class ProgressiveInss : public InssFixture {
protected:
    ProgressiveInss() {
        for (int month = 4; month <= 5; ++month)
            insertInssBands(2020, month, {1045, 2089.60, 3134.40, 6101.06, 0}, {7.5, 9, 12, 14, 0});
        insertInssBands(2019, 12, {1751.81, 2919.72, 5839.45, 0, 0}, {8, 9, 11, 0, 0});
    }
};

TEST_F(ProgressiveInss, TaxesEachSliceAtItsBandsRateAndRoundsOnce) {
    const struct {
        const char* what;
        QDate month;
        const char* base;
        const char* contribution;
        double rate;
    } cases[] = {
        {"first band", QDate(2020, 4, 1), "1000", "75", 7.5},
        {"the first limit: 78.375 rounds up", QDate(2020, 4, 1), "1045", "78.38", 7.5005},
        {"second band: 78.375 + 85.95", QDate(2020, 4, 1), "2000", "164.33", 8.2165},
        {"third band: 172.389 + 109.248", QDate(2020, 4, 1), "3000", "281.64", 9.388},
        {"fourth band: 297.765 + 51.184", QDate(2020, 4, 1), "3500", "348.95", 9.97},
        {"the ceiling: 297.765 + 415.3324", QDate(2020, 5, 1), "6101.06", "713.10", 11.6881},
        {"above the ceiling", QDate(2020, 4, 1), "8000", "713.10", 8.9138},
        {"12/2019: the whole base at 11 %", QDate(2019, 12, 1), "3000", "330", 11},
        {"12/2019: capped at 5,839.45 × 11 %", QDate(2019, 12, 1), "8000", "642.34", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EmployeeInss result = inss.employeeInssForMonth(Amount(c.base), c.month, false);
        EXPECT_EQ(result.contribution, Amount(c.contribution));
        EXPECT_EQ(result.rate, c.rate);
    }
    EXPECT_EQ(inss.employeeInssForMonth(Amount("100"), QDate(2020, 4, 1), false).ceiling,
              Amount("713.10"));
    // The self-employed still pay 20 %, capped at 20 % of the top limit.
    const EmployeeInss selfEmployed =
        inss.employeeInssForMonth(Amount("8000"), QDate(2020, 4, 1), true);
    EXPECT_EQ(selfEmployed.contribution, Amount("1220.21"));
    EXPECT_EQ(selfEmployed.rate, 20);
}

TEST_F(InssFixture, RefusesABaseOfZeroAndAMonthWithoutBands) {
    EXPECT_EQ(CalculationMessage([&] { inss.employeeInssForMonth({}, QDate(2004, 5, 1), false); }),
              QStringLiteral("A base de cálculo do INSS para alguma parcela informada é nula."));
    EXPECT_EQ(CalculationMessage(
                  [&] { inss.employeeInssForMonth(Amount("1"), QDate(2004, 8, 1), false); }),
              QStringLiteral("Não Existe Alíquota de INSS para a data 01/08/2004."));
}

// Three months of 2004 corrected by 2.5 (March) and 2 (April, May), and a June without bands
// and without earnings. Claimed salary: 1,000.00, 1,234.5678 and 3,000.00 with a 13th salary
// of 500.00 in May; May's overtime of 100.00 is claimed for its reflexes only.
class InssRun : public InssFixture {
protected:
    InssRun() {
        database.execute(QStringLiteral("DELETE FROM FAIXASINSS WHERE Mes = 6"));
        insertContract(QDate(2004, 3, 1), QDate(2004, 6, 30), QDate(2004, 6, 1), Amount("1000"));
        program.insertIndex(QDate(2004, 4, 1), 125);
        program.insertIndex(QDate(2004, 5, 1), 125);
        program.insertIndex(QDate(2004, 6, 1), 250);
        openStatement();
        services.ensureStatementMonths(QDate(2004, 6, 1), QDate(2004, 3, 1), kCase);
        month(2004, 3).salary = Amount("1000");
        month(2004, 4).salary = Amount("1234.5678");
        month(2004, 5).salary = Amount("3000");
        month(2004, 5).thirteenthSalary = Amount("500");
        month(2004, 5).overtime = Amount("100");
        month(2004, 5).onlyReflexOvertime = QStringLiteral("S");
    }

    // Claimant by bands, respondent at 20 %, 2 % and 5.8 %, every earning chosen.
    Row inssRow() const {
        Row row = newRow(QStringLiteral("TAB_INSS"));
        row.setText(u"IND_CALCULA_RECLAMANTE", QStringLiteral("S"));
        row.setInteger(u"TIPO_RECOLHIMENTO_RECLAMA", 1);
        row.setText(u"IND_CALCULA_RECLAMADO", QStringLiteral("S"));
        row.setDecimal(u"PERCENTUAL_EMPREGADOR", 20);
        row.setDecimal(u"PERCENTUAL_RAT", 2);
        row.setDecimal(u"PERCENTUAL_TERCEIROS", 5.8L);
        choose(row, {u"IND_SALARIO", u"IND_13_SALARIO", u"IND_HORA_EXTRA", u"IND_NOTURNO",
                     u"IND_INSALUBRIDADE", u"IND_PERICULOSIDADE", u"IND_RSR"});
        return row;
    }

    Row storedInss() const { return stored(QStringLiteral("TAB_INSS")); }
};

// The totals are corrected by 2.5 (March) and 2 (April, May).
// Claimant: 90.00 (9 %), 135.80 (11 %), 3,500.00 capped at 275.96.
const Money kEmployee = Amount("1048.52"); // 90 × 2.5 + 135.80 × 2 + 275.96 × 2
// Respondent shares to four decimals: 1,234.5678 gives 246.9136, 24.6914 and 71.6049.
const Money kEmployer = Amount("2393.8272");     // 200 × 2.5 + 246.9136 × 2 + 700 × 2
const Money kRat = Amount("239.3828");           // 20 × 2.5 + 24.6914 × 2 + 70 × 2
const Money kOtherEntities = Amount("694.2098"); // 58 × 2.5 + 71.6049 × 2 + 203 × 2

TEST_F(InssRun, WritesTheMonthsAndStoresTheFourCorrectedTotals) {
    store(inssRow());

    const Money total = inss.calculateInss(kCase);

    EXPECT_EQ(month(2004, 3).inss, Amount("90"));
    EXPECT_EQ(month(2004, 3).inssRate, 90'000);
    EXPECT_EQ(month(2004, 4).inss, Amount("135.80"));
    EXPECT_EQ(month(2004, 4).inssEmployer, Amount("246.9136"));
    EXPECT_EQ(month(2004, 4).inssThirdParties, Amount("71.6049"));
    EXPECT_EQ(month(2004, 5).inss, Amount("275.96"));
    EXPECT_EQ(month(2004, 5).inssRate, 110'000);
    EXPECT_EQ(month(2004, 5).inssThirdPartiesRate, 58'000);
    const Row stored = storedInss();
    EXPECT_EQ(stored.money(u"VALOR_INSS"), kEmployee);
    EXPECT_EQ(stored.money(u"VALOR_INSS_EMPREGADOR"), kEmployer);
    EXPECT_EQ(stored.money(u"VALOR_INSS_RAT"), kRat);
    EXPECT_EQ(stored.money(u"VALOR_INSS_TERCEIROS"), kOtherEntities);
    EXPECT_EQ(total, kEmployee + kEmployer + kRat + kOtherEntities);
    EXPECT_EQ(inss.inssEmployeeTotal(kCase), kEmployee);
}

TEST_F(InssRun, AMonthWithoutBaseIsLeftAsItIsAndNeedsNoBands) {
    store(inssRow());
    inss.calculateInss(kCase);
    EXPECT_EQ(month(2004, 6).inss, Money());
    EXPECT_FALSE(month(2004, 6).inssRate.has_value());
    EXPECT_FALSE(month(2004, 6).inssEmployerRate.has_value());
}

TEST_F(InssRun, TheRespondentBearsTheClaimantsShareWhenAskedTo) {
    Row row = inssRow();
    row.setText(u"IND_DESCONTAR_RECLAMADO", QStringLiteral("S"));
    store(row);

    const Money total = inss.calculateInss(kCase);

    EXPECT_EQ(month(2004, 5).inss, Amount("275.96"));
    const Row stored = storedInss();
    EXPECT_EQ(stored.money(u"VALOR_INSS"), Money());
    EXPECT_EQ(stored.money(u"VALOR_INSS_EMPREGADOR"), kEmployee + kEmployer);
    EXPECT_EQ(total, kEmployee + kEmployer + kRat + kOtherEntities);
}

TEST_F(InssRun, TheRespondentsSharesAloneLeaveTheClaimantsRateAtZero) {
    Row row = inssRow();
    row.setText(u"IND_CALCULA_RECLAMANTE", QStringLiteral("N"));
    store(row);

    const Money total = inss.calculateInss(kCase);

    for (int m = 3; m <= 5; ++m) {
        EXPECT_EQ(month(2004, m).inss, Money());
        EXPECT_EQ(month(2004, m).inssRate, 0);
    }
    EXPECT_EQ(total, kEmployer + kRat + kOtherEntities);
}

TEST_F(InssRun, TheClaimantsShareAloneStillWritesTheRespondentsRates) {
    Row row = inssRow();
    row.setText(u"IND_CALCULA_RECLAMADO", QStringLiteral("N"));
    row.setInteger(u"TIPO_RECOLHIMENTO_RECLAMA", 2);
    store(row);

    const Money total = inss.calculateInss(kCase);

    // Self-employed: 20 % capped at 501.74.
    EXPECT_EQ(month(2004, 4).inss, Amount("246.91"));
    EXPECT_EQ(month(2004, 5).inss, Amount("501.74"));
    EXPECT_EQ(month(2004, 5).inssEmployer, Money());
    EXPECT_EQ(month(2004, 5).inssEmployerRate, 200'000);
    EXPECT_EQ(total, Amount("1997.30")); // 200 × 2.5 + 246.91 × 2 + 501.74 × 2
}

TEST_F(InssRun, AMonthWithABaseAndNoBandsStopsWithoutStoringTotals) {
    store(inssRow());
    month(2004, 6).salary = Amount("10");
    EXPECT_EQ(CalculationMessage([&] { inss.calculateInss(kCase); }),
              QStringLiteral("Não Existe Alíquota de INSS para a data 01/06/2004."));
    EXPECT_EQ(month(2004, 5).inss, Amount("275.96"));
    EXPECT_TRUE(storedInss().isNull(u"VALOR_INSS"));
}

TEST_F(InssRun, ACaseWithoutItsRowYieldsNothing) {
    EXPECT_EQ(inss.calculateInss(kCase), Money());
    EXPECT_EQ(inss.inssEmployeeTotal(kCase), Money());
    EXPECT_EQ(month(2004, 3).inss, Money());
}

} // namespace
} // namespace quorra::test
