#include "base/Rounding.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace quorra {

namespace {

// 18 significant digits: the precision in which the value is first written out as decimal text
// before the decimal rounding is applied to that text.
constexpr int kSignificantDigits = 18;

static_assert(std::numeric_limits<long double>::digits == 64,
              "the integer path below takes the 64-bit significand of the x87 long double");

constexpr std::array<std::uint64_t, 19> kPowersOfTen = [] {
    std::array<std::uint64_t, 19> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The rounding of RoundDecimals worked out in integers, for the values amounts and factors take
// (1 <= |shifted| < 10^15, up to 9 places): the exact binary value times a power of ten gives
// the 18 significant digits the text would hold, rounded to nearest with ties to even as the C
// library writes them; the kept digits are rounded half up on the first dropped one, and the
// count of 10^-places is divided once, exactly rounded as reading its text would be.
// std::nullopt outside that range, where the text does the work.
std::optional<long double> RoundedInIntegers(int places, long double shifted) {
    const bool negative = shifted < 0;
    const long double magnitude = negative ? -shifted : shifted;
    if (!(magnitude >= 1.0L && magnitude < 1e15L) || places < 0 || places > 9)
        return std::nullopt;
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent); // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - binaryExponent; // magnitude = significand / 2^shift, 14 <= shift <= 63

    // The weight of the first digit: 10^exponent <= magnitude < 10^(exponent + 1).
    const std::uint64_t whole = significand >> shift;
    size_t wholeDigits = 1;
    while (wholeDigits < kPowersOfTen.size() && whole >= kPowersOfTen[wholeDigits])
        ++wholeDigits;
    int exponent = static_cast<int>(wholeDigits) - 1;

    using Wide = unsigned __int128;
    const Wide scaled = Wide(significand) * kPowersOfTen[static_cast<size_t>(17 - exponent)];
    std::uint64_t digits = static_cast<std::uint64_t>(scaled >> shift);
    const Wide rest = scaled & ((Wide(1) << shift) - 1);
    const Wide half = Wide(1) << (shift - 1);
    if (rest > half || (rest == half && digits % 2 != 0))
        ++digits;
    if (digits == kPowersOfTen[18]) {
        digits = kPowersOfTen[17];
        ++exponent;
    }

    const int kept = exponent + 1 + places; // digits that weigh 10^-places or more
    if (kept >= kSignificantDigits)
        return std::nullopt;
    const int dropped = kSignificantDigits - kept;
    std::uint64_t count = digits / kPowersOfTen[static_cast<size_t>(dropped)];
    if (digits / kPowersOfTen[static_cast<size_t>(dropped - 1)] % 10 >= 5)
        ++count;
    const long double result = static_cast<long double>(count) /
                               static_cast<long double>(kPowersOfTen[static_cast<size_t>(places)]);
    return negative ? -result : result;
}

} // namespace

long double RoundDecimals(int places, long double value) {
    const long double shifted = value + 1e-11L;
    // Infinities and NaN have no decimal expansion; the caller that turns them into an amount
    // refuses them.
    if (!std::isfinite(shifted))
        return value;
    if (const std::optional<long double> rounded = RoundedInIntegers(places, shifted))
        return *rounded;
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", kSignificantDigits - 1, shifted);

    // text is "[-]d.ddddde[+-]x": collect the sign, the digits and the decimal exponent.
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[kSignificantDigits];
    int count = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    const int exponent = std::atoi(p + 1);

    // digits[i] weighs 10^(exponent - i). When every written digit weighs 10^-places or more
    // (a value of 10^(18 - places) or above) there is nothing to round: the text is the result.
    const int kept = exponent + 1 + places; // digits that weigh 10^-places or more
    if (kept >= count)
        return std::strtold(text, nullptr);

    // Build the integer count of 10^-places, one digit more than needed in front so that a
    // carry has room: at most kSignificantDigits + 1 characters.
    char count10[64];
    int length = 0;
    count10[length++] = '0';
    for (int i = 0; i < kept; ++i)
        count10[length++] = i < count ? digits[i] : '0';
    const bool roundUp = kept >= 0 && kept < count && digits[kept] >= '5';
    if (roundUp) {
        int i = length - 1;
        while (count10[i] == '9')
            count10[i--] = '0';
        ++count10[i];
    }

    // Put the decimal point back, places digits from the end, and read the text.
    char number[80];
    int n = 0;
    const int integerDigits = length - places;
    for (int i = 0; i < integerDigits; ++i)
        number[n++] = count10[i];
    if (integerDigits <= 0)
        number[n++] = '0';
    number[n++] = '.';
    for (int i = integerDigits; i < 0; ++i)
        number[n++] = '0';
    for (int i = integerDigits < 0 ? 0 : integerDigits; i < length; ++i)
        number[n++] = count10[i];
    number[n] = '\0';
    const long double result = std::strtold(number, nullptr);
    if (result == 0.0L)
        return 0.0L;
    return negative ? -result : result;
}

std::int64_t DivideRoundingTiesToEven(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t whole = numerator / denominator;
    std::int64_t rest = numerator % denominator;
    if (rest < 0) {
        rest += denominator;
        --whole;
    }
    if (2 * rest > denominator || (2 * rest == denominator && whole % 2 != 0))
        ++whole;
    return whole;
}

} // namespace quorra
