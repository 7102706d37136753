#include "core/engine/WeeklyRestCalendar.h"

#include "base/Error.h"
#include "core/database/Row.h"
#include "core/engine/NationalHolidays.h"

#include <QStringList>
#include <algorithm>

namespace quorra {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

WeeklyRestCalendar::WeeklyRestCalendar(std::vector<QDate> localHolidays, const QDate& contractStart,
                                       const QDate& contractEnd)
    : m_localHolidays(std::move(localHolidays))
    , m_contractStart(contractStart)
    , m_contractEnd(contractEnd) {
    std::sort(m_localHolidays.begin(), m_localHolidays.end());
}

std::optional<WeeklyRestCalendar>
WeeklyRestCalendar::ofRow(const Row& rest, const QDate& contractStart, const QDate& contractEnd) {
    const QString method = rest.text(u"TIPO_CALCULO").trimmed();
    if (method.isEmpty() || method == QLatin1String("S"))
        return std::nullopt;
    // A choice this version does not know is never read as one sixth.
    if (method != QLatin1String("C")) {
        throw CalculationError(
            QStringLiteral("Repouso Semanal Remunerado: tipo de cálculo desconhecido (\"%1\").")
                .arg(method));
    }
    std::optional<std::vector<QDate>> holidays = parseDates(rest.text(u"FERIADOS_LOCAIS"));
    if (!holidays) {
        throw CalculationError(
            QStringLiteral("Repouso Semanal Remunerado: a lista de feriados locais tem uma data "
                           "inválida (use dd/mm/aaaa separadas por \";\")."));
    }
    return WeeklyRestCalendar(std::move(*holidays), contractStart, contractEnd);
}

std::optional<std::vector<QDate>> WeeklyRestCalendar::parseDates(const QString& text) {
    std::vector<QDate> dates;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QDate date = QDate::fromString(trimmed, kDateFormat);
        if (!date.isValid())
            return std::nullopt;
        dates.push_back(date);
    }
    return dates;
}

QString WeeklyRestCalendar::datesText(std::vector<QDate> dates) {
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    QStringList texts;
    for (const QDate& date : dates) {
        if (date.isValid())
            texts << date.toString(kDateFormat);
    }
    return texts.join(QLatin1Char(';'));
}

WeeklyRestCalendar::Days WeeklyRestCalendar::daysOf(int year, int month) const {
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    QDate last(year, month, first.daysInMonth());
    QDate from = first;
    // Only a contract boundary inside the month shortens it.
    if (m_contractStart.isValid() && m_contractStart > first && m_contractStart <= last)
        from = m_contractStart;
    if (m_contractEnd.isValid() && m_contractEnd < last && m_contractEnd >= from)
        last = m_contractEnd;
    const std::vector<QDate> national = NationalHolidays::ofYear(year);
    Days days;
    for (QDate day = from; day <= last; day = day.addDays(1)) {
        const bool holiday =
            std::binary_search(national.begin(), national.end(), day) ||
            std::binary_search(m_localHolidays.begin(), m_localHolidays.end(), day);
        if (day.dayOfWeek() == Qt::Sunday || holiday)
            ++days.rest;
        else
            ++days.working;
    }
    return days;
}

Fraction WeeklyRestCalendar::ratio(int year, int month) const {
    const Days days = daysOf(year, month);
    if (days.working == 0)
        return Fraction(0);
    return Fraction(days.rest, days.working);
}

} // namespace quorra
