#include "core/engine/ChargesFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

struct DayCountCase {
    const char* what;
    QDate start;
    QDate end;
    int days;
};

class thirtyDayCount : public testing::TestWithParam<DayCountCase> {};

TEST_P(thirtyDayCount, CountsMonthsOfThirtyDays) {
    const DayCountCase& param = GetParam();
    EXPECT_EQ(InterestItem::thirtyDayCount(param.start, param.end), param.days);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, thirtyDayCount,
    testing::Values(DayCountCase{"across two months", QDate(2000, 3, 15), QDate(2000, 5, 20), 66},
                    DayCountCase{"within one month", QDate(2000, 3, 10), QDate(2000, 3, 20), 11},
                    DayCountCase{"one day", QDate(1987, 2, 26), QDate(1987, 2, 26), 1},
                    DayCountCase{"end on 31 January", QDate(2002, 1, 1), QDate(2002, 1, 31), 30},
                    DayCountCase{"end on 28 February", QDate(2002, 2, 1), QDate(2002, 2, 28), 30},
                    DayCountCase{"end on 29 February", QDate(2004, 2, 1), QDate(2004, 2, 29), 30},
                    DayCountCase{"end on 27 February", QDate(2002, 2, 1), QDate(2002, 2, 27), 27},
                    DayCountCase{"start on the 31st", QDate(2002, 1, 31), QDate(2002, 2, 10), 10},
                    DayCountCase{"a compound stretch", QDate(1991, 1, 1), QDate(1991, 3, 3), 63},
                    DayCountCase{"the rest of 1991", QDate(1991, 3, 4), QDate(1991, 12, 31), 297}));

TEST(InterestParts, SimplePartsKeepFourDecimalsAndCompoundPartsDoNot) {
    EXPECT_EQ(InterestItem::simpleInterestPart(1, QDate(2000, 3, 15), QDate(2000, 5, 20)),
              22 / 1000.0L);
    EXPECT_EQ(InterestItem::simpleInterestPart(0.5L, QDate(1987, 2, 26), QDate(1987, 2, 26)),
              2 / 10000.0L);
    EXPECT_EQ(InterestItem::simpleInterestPart(0, QDate(2000, 3, 15), QDate(2000, 5, 20)), 0);
    EXPECT_EQ(InterestItem::simpleInterestPart(1, QDate(2000, 5, 20), QDate(2000, 3, 15)), 0);
    EXPECT_NEAR(static_cast<double>(
                    InterestItem::compoundInterestPart(QDate(1991, 1, 1), QDate(1991, 3, 3))),
                0.021115538413702506, 1e-15);
    EXPECT_EQ(InterestItem::compoundInterestPart(QDate(1991, 3, 3), QDate(1991, 1, 1)), 0);
}

struct FactorCase {
    const char* what;
    const char* method;
    QDate start;
    QDate end;
    const char* rate;
    const char* interest; // on 1,000.00
};

class InterestFixture : public ChargesFixture {
protected:
    InterestItem& interest = modules.interest;
};

class InterestFactors : public InterestFixture, public testing::WithParamInterface<FactorCase> {};

TEST_P(InterestFactors, AddsThePartsOfEveryPeriodCrossed) {
    const FactorCase& param = GetParam();
    const InterestResult result = interest.interestFactor(QString::fromLatin1(param.method),
                                                          param.start, param.end, Amount("1000"));
    // The rate is a whole number of ten-thousandths; read as an amount, "0.0220" is 220 of them.
    EXPECT_EQ(std::llround(result.rate * 10000), Amount(param.rate).units());
    EXPECT_EQ(result.interest, Amount(param.interest));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterestFactors,
    testing::Values(
        FactorCase{"66 days at 1 %", "P", QDate(2000, 3, 15), QDate(2000, 5, 20), "0.0220", "22"},
        // 63 days compounded (0.0211155) and 297 simple days (0.0990).
        FactorCase{"1991: compound, then simple", "P", QDate(1991, 1, 1), QDate(1991, 12, 31),
                   "0.1201", "120.10"},
        // 1 day at 0.5 % (0.0002), then all of the compound period (1,447 days, 0.6159736).
        FactorCase{"from the last day of the first period", "P", QDate(1987, 2, 26),
                   QDate(1991, 3, 3), "0.6162", "616.20"},
        FactorCase{"one day of the first period", "P", QDate(1987, 2, 26), QDate(1987, 2, 26),
                   "0.0002", "0.20"},
        // 23 days at 1 % (0.0077) and 7 days from 24/08/2001 at 1 % (0.0023) or 0.5 % (0.0012).
        FactorCase{"P keeps 1 % from 24/08/2001", "P", QDate(2001, 8, 1), QDate(2001, 8, 31),
                   "0.0100", "10"},
        FactorCase{"M halves only the days from 24/08/2001", "M", QDate(2001, 8, 1),
                   QDate(2001, 8, 31), "0.0089", "8.90"},
        FactorCase{"an end before the start", "P", QDate(2000, 5, 20), QDate(2000, 3, 15), "0",
                   "0"},
        FactorCase{"an end before the start, periods apart", "P", QDate(2002, 1, 1),
                   QDate(1990, 1, 1), "0", "0"},
        // 30 days of December and the 1st of January: 31 days.
        FactorCase{"the last day allowed", "P", QDate(2049, 12, 1), QDate(2050, 1, 1), "0.0103",
                   "10.30"}));

