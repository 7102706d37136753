#pragma once

#include "base/Money.h"

#include <initializer_list>

namespace quorra {

class ItemTotals;
class Row;

// The items whose stored totals make up the bases of the interest, the income tax and the fine
// of article 467.
enum class ClaimItem {
    Notice,
    Salary,
    Thirteenth,
    Vacation,
    Fgts,
    Overtime,
    NightPremium,
    UnhealthyPremium,
    HazardPremium,
    WeeklyRest,
    Interest,
    Fines,
};

// An item of a base and the column of the asking row that chooses it.
struct ItemChoice {
    ClaimItem item;
    const char16_t* column;
};

// The stored total of an item when the case computes it (its CALCULA_ flag in the case record is
// "S") and the asking row chooses it (its column is "S"); 0 otherwise, without reading the total.
Money ChosenTotal(ItemTotals& totals, const Row& caseRecord, const Row& askingRow,
                  const ItemChoice& choice);

// The sum of ChosenTotal over the choices, in their order.
Money ChosenTotals(ItemTotals& totals, const Row& caseRecord, const Row& askingRow,
                   std::initializer_list<ItemChoice> choices);

} // namespace quorra
