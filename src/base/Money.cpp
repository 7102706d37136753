#include "base/Money.h"

#include "base/Error.h"
#include "base/Rounding.h"

#include <cfenv>
#include <cmath>

namespace quorra {

void ThrowMoneyOutOfRange() {
    throw Error(
        QStringLiteral("Valor acima do máximo aceito: o valor máximo é 99.999.999.999.999,9999."));
}

Money Money::fromCount(long double tenThousandths) {
    // nearbyintl rounds in the current rounding mode, which the program never changes from
    // round-to-nearest-even. The comparison is false for NaN as well.
    const long double rounded = std::nearbyintl(tenThousandths);
    if (!(std::fabs(rounded) <= static_cast<long double>(kMaxUnits)))
        ThrowMoneyOutOfRange();
    return Money(static_cast<qint64>(rounded));
}

Money Money::fromReal(long double amount) {
    return fromCount(amount * 10000.0L);
}

Money Money::roundedToCents(long double amount) {
    return fromReal(RoundDecimals(2, amount));
}

} // namespace quorra
