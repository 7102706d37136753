#include "core/entry/WorkSchedule.h"

#include "base/BrazilianFormat.h"
#include "base/ClockTime.h"
#include "base/Rounding.h"
#include "core/database/Row.h"

#include <algorithm>
#include <cmath>

namespace quorra {

const std::array<const char16_t*, 7> kWeekdayColumns = {u"IND_SEGUNDA", u"IND_TERCA", u"IND_QUARTA",
                                                        u"IND_QUINTA",  u"IND_SEXTA", u"IND_SABADO",
                                                        u"IND_DOMINGO"};

namespace {

constexpr int kNextDay = 2400;

struct ShiftMinutes {
    int worked = 0;
    int night = 0;
};

ShiftMinutes MeasureShift(const WorkShift& shift, const ScheduleOptions& options) {
    const int start = shift.start;
    const int end = shift.end < start ? shift.end + kNextDay : shift.end;
    ShiftMinutes result;
    result.worked = MinutesBetween(start, end);
    if (shift.pause != 0)
        result.worked -= HhmmToMinutes(shift.pause);
    // A shift that starts after midnight but before the night ends belongs to the second day of
    // the night window.
    const int nightStart = start < options.nightEnd ? start + kNextDay : start;
    result.night = OverlapMinutes(options.nightStart, options.nightEnd, nightStart, end);
    if (options.reducedNightHour) {
        // A night hour of 52' 30'' counts as 60 minutes: 60 / 52.5 = 360 / 315.
        const long double counted = result.night * 360.0L / 315.0L;
        result.worked += static_cast<int>(std::nearbyintl(counted - result.night));
        result.night = static_cast<int>(std::nearbyintl(counted));
    }
    return result;
}

// The overtime of a worked total with its night part.
void SplitOvertime(ScheduleFigures& figures, const OvertimeRule& rule) {
    const int threshold = HhmmToMinutes(rule.thresholdHours * 100);
    const int ceiling = HhmmToMinutes(rule.ceilingHours * 100);
    const int band = ceiling >= 1 ? ceiling - threshold : 0;
    const int worked = figures.worked;
    if (worked <= threshold) {
        figures.dayOvertime = 0;
        figures.nightOvertime = 0;
        return;
    }
    int overtime = worked - threshold;
    if (band > 0 && band < overtime)
        overtime = band;
    int night = figures.night;
    if (worked - figures.night >= threshold && band != 0 && ceiling < worked)
        night = 0;
    night = std::min(night, overtime);
    figures.nightOvertime = night;
    figures.dayOvertime = std::max(overtime - night, 0);
}

WorkShift MakeShift(int start, int end, int pause, std::initializer_list<int> days) {
    WorkShift shift{start, end, pause, {}};
    for (int day : days)
        shift.days[static_cast<size_t>(day)] = true;
    return shift;
}

} // namespace

WeeklySchedule ComputeWeeklySchedule(std::span<const WorkShift> shifts,
                                     const ScheduleOptions& options) {
    WeeklySchedule schedule;
    for (const WorkShift& shift : shifts) {
        const ShiftMinutes measured = MeasureShift(shift, options);
        for (size_t day = 0; day < shift.days.size(); ++day) {
            if (!shift.days[day])
                continue;
            schedule.days[day].worked += measured.worked;
            schedule.days[day].night += measured.night;
            schedule.week.worked += measured.worked;
            schedule.week.night += measured.night;
        }
    }
    if (options.overtime) {
        if (options.overtime->weekly) {
            SplitOvertime(schedule.week, *options.overtime);
        } else {
            for (ScheduleFigures& day : schedule.days) {
                SplitOvertime(day, *options.overtime);
                schedule.week.dayOvertime += day.dayOvertime;
                schedule.week.nightOvertime += day.nightOvertime;
            }
        }
    }
    schedule.month = {MonthlyMinutes(schedule.week.worked), MonthlyMinutes(schedule.week.night),
                      MonthlyMinutes(schedule.week.dayOvertime),
                      MonthlyMinutes(schedule.week.nightOvertime)};
    return schedule;
}

int MonthlyMinutes(int weeklyMinutes) {
    // In thousandths, so that an exact half is seen as one and goes to the even minute.
    return static_cast<int>(DivideRoundingTiesToEven(qint64(weeklyMinutes) * 4286, 1000));
}

long double MinutesAsHours(int minutes) {
    return RoundDecimals(2, minutes / 60.0L);
}

QString MonthlyHoursText(int minutes) {
    return minutes == 0 ? QString() : FormatFixed(MinutesAsHours(minutes), 2);
}

std::optional<RecordFailure> ValidateNightPeriod(int nightStart, int nightEnd) {
    const auto valid = [](int hhmm) {
        return hhmm == 0 || (hhmm > 0 && hhmm / 100 <= 23 && hhmm % 100 <= 59);
    };
    if (!valid(nightStart))
        return RecordFailure{QStringLiteral("Entrada noturna inválida!"),
                             QStringLiteral("ENTRADA_NOTURNO")};
    if (!valid(nightEnd))
        return RecordFailure{QStringLiteral("Saída noturna inválida!"),
                             QStringLiteral("SAIDA_NOTURNO")};
    return std::nullopt;
}

std::optional<RecordFailure> CheckShiftBreak(const Row& row) {
    const WorkShift shift = ShiftOfRow(row);
    const int end = shift.end < shift.start ? shift.end + kNextDay : shift.end;
    if (shift.pause != 0 && HhmmToMinutes(shift.pause) >= MinutesBetween(shift.start, end))
        return RecordFailure{QStringLiteral("Intervalo maior ou igual ao tempo trabalhado!"),
                             QStringLiteral("INTERVALO")};
    return std::nullopt;
}

WorkShift ShiftOfRow(const Row& row) {
    WorkShift shift;
    shift.start = static_cast<int>(row.integer(u"ENTRADA"));
    shift.end = static_cast<int>(row.integer(u"SAIDA"));
    shift.pause = static_cast<int>(row.integer(u"INTERVALO"));
    for (size_t day = 0; day < kWeekdayColumns.size(); ++day)
        shift.days[day] = row.text(kWeekdayColumns[day]) == QLatin1String("S");
    return shift;
}

std::optional<ScheduleTemplate> ScheduleTemplateAt(int index) {
    const std::initializer_list<int> kMondayToFriday = {0, 1, 2, 3, 4};
    switch (index) {
    case 1:
        return ScheduleTemplate{{MakeShift(1300, 1900, 0, kMondayToFriday)}, {false, 6, 0}};
    case 2:
        return ScheduleTemplate{{MakeShift(800, 1800, 200, kMondayToFriday)}, {false, 8, 0}};
    case 3:
        return ScheduleTemplate{
            {MakeShift(800, 1800, 200, kMondayToFriday), MakeShift(800, 1200, 0, {5})},
            {true, 44, 0}};
    default:
        return std::nullopt;
    }
}

} // namespace quorra
