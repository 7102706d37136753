#pragma once

#include "base/Money.h"

namespace quorra {

// An exact rational number: a rate, or an amount counted in ten-thousandths of the currency. The
// hour values of overtime and of the night premium multiply decimal rates (1.5 × 1.2 × base ÷
// 180); kept exact, an amount that lies exactly halfway between two ten-thousandths still rounds
// to the even one, as it must.
class Fraction {
public:
    using Integer = __int128;

    // numerator ÷ denominator; the denominator must not be 0.
    Fraction(Integer numerator, Integer denominator = 1);
    // An amount as its count of ten-thousandths.
    static Fraction of(Money amount) { return Fraction(amount.units()); }
    // A stored decimal count (scaled) of 10^-scale units, as a number: 1250 of scale 2 is 12.5.
    static Fraction decimal(qint64 scaled, int scale);

    Fraction operator*(const Fraction& other) const;
    Fraction operator+(const Fraction& other) const;
    Fraction operator/(Integer divisor) const;
    bool isZero() const { return m_numerator == 0; }

    // The amount of this many ten-thousandths, to the nearest one, ties to even.
    Money rounded() const;
    // The amount of this many ten-thousandths to whole cents, halves away from zero.
    Money roundedToCents() const;

private:
    Integer m_numerator;
    Integer m_denominator; // always positive, and the fraction in lowest terms
};

} // namespace quorra
