#pragma once

#include <QtGlobal>
#include <compare>

namespace quorra {

// An amount of money as a signed count of ten-thousandths of the currency unit.
// Sums and differences are exact. A real-valued result becomes Money by rounding its count of
// ten-thousandths to the nearest integer, ties to even.
class Money {
public:
    constexpr Money() = default;

    static constexpr Money fromUnits(qint64 tenThousandths) { return Money(tenThousandths); }
    // Rounds a count of ten-thousandths computed in extended precision, ties to even.
    static Money fromCount(long double tenThousandths);
    // Rounds an amount in currency units (1.5 is one and a half), ties to even.
    static Money fromReal(long double amount);
    // An amount in currency units rounded to the cent as the bands and the corrected totals are:
    // RoundDecimals(2, amount), half away from zero on its decimal expansion.
    static Money roundedToCents(long double amount);

    constexpr qint64 units() const { return m_units; }
    // The amount in currency units, in extended precision.
    long double toReal() const { return static_cast<long double>(m_units) / 10000.0L; }
    constexpr bool isZero() const { return m_units == 0; }

    constexpr Money operator+(Money other) const { return Money(m_units + other.m_units); }
    constexpr Money operator-(Money other) const { return Money(m_units - other.m_units); }
    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money& operator+=(Money other) {
        m_units += other.m_units;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        m_units -= other.m_units;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 units)
        : m_units(units) {}
    qint64 m_units = 0;
};

} // namespace quorra
