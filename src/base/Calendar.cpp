#include "base/Calendar.h"

#include <array>

namespace quorra {

QDate LastDayOfMonth(const QDate& date) {
    if (!date.isValid())
        return {};
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QString MonthName(int month) {
    static const std::array<const char16_t*, 12> names = {
        u"Janeiro", u"Fevereiro", u"Março",    u"Abril",   u"Maio",     u"Junho",
        u"Julho",   u"Agosto",    u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf16(names[static_cast<size_t>(month - 1)]);
}

QString ExpandTwoDigitYear(const QString& text, int currentYear) {
    bool ok = false;
    int n = text.trimmed().toInt(&ok);
    if (!ok)
        n = 0;
    const int year = std::max(currentYear, 2005);
    if (year - 2000 >= n)
        return QString::number(n + 2000);
    if (n < 100)
        return QString::number(n + 1900);
    return QString::number(n);
}

QString ExpandTwoDigitYear(const QString& text) {
    return ExpandTwoDigitYear(text, QDate::currentDate().year());
}

} // namespace quorra
