#pragma once

#include <QDate>

namespace quorra {

// The start of the reference window of the fine of article 477 (the twelve months that end with
// the dismissal month): the first day of the month after the dismissal month, one year earlier,
// or the contract start when the contract started after that day.
QDate FinesReferenceWindowStart(const QDate& contractStart, const QDate& dismissal);

} // namespace quorra
