#include "base/Money.h"

#include "base/Rounding.h"

#include <cfenv>
#include <cmath>

namespace quorra {

Money Money::fromCount(long double tenThousandths) {
    // nearbyintl rounds in the current rounding mode, which the program never changes from
    // round-to-nearest-even.
    return Money(static_cast<qint64>(std::nearbyintl(tenThousandths)));
}

Money Money::fromReal(long double amount) {
    return fromCount(amount * 10000.0L);
}

Money Money::roundedToCents(long double amount) {
    return fromReal(RoundDecimals(2, amount));
}

} // namespace quorra
