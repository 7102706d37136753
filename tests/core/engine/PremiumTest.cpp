#include "base/Error.h"
#include "core/engine/EarningsFixture.h"
#include "core/engine/ItemSupport.h"

namespace quorra::test {
namespace {

// A contract from 10 March to 15 June 2005 with a fixed salary of 1,000.00 and a minimum wage
// of 300.00.
class PremiumTest : public EarningsFixture {
protected:
    void SetUp() override { startCase(QDate(2005, 3, 10), QDate(2005, 6, 15)); }

    void startCase(const QDate& start, const QDate& end) {
        insertContract(start, end, QDate(2006, 1, 1), Amount("1000"));
        for (int m = 1; m <= 12; ++m)
            program.insertMinimumWage(2005, m, 300.0);
    }

    void insertUnhealthy(int grade, const QString& base, int firstMonth, int lastMonth,
                         const QString& onlyReflexes = QStringLiteral("N")) {
        Row row = periodRow(QStringLiteral("TAB_INSALUBRIDADE"), 2005, firstMonth, lastMonth);
        row.setText(u"IND_APENAS_REFLEXO", onlyReflexes);
        row.setInteger(u"GRAU", grade);
        row.setText(u"BASE_CALCULO", base);
        store(row);
    }

    void insertHazard(long double percent, int firstMonth, int lastMonth,
                      const QString& onlyReflexes = QStringLiteral("N")) {
        Row row = periodRow(QStringLiteral("TAB_PERICULOSIDADE"), 2005, firstMonth, lastMonth);
        row.setText(u"IND_APENAS_REFLEXO", onlyReflexes);
        row.setDecimal(u"PERCENTUAL", percent);
        store(row);
    }

