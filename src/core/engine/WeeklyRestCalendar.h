#pragma once

#include "base/Fraction.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace quorra {

class Row;

// The weekly paid rest by the month's calendar: the rest days of a month are its Sundays and
// holidays (national and the case's local ones), its working days the other days, Saturdays
// included; in the first and last months of the contract only the days inside the contract
// count. A month's rest is its covered earnings × rest days ÷ working days.
class WeeklyRestCalendar {
public:
    struct Days {
        int rest = 0;
        int working = 0;
    };

    WeeklyRestCalendar(std::vector<QDate> localHolidays, const QDate& contractStart,
                       const QDate& contractEnd);

    // The calendar of a TAB_RSR row whose TIPO_CALCULO is "C"; std::nullopt for one sixth ("S"
    // or empty). Any other choice, or a local holiday that is not a date, throws
    // CalculationError.
    static std::optional<WeeklyRestCalendar> ofRow(const Row& rest, const QDate& contractStart,
                                                   const QDate& contractEnd);
    // FERIADOS_LOCAIS: "dd/mm/yyyy" dates separated by ";", blanks ignored. std::nullopt when a
    // part is not a date.
    static std::optional<std::vector<QDate>> parseDates(const QString& text);
    // The dates in order, without repeats, as FERIADOS_LOCAIS keeps them.
    static QString datesText(std::vector<QDate> dates);

    Days daysOf(int year, int month) const;
    // rest ÷ working days of the month; 0 for a month without working days.
    Fraction ratio(int year, int month) const;

private:
    std::vector<QDate> m_localHolidays; // sorted
    QDate m_contractStart;
    QDate m_contractEnd;
};

} // namespace quorra
