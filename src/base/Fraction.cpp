#include "base/Fraction.h"

namespace quorra {

namespace {

Fraction::Integer Gcd(Fraction::Integer a, Fraction::Integer b) {
    if (a < 0)
        a = -a;
    while (b != 0) {
        const Fraction::Integer rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

} // namespace

Fraction::Fraction(Integer numerator, Integer denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Integer divisor = Gcd(numerator, denominator);
    m_numerator = numerator / divisor;
    m_denominator = denominator / divisor;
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
    return Fraction((m_numerator / a) * (other.m_numerator / b),
                    (m_denominator / b) * (other.m_denominator / a));
}

Fraction Fraction::operator+(const Fraction& other) const {
    const Integer common = Gcd(m_denominator, other.m_denominator);
    return Fraction(m_numerator * (other.m_denominator / common) +
                        other.m_numerator * (m_denominator / common),
                    m_denominator / common * other.m_denominator);
}

Fraction Fraction::operator/(Integer divisor) const {
    return Fraction(m_numerator, m_denominator * divisor);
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
    return Money::fromUnits(static_cast<qint64>(quotient));
}

} // namespace quorra
