#include "base/Error.h"
#include "base/Fraction.h"
#include "base/Money.h"
#include "base/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quorra {
namespace {

struct RoundCase {
    int places;
    long double value;
    long double expected;
};

class RoundDecimalsTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundDecimalsTest, RoundsHalfAwayFromZeroAfterTheSmallAddend) {
    const RoundCase c = GetParam();
    EXPECT_EQ(RoundDecimals(c.places, c.value), c.expected)
        << "RoundDecimals(" << c.places << ", " << static_cast<double>(c.value) << ")";
}

// The values are built from double literals, as a caller computing in double would hold them.
INSTANTIATE_TEST_SUITE_P(Examples, RoundDecimalsTest,
                         testing::Values(RoundCase{2, 2.675, 2.68L}, RoundCase{2, 0.125, 0.13L},
                                         RoundCase{2, -0.125, -0.12L}, RoundCase{2, -2.675, -2.67L},
                                         RoundCase{2, 1.005, 1.01L}, RoundCase{2, 0.004, 0.0L},
                                         RoundCase{2, 0.005, 0.01L}, RoundCase{2, 999.995, 1000.0L},
                                         RoundCase{2, 1234567.891, 1234567.89L},
                                         RoundCase{4, 0.01005, 0.0101L},
                                         RoundCase{4, 0.00005, 0.0001L}, RoundCase{2, -0.001, 0.0L},
                                         RoundCase{9, 1.2345678912, 1.234567891L},
                                         RoundCase{9, 1.2345678915, 1.234567892L},
                                         RoundCase{2, 0.0, 0.0L}));

// Where the small addend is below the value's precision, the value's first 18 significant
// digits decide: 1234567890.124999999884 is 1234567890.12500000 in them and rounds up; a run of
// nines carries into the whole part; a value with 18 digits before the last place is kept.
TEST(RoundDecimals, EighteenSignificantDigitsDecideAboveTheAddend) {
    const RoundCase cases[] = {
        {2, 1234567890.12499999988358467817L, 1234567890.13L},
        {2, -1234567890.12499999988358467817L, -1234567890.13L},
        {4, 1234567890.12499999988358467817L, 1234567890.125L},
        {2, 999999999999.994999885559082031L, 1000000000000.0L},
        {4, 99999999999999.9950027465820312L, 99999999999999.995L},
        {0, 123456789012345.0625L, 123456789012345.0L},
        {9, 1.00000000000000000054210108624L, 1.0L},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(RoundDecimals(c.places, c.value), c.expected)
            << "RoundDecimals(" << c.places << ", " << static_cast<double>(c.value) << ")";
}

TEST(RoundDecimals, NinePlacesKeepNineDecimals) {
    const long double rounded = RoundDecimals(9, 123.456789123L / 100.0L);
    EXPECT_EQ(rounded, 1.234567891L);
    EXPECT_NE(RoundDecimals(9, 1.0L / 3.0L), RoundDecimals(8, 1.0L / 3.0L));
}

TEST(DivideRoundingTiesToEven, GoesToTheNearestWholeAndHalvesToTheEvenOne) {
    struct Division {
        std::int64_t numerator;
        std::int64_t denominator;
        std::int64_t expected;
    };
    const Division divisions[] = {
        {2050, 100, 20},          {2150, 100, 22},       {2049, 100, 20},       {2051, 100, 21},
        {-2150, 100, -22},        {-2050, 100, -20},     {-2051, 100, -21},     {0, 100, 0},
        {250 * 4286, 1000, 1072}, {1071500, 1000, 1072}, {1070500, 1000, 1070}, {7, 3, 2}};
    for (const Division& d : divisions)
        EXPECT_EQ(DivideRoundingTiesToEven(d.numerator, d.denominator), d.expected)
            << d.numerator << " / " << d.denominator;
}

TEST(Money, SumsAndDifferencesAreExact) {
    Money total;
    for (int i = 0; i < 1000; ++i)
        total += Money::fromUnits(1); // a ten-thousandth at a time
    EXPECT_EQ(total, Money::fromUnits(1000));
    EXPECT_EQ(Money::fromUnits(15000000) - Money::fromUnits(15000001), Money::fromUnits(-1));
    EXPECT_EQ(-Money::fromUnits(5), Money::fromUnits(-5));
    EXPECT_LT(Money::fromUnits(-1), Money());
}

TEST(Money, RealResultsRoundToTheNearestTenThousandthTiesToEven) {
    EXPECT_EQ(Money::fromCount(2.5L).units(), 2);
    EXPECT_EQ(Money::fromCount(3.5L).units(), 4);
    EXPECT_EQ(Money::fromCount(-2.5L).units(), -2);
    EXPECT_EQ(Money::fromCount(2.5000001L).units(), 3);
    // 17 days of 1,000.00 out of 30: 566.66666... becomes 566.6667
    EXPECT_EQ(Money::fromCount(17.0L * 10000000 / 30.0L).units(), 5666667);
    EXPECT_EQ(Money::fromReal(1.23456789L * 100).units(), 1234568);
}

} // namespace
} // namespace quorra

