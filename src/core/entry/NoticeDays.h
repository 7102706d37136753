#pragma once

#include <QDate>

namespace quorra {

// The days of notice the notice dialog proposes for a contract that the employer ended without
// cause: 30, plus 3 for each full year of service when the contract ended on 13/10/2011 or
// later, at most 90. A contract without both ends, or ending before it starts, gets 30.
int ProportionalNoticeDays(const QDate& contractStart, const QDate& contractEnd);

} // namespace quorra