    UnhealthyPremiumItem& unhealthy = modules.unhealthyPremium;
    HazardPremiumItem& hazard = modules.hazardPremium;
};

struct MonthDaysCase {
    QDate start;
    QDate end;
    int year;
    int month;
    int days;
};

class PremiumMonthDaysTest : public ::testing::TestWithParam<MonthDaysCase> {};

TEST_P(PremiumMonthDaysTest, CountsTheDaysOfTheContractMonthsOutOfThirty) {
    const MonthDaysCase& c = GetParam();
    EXPECT_EQ(PremiumMonthDays(c.year, c.month, c.start, c.end), c.days);
}

INSTANTIATE_TEST_SUITE_P(
    Contracts, PremiumMonthDaysTest,
    ::testing::Values(
        // The start month counts the days after the start day.
        MonthDaysCase{QDate(2005, 3, 10), QDate(2005, 6, 15), 2005, 3, 21},
        MonthDaysCase{QDate(2005, 3, 1), QDate(2005, 6, 15), 2005, 3, 30},
        MonthDaysCase{QDate(2005, 4, 2), QDate(2005, 6, 15), 2005, 4, 28},
        // Months between count in full.
        MonthDaysCase{QDate(2005, 3, 10), QDate(2005, 6, 15), 2005, 5, 30},
        // The end month counts the days up to the end day, in full on its last day.
        MonthDaysCase{QDate(2005, 3, 10), QDate(2005, 6, 15), 2005, 6, 15},
        MonthDaysCase{QDate(2005, 3, 10), QDate(2005, 6, 30), 2005, 6, 30},
        MonthDaysCase{QDate(2005, 3, 10), QDate(2005, 7, 30), 2005, 7, 30},
        MonthDaysCase{QDate(2004, 3, 10), QDate(2005, 2, 28), 2005, 2, 30},
        MonthDaysCase{QDate(2003, 3, 10), QDate(2004, 2, 28), 2004, 2, 28},
        // Starting and ending in one month: from the start day to the end day.
        MonthDaysCase{QDate(2005, 3, 10), QDate(2005, 3, 20), 2005, 3, 10},
        MonthDaysCase{QDate(2005, 3, 10), QDate(2005, 3, 31), 2005, 3, 21},
        MonthDaysCase{QDate(2005, 3, 1), QDate(2005, 3, 20), 2005, 3, 20},
        // Months outside the contract count in full.
        MonthDaysCase{QDate(2005, 3, 10), QDate(2005, 6, 15), 2005, 8, 30}));

TEST_F(PremiumTest, UnhealthyOnTheMinimumWageByMonthProportion) {
    insertUnhealthy(2, QStringLiteral("M"), 3, 6);
    openStatement();
    // 60.00 a month: 0.7 of it in March, 0.5 in June.
    EXPECT_EQ(unhealthy.calculateUnhealthyPremium(kCase),
              Amount("42") + Amount("60") + Amount("60") + Amount("30"));
    EXPECT_EQ(month(2005, 3).unhealthyPremium, Amount("42"));
    EXPECT_EQ(month(2005, 4).unhealthyPremium, Amount("60"));
    EXPECT_EQ(month(2005, 6).unhealthyPremium, Amount("30"));
    EXPECT_EQ(month(2005, 6).onlyReflexUnhealthy, QStringLiteral("N"));
    EXPECT_EQ(unhealthy.unhealthyTotal(kCase), Amount("192"));
}

TEST_F(PremiumTest, UnhealthyGradesAndBases) {
    EXPECT_EQ(UnhealthyPremiumItem::unhealthyRate(1), 0.1L);
    EXPECT_EQ(UnhealthyPremiumItem::unhealthyRate(4), 0.4L);
    EXPECT_EQ(UnhealthyPremiumItem::unhealthyRate(3), 0.0L);
    insertUnhealthy(4, QStringLiteral("F"), 4, 5);
    openStatement();
    EXPECT_EQ(unhealthy.calculateUnhealthyPremium(kCase), Amount("800"));
    database.execute(QStringLiteral("UPDATE TAB_INSALUBRIDADE SET GRAU = 3"));
    EXPECT_EQ(unhealthy.calculateUnhealthyPremium(kCase), Money());
    EXPECT_EQ(month(2005, 4).unhealthyPremium, Money());
}

TEST_F(PremiumTest, OnlyReflexesKeepsTheStatementAndClaimsNothing) {
    insertUnhealthy(2, QStringLiteral("M"), 4, 4, QStringLiteral("S"));
    insertHazard(30, 4, 4, QStringLiteral("S"));
    openStatement();
    EXPECT_EQ(unhealthy.calculateUnhealthyPremium(kCase), Money());
    EXPECT_EQ(hazard.calculateHazardPremium(kCase), Money());
    EXPECT_EQ(month(2005, 4).unhealthyPremium, Amount("60"));
    EXPECT_EQ(month(2005, 4).hazardPremium, Amount("300"));
    EXPECT_EQ(month(2005, 4).onlyReflexHazard, QStringLiteral("S"));
    EXPECT_EQ(unhealthy.unhealthyTotal(kCase), Money());
    EXPECT_EQ(hazard.hazardTotal(kCase), Money());
}

TEST_F(PremiumTest, HazardCoversTheItemsOwnPeriod) {
    insertHazard(30, 4, 5);
    openStatement();
    services.ensureStatementMonth(QDate(2005, 3, 1), kCase);
    EXPECT_EQ(hazard.calculateHazardPremium(kCase), Amount("600"));
    EXPECT_EQ(month(2005, 3).hazardPremium, Money());
    EXPECT_EQ(month(2005, 4).hazardPremium, Amount("300"));
    EXPECT_EQ(month(2005, 5).hazardPremium, Amount("300"));
    EXPECT_EQ(services.findStatementMonth(2005, 6), nullptr);
}

TEST_F(PremiumTest, Reflexes) {
    insertUnhealthy(4, QStringLiteral("M"), 3, 6);
    insertHazard(30, 3, 6);
    openStatement();
    EXPECT_EQ(unhealthy.unhealthyReflex(true, true, 2005, 6, true, QDate(2005, 6, 15), kCase),
              Amount("140"));
    EXPECT_EQ(unhealthy.unhealthyReflex(true, true, 2005, 6, false, QDate(2005, 6, 15), kCase),
              Amount("120"));
    EXPECT_EQ(unhealthy.unhealthyReflex(true, false, 2005, 6, true, QDate(2005, 6, 15), kCase),
              Money());
    // 30 % of the fixed salary with its sixth, 1,166.6667.
    EXPECT_EQ(hazard.hazardReflex(true, true, true, QDate(2005, 6, 15), kCase), Amount("350"));
    EXPECT_EQ(hazard.hazardReflex(false, true, true, QDate(2005, 6, 15), kCase), Money());
    database.execute(QStringLiteral("UPDATE TAB_INSALUBRIDADE SET BASE_CALCULO = 'F'"));
    EXPECT_EQ(unhealthy.unhealthyReflex(true, true, 2005, 6, false, QDate(2005, 6, 15), kCase),
              Amount("400"));
}

TEST_F(PremiumTest, EmptyPeriodStopsTheRunNamingTheItem) {
    Row row = periodRow(QStringLiteral("TAB_PERICULOSIDADE"), 2005, 4, 4);
    row.setNull(u"ANO_FINAL");
    row.setNull(u"MES_FINAL");
    store(row);
    openStatement();
    EXPECT_EQ(CalculationMessage([&] { hazard.calculateHazardPremium(kCase); }),
              QStringLiteral("Periculosidade: mês inválido (0/0)."));
}

} // namespace
} // namespace quorra::test
