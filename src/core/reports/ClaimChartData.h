#pragma once

#include "base/Money.h"

#include <QString>
#include <vector>

namespace quorra {

struct CaseReportData;

// An item of the claim and its total, as the summary shows it.
struct ItemShare {
    QString caption;
    Money amount;
};

// One calendar year of the contract: the nominal amounts of the months of the year, the
// correction those amounts gain up to the update date and the interest on them.
struct YearAmounts {
    int year = 0;
    Money nominal;
    Money correction;
    Money interest;

    Money total() const { return nominal + correction + interest; }
};

// What the two charts of the calculation summary show, without any drawing.
struct ClaimChartData {
    // The items with an amount other than zero, in the order of the summary.
    std::vector<ItemShare> items;
    // The years with an amount, in order.
    std::vector<YearAmounts> years;

    bool empty() const { return items.empty(); }
};

// From the case's totals and monthly statement. Per month and item claimed, the nominal amount
// is its statement column (the items that write one), the corrected amount that times
// INDICE_CM, and the interest the corrected amount times the rate of TAB_JUROS (the daily
// index) or the nominal amount times INDICE_JUROS (the criteria of today's law), for the items
// the interest covers. Vacation and fines have no column: their corrected totals are brought
// back to the month of the period's end and of the dismissal. Each year is rounded once.
ClaimChartData BuildClaimChartData(const CaseReportData& data);

// The axis marks of a scale from zero to at least max: a round step (1, 2 or 5 times a power of
// ten) giving at most maxMarks steps. Returns the step; 0 for a max of zero or less.
double AxisStep(double max, int maxMarks);

// An amount for an axis or a label: whole reais grouped, "1.234.567".
QString AxisAmountText(double amount);

} // namespace quorra
