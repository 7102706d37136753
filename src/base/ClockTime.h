#pragma once

#include <QString>

// Clock values of the work schedules are integers HHMM (hours * 100 + minutes); durations are
// whole minutes.
namespace quorra {

int HhmmToMinutes(int hhmm);
// 0 for a negative duration.
int MinutesToHhmm(int minutes);
// "  1:05" for 65: hours, a colon and two-digit minutes of |minutes|, padded in front to six
// characters; the empty text for 0.
QString MinutesToClockText(int minutes);
// Minutes from start to end (may be negative); 0 when start is -1 or end is 0.
int MinutesBetween(int startHhmm, int endHhmm);
// Minutes of a work period that fall inside a window such as the night 22:00 to 05:00. A window
// that does not cross midnight is placed on the following day.
int OverlapMinutes(int windowStart, int windowEnd, int workStart, int workEnd);

} // namespace quorra
