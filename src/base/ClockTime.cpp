#include "base/ClockTime.h"

#include <cstdlib>

namespace quorra {

namespace {

int OneDayLater(int hhmm) {
    return MinutesToHhmm(HhmmToMinutes(hhmm + 2400));
}

} // namespace

int HhmmToMinutes(int hhmm) {
    return hhmm / 100 * 60 + hhmm % 100;
}

int MinutesToHhmm(int minutes) {
    if (minutes < 0)
        return 0;
    return minutes / 60 * 100 + minutes % 60;
}

QString MinutesToClockText(int minutes) {
    if (minutes == 0)
        return {};
    const int m = std::abs(minutes);
    const QString text = QStringLiteral("%1:%2").arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0'));
    return text.rightJustified(6, QLatin1Char(' '));
}

int MinutesBetween(int startHhmm, int endHhmm) {
    if (startHhmm == -1 || endHhmm == 0)
        return 0;
    return HhmmToMinutes(endHhmm) - HhmmToMinutes(startHhmm);
}

int OverlapMinutes(int windowStart, int windowEnd, int workStart, int workEnd) {
    if (HhmmToMinutes(workEnd) < HhmmToMinutes(workStart))
        workEnd = OneDayLater(workEnd);
    if (HhmmToMinutes(windowEnd) < HhmmToMinutes(windowStart)) {
        windowEnd = OneDayLater(windowEnd);
    } else {
        windowStart = OneDayLater(windowStart);
        windowEnd = OneDayLater(windowEnd);
    }
    const int ws = HhmmToMinutes(windowStart);
    const int we = HhmmToMinutes(windowEnd);
    const int s = HhmmToMinutes(workStart);
    const int e = HhmmToMinutes(workEnd);
    if (s < ws && e < ws)
        return 0;
    if (s <= ws && e <= we)
        return MinutesBetween(windowStart, workEnd);
    if (s <= ws && e > we)
        return MinutesBetween(windowStart, windowEnd);
    if (s > ws && e < we)
        return MinutesBetween(workStart, workEnd);
    if (s < we && e >= we)
        return MinutesBetween(workStart, windowEnd);
    return 0;
}

} // namespace quorra
