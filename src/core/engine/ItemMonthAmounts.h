#pragma once

#include "base/Money.h"
#include "core/engine/ChosenTotals.h"
#include "core/engine/Statement.h"

#include <vector>

namespace quorra {

class StatementServices;

// An item's nominal amount in one statement month, in ten-thousandths (not rounded: an amount
// brought back from a corrected one may hold a fraction).
struct MonthAmount {
    const StatementMonth* month;
    long double units;
};

// The nominal amounts of a claimed item month by month, for the arithmetic of the criteria of
// today's law, which applies to each amount its own month's rates. total is the item's stored
// (corrected) total: 0 means nothing is claimed and gives no month.
// - The items that write their nominal amounts into a statement column (salary, notice, 13th
//   salary, FGTS, overtime, night premium, the two premiums, weekly rest) give that column.
// - Vacation (whose column leaves out the third) gives each period's corrected amount, brought
//   back to the month of the period's end by dividing it by that month's INDICE_CM; the fines
//   give their total at the dismissal month the same way.
// Months with INDICE_CM 0 or without one carry no amount (their corrected amount is 0 too).
std::vector<MonthAmount> ItemMonthAmounts(StatementServices& services, ClaimItem item, Money total,
                                          qint64 caseId);

// Σ units × factor(month) over the amounts, rounded once to the ten-thousandth (ties to even).
template <typename Factor>
Money SumOverMonths(const std::vector<MonthAmount>& amounts, Factor factor) {
    long double count = 0;
    for (const MonthAmount& amount : amounts)
        count += amount.units * static_cast<long double>(factor(*amount.month));
    return Money::fromCount(count);
}

} // namespace quorra
