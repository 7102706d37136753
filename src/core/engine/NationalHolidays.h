#pragma once

#include <QDate>
#include <vector>

namespace quorra {

// The national holidays of a year, by law: 01/01, 21/04, 01/05, 07/09, 02/11, 15/11 and 25/12;
// 12/10 from 1980; Good Friday (two days before Easter Sunday); 20/11 from 2024. Carnival and
// Corpus Christi are not holidays by federal law and are left to the case's local holidays.
class NationalHolidays {
public:
    // The holidays of the year in date order; none for a year outside 1583 to 9999.
    static std::vector<QDate> ofYear(int year);
    static bool isHoliday(const QDate& date);
    // Easter Sunday of the Gregorian calendar (the anonymous Gregorian algorithm).
    static QDate easterSunday(int year);
};

} // namespace quorra
