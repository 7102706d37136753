#include "base/Fraction.h"

#include <cstdint>
#include <limits>

namespace quorra {

namespace {

// Amounts and rates keep numerators and denominators within 64 bits almost always: there the
// greatest common divisor and the reduction use the processor's own 64-bit division instead of
// the 128-bit routine.
bool FitsInWord(Fraction::Integer value) {
    return value >= std::numeric_limits<std::int64_t>::min() &&
           value <= std::numeric_limits<std::int64_t>::max();
}

std::uint64_t WordGcd(std::uint64_t a, std::uint64_t b) {
    while (b != 0) {
        const std::uint64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

Fraction::Integer Gcd(Fraction::Integer a, Fraction::Integer b) {
    if (a < 0)
        a = -a;
    if (b >= 0 && FitsInWord(a) && FitsInWord(b))
        return WordGcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    while (b != 0) {
        const Fraction::Integer rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// a ÷ b for a divisor that is a greatest common divisor, so positive.
Fraction::Integer Divided(Fraction::Integer a, Fraction::Integer b) {
    if (FitsInWord(a) && FitsInWord(b))
        return static_cast<std::int64_t>(a) / static_cast<std::int64_t>(b);
    return a / b;
}

// Products and sums of fractions of amounts within Money's range and of stored rates stay far
// inside 128 bits; a value that does not (an absurd rate) is refused as beyond the maximum
// rather than wrapped around.
Fraction::Integer Multiplied(Fraction::Integer a, Fraction::Integer b) {
    Fraction::Integer product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        ThrowMoneyOutOfRange();
    return product;
}

Fraction::Integer Added(Fraction::Integer a, Fraction::Integer b) {
    Fraction::Integer sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        ThrowMoneyOutOfRange();
    return sum;
}

} // namespace

Fraction::Fraction(Integer numerator, Integer denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Integer divisor = Gcd(numerator, denominator);
    m_numerator = Divided(numerator, divisor);
    m_denominator = Divided(denominator, divisor);
}

Fraction Fraction::decimal(qint64 scaled, int scale) {
    Integer power = 1;
    for (int i = 0; i < scale; ++i)
        power *= 10;
    return Fraction(scaled, power);
}

Fraction Fraction::operator*(const Fraction& other) const {
    // Cross-reduce first so that the products stay small.
    const Integer a = Gcd(m_numerator, other.m_denominator);
    const Integer b = Gcd(other.m_numerator, m_denominator);
    return Fraction(Multiplied(Divided(m_numerator, a), Divided(other.m_numerator, b)),
                    Multiplied(Divided(m_denominator, b), Divided(other.m_denominator, a)));
}

Fraction Fraction::operator+(const Fraction& other) const {
    const Integer common = Gcd(m_denominator, other.m_denominator);
    return Fraction(Added(Multiplied(m_numerator, Divided(other.m_denominator, common)),
                          Multiplied(other.m_numerator, Divided(m_denominator, common))),
                    Multiplied(Divided(m_denominator, common), other.m_denominator));
}

Fraction Fraction::operator/(Integer divisor) const {
    return Fraction(m_numerator, Multiplied(m_denominator, divisor));
}

Money Fraction::rounded() const {
    Integer quotient = m_numerator / m_denominator;
    Integer rest = m_numerator % m_denominator;
    if (rest < 0) {
        rest += m_denominator;
        --quotient;
    }
    const Integer twice = 2 * rest;
    if (twice > m_denominator || (twice == m_denominator && quotient % 2 != 0))
        ++quotient;
    if (quotient > Money::kMaxUnits || quotient < -Money::kMaxUnits)
        ThrowMoneyOutOfRange();
    return Money::fromUnits(static_cast<qint64>(quotient));
}

Money Fraction::roundedToCents() const {
    // A cent is 100 ten-thousandths: count whole cents, then move a remainder of half a cent or
    // more away from zero.
    const Integer cents = Multiplied(m_denominator, 100);
    const Integer magnitude = m_numerator < 0 ? -m_numerator : m_numerator;
    Integer count = magnitude / cents;
    if (2 * (magnitude % cents) >= cents)
        ++count;
    const Integer units = Multiplied(count, 100);
    if (units > Money::kMaxUnits)
        ThrowMoneyOutOfRange();
    return Money::fromUnits(static_cast<qint64>(m_numerator < 0 ? -units : units));
}

} // namespace quorra
