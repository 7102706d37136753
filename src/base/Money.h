#pragma once

#include <QtGlobal>
#include <compare>

namespace quorra {

// Throws the Error of an amount beyond Money's range: "Valor acima do máximo aceito (...)".
[[noreturn]] void ThrowMoneyOutOfRange();

// An amount of money as a signed count of ten-thousandths of the currency unit.
// Sums and differences are exact. A real-valued result becomes Money by rounding its count of
// ten-thousandths to the nearest integer, ties to even.
//
// Every amount lies within ±kMaxUnits (99.999.999.999.999,9999): 18 digits, which a case file
// writes and reads back, far beyond any claim, and small enough that the sum of two amounts
// cannot overflow 64 bits before it is checked. An amount beyond it is refused with an Error
// ("valor máximo ..."), never wrapped around.
class Money {
public:
    static constexpr qint64 kMaxUnits = 999'999'999'999'999'999;

    constexpr Money() = default;

    // Throws Error when the count lies outside ±kMaxUnits.
    static constexpr Money fromUnits(qint64 tenThousandths) { return checked(tenThousandths); }
    // Rounds a count of ten-thousandths computed in extended precision, ties to even. Throws
    // Error when it lies outside the range (or is not a number).
    static Money fromCount(long double tenThousandths);
    // Rounds an amount in currency units (1.5 is one and a half), ties to even.
    static Money fromReal(long double amount);
    // An amount in currency units rounded to the cent as the bands and the corrected totals are:
    // RoundDecimals(2, amount), half away from zero on its decimal expansion.
    static Money roundedToCents(long double amount);
    static constexpr bool fits(qint64 units) { return units >= -kMaxUnits && units <= kMaxUnits; }

    constexpr qint64 units() const { return m_units; }
    // The amount in currency units, in extended precision.
    long double toReal() const { return static_cast<long double>(m_units) / 10000.0L; }
    constexpr bool isZero() const { return m_units == 0; }

    constexpr Money operator+(Money other) const { return checked(m_units + other.m_units); }
    constexpr Money operator-(Money other) const { return checked(m_units - other.m_units); }
    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money& operator+=(Money other) {
        *this = *this + other;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        *this = *this - other;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 units)
        : m_units(units) {}
    static constexpr Money checked(qint64 units) {
        if (!fits(units))
            ThrowMoneyOutOfRange();
        return Money(units);
    }
    qint64 m_units = 0;
};

} // namespace quorra
