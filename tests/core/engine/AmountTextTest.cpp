#include "core/engine/EarningsFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// What the engine's tests expect is written as decimal texts; a text that is not an exact amount
// must fail the test that wrote it instead of standing for some other amount.
namespace quorra::test {
namespace {

struct TextCase {
    const char* text;
    qint64 tenThousandths;
};

class AmountTexts : public testing::TestWithParam<TextCase> {};

TEST_P(AmountTexts, AreReadExactlyToTheTenThousandth) {
    EXPECT_EQ(Amount(GetParam().text), Money::fromUnits(GetParam().tenThousandths));
}

INSTANTIATE_TEST_SUITE_P(Cases, AmountTexts,
                         testing::Values(TextCase{"423.08", 4'230'800},
                                         TextCase{"-200", -2'000'000}, TextCase{"0.0341", 341},
                                         TextCase{"1500.5", 15'005'000}, TextCase{"-0.0001", -1},
                                         TextCase{"0", 0},
                                         TextCase{"12345678901234.5678", 123'456'789'012'345'678}));

class BadAmountTexts : public testing::TestWithParam<const char*> {};

TEST_P(BadAmountTexts, FailTheTestAndGiveZero) {
    testing::TestPartResultArray failures;
    Money amount = Amount("1");
    {
        const testing::ScopedFakeTestPartResultReporter intercept(&failures);
        amount = Amount(GetParam());
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
    EXPECT_EQ(amount, Money());
}

// Five decimals, a comma, an exponent, a plus sign, blanks, a point without digits on one side,
// two points, fifteen digits before the point (beyond what a count of ten-thousandths holds
// safely) and no text at all.
INSTANTIATE_TEST_SUITE_P(Cases, BadAmountTexts,
                         testing::Values("1.23456", "12,5", "1e3", "+1", " 1", "1 ", "1.", ".5",
                                         "-.5", "-", "--1", "1.2.3", "123456789012345", "",
                                         nullptr));

} // namespace
} // namespace quorra::test
