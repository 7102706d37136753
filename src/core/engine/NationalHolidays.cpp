#include "core/engine/NationalHolidays.h"

#include <algorithm>

namespace quorra {

namespace {

// The Gregorian calendar, which the Easter rule assumes, and the dates QDate keeps.
constexpr int kFirstYear = 1583;
constexpr int kLastYear = 9999;

} // namespace

QDate NationalHolidays::easterSunday(int year) {
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

std::vector<QDate> NationalHolidays::ofYear(int year) {
    if (year < kFirstYear || year > kLastYear)
        return {};
    std::vector<QDate> days{QDate(year, 1, 1),   QDate(year, 4, 21),
                            QDate(year, 5, 1),   QDate(year, 9, 7),
                            QDate(year, 11, 2),  QDate(year, 11, 15),
                            QDate(year, 12, 25), easterSunday(year).addDays(-2)};
    if (year >= 1980)
        days.emplace_back(year, 10, 12);
    if (year >= 2024)
        days.emplace_back(year, 11, 20);
    std::sort(days.begin(), days.end());
    return days;
}

bool NationalHolidays::isHoliday(const QDate& date) {
    if (!date.isValid())
        return false;
    const std::vector<QDate> days = ofYear(date.year());
    return std::binary_search(days.begin(), days.end(), date);
}

} // namespace quorra
