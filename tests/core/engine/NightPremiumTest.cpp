/*
 * Checks how the night premium item turns stored night periods into statement months, a claimed
 * amount and a reflex average. Each test stores period rows through the fixture, opens the
 * statement and runs calculateNightPremium. The checks that follow read what that call left in the
 * statement and in the item.
 */
#include "core/engine/EarningsFixture.h"

namespace quorra::test {
namespace {

// A window of the whole of 2005, as before.
const ReflexWindow kYear2005{QDate(2005, 1, 1), QDate(2005, 12, 31), QDate(2005, 12, 31),
                             ReflexRule::AsBefore};

// A case over 2005 with a fixed salary of 2,200.00: at the divisor 220 and 20 % a night hour's
// premium is 2.00.
class NightPremiumTest : public EarningsFixture {
protected:
    void SetUp() override {
        insertContract(QDate(2005, 1, 1), QDate(2005, 12, 31), QDate(2006, 1, 1), Amount("2200"));
    }

    // Builds a one-period row for 2005 with the hour divisor 220, based on the fixed salary. With
    // 2,200.00 an hour is 10.00, so the default 20 % gives a night hour premium of 2.00, and 40
    // hours give 80.00.
    Row period(int sequence, int firstMonth, int lastMonth, int hours, int premium = 20) {
        Row row = periodRow(QStringLiteral("TAB_NOTURNO"), 2005, firstMonth, lastMonth);
        row.setInteger(u"SEQUENCIAL", sequence);
        row.setInteger(u"IND_DIVISOR_HORA", 220);
        row.setDecimal(u"ACRESCIMO_NOTURNO", premium);
        row.setDecimal(u"NUMERO_MEDIO", hours);
        row.setText(u"IND_SALARIO_FIXO", QStringLiteral("S"));
        return row;
    }

    NightPremiumItem& night = modules.nightPremium;
};

TEST_F(NightPremiumTest, AmountIsHoursTimesTheHourPremium) {
    store(period(1, 3, 3, 40));
    openStatement();
    EXPECT_EQ(night.calculateNightPremium(kCase), Amount("80"));
    const StatementMonth& march = month(2005, 3);
    EXPECT_EQ(march.nightPremium, Amount("80"));
    EXPECT_EQ(march.nightHourPremium, Amount("2"));
    // Hours are kept in hundredths, so 40 hours is 4000.
    EXPECT_EQ(march.nightHours, 4000);
    EXPECT_EQ(march.onlyReflexNight, QStringLiteral("N"));
    EXPECT_EQ(night.nightPremiumTotal(kCase), Amount("80"));
}

TEST_F(NightPremiumTest, PeriodsOverTheSameMonthAddUpAndAverageTheirPremiums) {
    store(period(1, 3, 3, 40));
    store(period(2, 3, 3, 10, 40));
    openStatement();
    EXPECT_EQ(night.calculateNightPremium(kCase), Amount("80") + Amount("40"));
    const StatementMonth& march = month(2005, 3);
    // The hour premium is the plain mean of the two periods' premiums, (2.00 + 4.00) ÷ 2. The
    // amounts, 80.00 and 10 × 4.00, are summed.
    EXPECT_EQ(march.nightHourPremium, Amount("3"));
    EXPECT_EQ(march.nightHours, 5000);
}

TEST_F(NightPremiumTest, OnlyReflexesKeepsTheStatementAndClaimsNothing) {
    Row row = period(1, 3, 4, 40);
    row.setText(u"IND_APENAS_REFLEXO", QStringLiteral("S"));
    store(row);
    openStatement();
    // A reflex-only period still fills March and April of the statement, but it adds nothing to
    // the claimed amount or to the total.
    EXPECT_EQ(night.calculateNightPremium(kCase), Money());
    EXPECT_EQ(night.nightPremiumTotal(kCase), Money());
    EXPECT_EQ(month(2005, 4).nightPremium, Amount("80"));
    EXPECT_EQ(month(2005, 4).nightHourPremium, Amount("2"));
    EXPECT_EQ(month(2005, 4).onlyReflexNight, QStringLiteral("S"));
}

TEST_F(NightPremiumTest, LastMonthBeforeTheFirstComputesTheFirstOnly) {
    // A last month before the first is read as the first month alone, so June is computed and
    // January is never built.
    store(period(1, 6, 1, 40));
    openStatement();
    EXPECT_EQ(night.calculateNightPremium(kCase), Amount("80"));
    EXPECT_EQ(services.findStatementMonth(2005, 1), nullptr);
}

TEST_F(NightPremiumTest, ReflexOverTwelveMonthsWithTheSixth) {
    store(period(1, 1, 12, 40));
    openStatement();
    night.calculateNightPremium(kCase);
    NightReflexDetail detail;
    // Amounts are in ten-thousandths. The sixth lifts the 40 average hours to 46.6667, and 46.6667
    // × 2.00 gives 93.3334.
    EXPECT_EQ(night.nightReflex(true, true, &detail, true, kYear2005, kCase),
              Money::fromUnits(933334));
    EXPECT_EQ(detail.hours, Money::fromUnits(466667));
    EXPECT_EQ(detail.hourPremium, Amount("2"));
    // With the first flag false nothing is computed, and the detail's hours are cleared to zero.
    EXPECT_EQ(night.nightReflex(false, true, &detail, true, kYear2005, kCase), Money());
    EXPECT_EQ(detail.hours, Money());
}

} // namespace
} // namespace quorra::test
