#pragma once

#include "core/entry/WorkSchedule.h"

#include <span>

namespace quorra {

class Database;
struct TableDef;

// The typical weeks of a case as the schedule calculators keep them (TAB_JT_EXTRA for overtime,
// TAB_JT_NOTURNO for night work), one row per shift pattern, written at once.

// Replaces the case's week by the shifts: each row holds the times and the seven weekdays
// ('S' or 'N') and nothing else.
void ReplaceScheduleWeek(Database& database, const TableDef& table, qint64 caseId,
                         std::span<const WorkShift> shifts);

// The night week starts as a copy of the overtime week: when the case's night week has no row,
// or its first row has no start, and the overtime week has rows with a start, the night week
// becomes those rows with their times (not the break), weekdays and night options. True when
// it copied.
bool CopyOvertimeWeekToNight(Database& database, qint64 caseId);

} // namespace quorra
