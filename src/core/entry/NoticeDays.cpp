#include "core/entry/NoticeDays.h"

#include <algorithm>

namespace quorra {

namespace {

constexpr int kBaseDays = 30;
constexpr int kDaysPerYear = 3;
constexpr int kMostDays = 90;

} // namespace

int ProportionalNoticeDays(const QDate& contractStart, const QDate& contractEnd) {
    // The proportional notice is due from the law's publication, 13/10/2011.
    if (!contractStart.isValid() || !contractEnd.isValid() || contractEnd < contractStart ||
        contractEnd < QDate(2011, 10, 13))
        return kBaseDays;
    // A year of service is full on the day before its anniversary: 01/03/2020 to 28/02/2021 is
    // one year.
    const QDate dayAfterEnd = contractEnd.addDays(1);
    int years = dayAfterEnd.year() - contractStart.year();
    if (contractStart.addYears(years) > dayAfterEnd)
        --years;
    return std::min(kMostDays, kBaseDays + kDaysPerYear * std::max(0, years));
}

} // namespace quorra
