#pragma once

#include <QDate>
#include <QString>

namespace quorra {

// year * 12 + month: consecutive months have consecutive keys.
constexpr int YearMonthKey(int year, int month) {
    return year * 12 + month;
}

// The days of a month of the Gregorian calendar (February of 1900 has 28, of 2000 29), as
// QDate counts them, for month 1 to 12.
int GregorianDaysInMonth(int year, int month);

// The last calendar day of the date's month; a null date stays null.
QDate LastDayOfMonth(const QDate& date);

// "yyyy-MM-dd", as the database and the shipped tables write a day; an empty text for a null date.
QString DateStorageText(const QDate& date);
// The day of a "yyyy-MM-dd" text (four-digit year); a null date for any other text.
QDate DateFromStorageText(QStringView text);

// "Janeiro" .. "Dezembro" for 1 .. 12; an empty text for any other number.
QString MonthName(int month);

// The year of a year edit: a number not above (current year - 2000) lies in this century, any
// other number below 100 in the previous one, larger numbers stay. currentYear is raised to 2005
// when smaller. An empty or non-numeric text counts as 0 and so gives 2000.
QString ExpandTwoDigitYear(const QString& text, int currentYear);
QString ExpandTwoDigitYear(const QString& text);

} // namespace quorra
