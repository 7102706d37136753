#pragma once

#include "core/store/CaseRecord.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace quorra {

class Row;

// The typical working week of the schedule calculators and what "&Apurar" makes of it. Clock
// values are HHMM integers (22:00 is 2200); every figure is in whole minutes.

// One shift pattern of the week: start, end (an end before the start is on the next day), break
// and the weekdays it is worked on, Monday first.
struct WorkShift {
    int start = 0;
    int end = 0;
    int pause = 0;
    std::array<bool, 7> days{};
};

// Overtime counts above thresholdHours a day ("Diária") or a week ("Semanal"), and only up to
// ceilingHours when that is not 0.
struct OvertimeRule {
    bool weekly = false;
    int thresholdHours = 0;
    int ceilingHours = 0;
};

struct ScheduleOptions {
    int nightStart = 0;                   // HHMM
    int nightEnd = 0;                     // HHMM
    bool reducedNightHour = false;        // the night hour of 52' 30''
    std::optional<OvertimeRule> overtime; // the overtime calculator only
};

struct ScheduleFigures {
    int worked = 0;
    int night = 0;
    int dayOvertime = 0;
    int nightOvertime = 0;

    bool operator==(const ScheduleFigures&) const = default;
};

struct WeeklySchedule {
    std::array<ScheduleFigures, 7> days; // Monday first; overtime only with a daily rule
    ScheduleFigures week;
    ScheduleFigures month; // the week times 4.286, in whole minutes
};

// The worked, night and overtime minutes of the week, per day, per week and per month.
WeeklySchedule ComputeWeeklySchedule(std::span<const WorkShift> shifts,
                                     const ScheduleOptions& options);

// Weekly minutes times 4.286 (the constant, not 30/7), rounded to whole minutes, halves to even.
int MonthlyMinutes(int weeklyMinutes);
// Minutes as hours with two decimals (half up): 1029 minutes are 17.15 hours.
long double MinutesAsHours(int minutes);
// The "Mês" boxes: hours with two decimals ("188,58"); empty for 0.
QString MonthlyHoursText(int minutes);

// The night start and end as typed in their editors: each, when not 0, must be a time of day
// (2200 is 22:00). The failure names ENTRADA_NOTURNO or SAIDA_NOTURNO.
std::optional<RecordFailure> ValidateNightPeriod(int nightStart, int nightEnd);
// A break of at least the whole shift is refused; the failure names INTERVALO.
std::optional<RecordFailure> CheckShiftBreak(const Row& row);

// The shift of a row of TAB_JT_EXTRA or TAB_JT_NOTURNO (empty times count as 0, an empty
// weekday as not worked).
WorkShift ShiftOfRow(const Row& row);
// The weekday flags of the schedule tables, Monday first.
extern const std::array<const char16_t*, 7> kWeekdayColumns;

// The templates of "Modelos p/Semana", by their index in the list ("Nenhum" is 0).
struct ScheduleTemplate {
    std::vector<WorkShift> shifts;
    OvertimeRule overtime; // the options the overtime calculator takes with it
};
std::optional<ScheduleTemplate> ScheduleTemplateAt(int index);

} // namespace quorra