TEST_F(InterestFixture, RoundsTheInterestHalfToEven) {
    const QDate day(1987, 2, 26); // rate 0.0002
    EXPECT_EQ(interest.interestFactor(QStringLiteral("P"), day, day, Amount("0.75")).interest,
              Money::fromUnits(2));
    EXPECT_EQ(interest.interestFactor(QStringLiteral("P"), day, day, Amount("0.25")).interest,
              Money());
}

TEST_F(InterestFixture, RefusesDatesOutsideTheTable) {
    const auto message = [&](const QDate& start, const QDate& end) {
        return CalculationMessage(
            [&] { interest.interestFactor(QStringLiteral("P"), start, end, Amount("1")); });
    };
    const QString before = QStringLiteral("Uma data anterior a 1900 está sendo usada no cálculo "
                                          "de juros.");
    const QString after = QStringLiteral("Uma data posterior a 2050 está sendo usada no cálculo "
                                         "de juros.");
    EXPECT_EQ(message(QDate(1899, 12, 31), QDate(2000, 1, 1)), before);
    EXPECT_EQ(message(QDate(), QDate(2000, 1, 1)), before);
    EXPECT_EQ(message(QDate(2000, 1, 1), QDate()), before);
    EXPECT_EQ(message(QDate(2000, 1, 1), QDate(2050, 1, 2)), after);
    EXPECT_EQ(message(QDate(1899, 12, 31), QDate(2050, 1, 2)), before);
}

// Stored totals of salary (1,000.00), FGTS (400.00), the fines (100.00 + 50.00) and overtime
// (999.00, which the case does not compute), and an interest row from 15/03/2000 to
// 20/05/2000 (0.0220) asking for all four.
class InterestRun : public InterestFixture {
protected:
    InterestRun() {
        insertContract(QDate(2000, 1, 1), QDate(2000, 12, 31), QDate(2000, 12, 31), Amount("1000"));
        computeItems({u"CALCULA_SALARIO", u"CALCULA_FGTS", u"CALCULA_MULTAS", u"CALCULA_JUROS"});
        insertTotal(QStringLiteral("TAB_SALARIO"), u"VALOR_DEVIDO", Amount("1000"));
        insertTotal(QStringLiteral("TAB_FGTS"), u"VALOR_APURADO", Amount("400"));
        insertTotal(QStringLiteral("TAB_HORAS_EXTRAS"), u"VALOR_APURADO", Amount("999"));
        Row fines = newRow(QStringLiteral("TAB_MULTAS"));
        fines.setMoney(u"VALOR_APURADO_467", Amount("100"));
        fines.setMoney(u"VALOR_APURADO_477", Amount("50"));
        store(fines);
    }

    Row interestRow() const {
        Row row = newRow(QStringLiteral("TAB_JUROS"));
        row.setDate(u"DATA_INICIO_JUROS", QDate(2000, 3, 15));
        row.setDate(u"DATA_FIM_JUROS", QDate(2000, 5, 20));
        row.setText(u"METODO_JUROS", QStringLiteral("P"));
        choose(row, {u"IND_SALARIO", u"IND_FGTS", u"IND_MULTAS", u"IND_HORA_EXTRA"});
        return row;
    }

    Row storedInterest() const { return stored(QStringLiteral("TAB_JUROS")); }
};

TEST_F(InterestRun, StoresBaseRateAndInterestOfTheChosenTotals) {
    store(interestRow());

    const Money calculated = interest.calculateInterest(caseRecord());

    EXPECT_EQ(calculated, Amount("34.10")); // 1,550.00 × 0.0220
    const Row stored = storedInterest();
    EXPECT_EQ(stored.money(u"BASE_CALCULO"), Amount("1550"));
    EXPECT_EQ(stored.scaled(u"ALIQUOTA"), 220);
    EXPECT_EQ(stored.money(u"JUROS"), calculated);
    EXPECT_EQ(interest.interestTotal(kCase), calculated);
    EXPECT_FALSE(interest.interestRowMissing(kCase));
}

TEST_F(InterestRun, AnEmptyStartDateOrAMissingRowStopsTheRun) {
    const QString before = QStringLiteral("Uma data anterior a 1900 está sendo usada no cálculo "
                                          "de juros.");
    EXPECT_TRUE(interest.interestRowMissing(kCase));
    EXPECT_EQ(CalculationMessage([&] { interest.calculateInterest(caseRecord()); }), before);
    EXPECT_EQ(interest.interestTotal(kCase), Money());

    Row row = interestRow();
    row.setNull(u"DATA_INICIO_JUROS");
    store(row);
    EXPECT_EQ(CalculationMessage([&] { interest.calculateInterest(caseRecord()); }), before);
    EXPECT_TRUE(storedInterest().isNull(u"JUROS"));
}

} // namespace
} // namespace quorra::test
