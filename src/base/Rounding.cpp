#include "base/Rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorra {

namespace {

// 18 significant digits: the precision in which the value is first written out as decimal text
// before the decimal rounding is applied to that text.
constexpr int kSignificantDigits = 18;

} // namespace

long double RoundDecimals(int places, long double value) {
    const long double shifted = value + 1e-11L;
    // Infinities and NaN have no decimal expansion; the caller that turns them into an amount
    // refuses them.
    if (!std::isfinite(shifted))
        return value;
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