namespace quorra {
namespace {

// Values far beyond any amount reach the rounding from damaged tables and case files: they
// must come back unchanged (there is nothing left to round), never overrun the digit buffer.
TEST(RoundDecimals, HugeAndNonFiniteValuesComeBackAsTheyAre) {
    for (const long double value : {1e18L, 1e54L, -1e54L, 1e300L, 1.7e308L, 1e4000L}) {
        for (const int places : {2, 4, 9})
            EXPECT_EQ(RoundDecimals(places, value), value) << static_cast<double>(value);
    }
    EXPECT_EQ(RoundDecimals(2, 123456789012345678.0L), 123456789012345678.0L);
    EXPECT_TRUE(std::isinf(RoundDecimals(2, HUGE_VALL)));
    EXPECT_TRUE(std::isnan(RoundDecimals(2, NAN)));
}

TEST(Money, AmountsBeyondTheRangeAreRefusedNotWrappedAround) {
    const Money largest = Money::fromUnits(Money::kMaxUnits);
    EXPECT_EQ(largest.units(), 999'999'999'999'999'999);
    EXPECT_EQ((-largest).units(), -999'999'999'999'999'999);
    EXPECT_THROW(largest + Money::fromUnits(1), Error);
    EXPECT_THROW(-largest - Money::fromUnits(1), Error);
    Money total = largest;
    EXPECT_THROW(total += largest, Error);
    EXPECT_EQ(total, largest); // a refused sum leaves the amount as it was
    EXPECT_THROW(Money::fromUnits(Money::kMaxUnits + 1), Error);
    EXPECT_THROW(Money::fromReal(1e14L), Error);
    EXPECT_THROW(Money::fromReal(9.3e14L), Error); // would wrap to -922337203685477,5808
    EXPECT_THROW(Money::fromReal(-1e300L), Error);
    EXPECT_THROW(Money::fromReal(NAN), Error);
    EXPECT_THROW(Money::fromReal(HUGE_VALL), Error);
    EXPECT_THROW(Money::roundedToCents(1e300L), Error);
    EXPECT_EQ(Money::fromReal(99'999'999'999'999.9999L).units(), Money::kMaxUnits);
    try {
        Money::fromReal(1e20L);
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("valor máximo"))) << error.what();
    }
}

TEST(Fraction, ProductsBeyondOneHundredAndTwentyEightBitsAreRefused) {
    const Fraction large(Fraction::Integer(1) << 100);
    EXPECT_THROW(large * large, Error);
    EXPECT_THROW(large + Fraction(1, 3) * Fraction(1, Fraction::Integer(1) << 100), Error);
    EXPECT_THROW(Fraction(Fraction::Integer(Money::kMaxUnits) + 1).rounded(), Error);
    EXPECT_EQ(Fraction(Fraction::Integer(Money::kMaxUnits)).rounded().units(), Money::kMaxUnits);
}

// Sums and products stay in lowest terms, whether the terms fit in 64 bits or not: a fraction
// left unreduced would outgrow 128 bits within a few dozen steps and be refused.
TEST(Fraction, StaysInLowestTermsOnBothSidesOfSixtyFourBits) {
    Fraction thirds(0);
    for (int i = 0; i < 300; ++i)
        thirds = thirds + Fraction(1, 3);
    EXPECT_EQ(thirds.rounded().units(), 100);

    Fraction halves(1, Fraction::Integer(1) << 62);
    for (int k = 62; k >= 1; --k)
        halves = halves + Fraction(1, Fraction::Integer(1) << k);
    EXPECT_EQ(halves.rounded().units(), 1);

    const Fraction::Integer beyondWord = Fraction::Integer(3) << 62;
    const struct {
        Fraction value;
        qint64 units;
    } cases[] = {
        {Fraction(6, 4), 2},
        {Fraction(-6, 4), -2},
        {Fraction(6, -4), -2},
        {Fraction(10, 4), 2},
        {Fraction(beyondWord, Fraction::Integer(1) << 62), 3},
        {Fraction(-beyondWord * 7, beyondWord), -7},
        {Fraction(Fraction::Integer(Money::kMaxUnits) * 9, 9), Money::kMaxUnits},
        {Fraction(Fraction::Integer(1) << 40, 3) * Fraction(3, Fraction::Integer(1) << 40), 1},
        {Fraction(beyondWord, 5) * Fraction(10, beyondWord), 2},
        {Fraction(0, 7) + Fraction(-14, 7), -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.rounded().units(), c.units);
}

TEST(Fraction, RoundsToCentsWithHalvesAwayFromZero) {
    // In ten-thousandths: 348.949 is 3,489,490; half a cent is 50.
    const struct {
        Fraction value;
        qint64 units;
    } cases[] = {
        {Fraction(3'489'490), 3'489'500},
        {Fraction(3'489'449), 3'489'400},
        {Fraction(3'489'450), 3'489'500},
        {Fraction(-3'489'450), -3'489'500},
        {Fraction(34'894'499, 10), 3'489'400},
        {Fraction(7'130'974), 7'131'000},
        {Fraction(0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.roundedToCents().units(), c.units);
    EXPECT_THROW(Fraction(Fraction::Integer(Money::kMaxUnits)).roundedToCents(), Error);
}

} // namespace
} // namespace quorra
