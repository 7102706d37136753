#include "base/Calendar.h"

#include <array>

namespace quorra {

int GregorianDaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // QDate's calendar has no year 0: 1 BC (-1) is a leap year, as 0 would be.
    const int y = year < 0 ? year + 1 : year;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<size_t>(month - 1)];
}

QDate LastDayOfMonth(const QDate& date) {
    if (!date.isValid())
        return {};
    return QDate(date.year(), date.month(), date.daysInMonth());
}

// Both are written and read by hand: Qt's formatter and parser with a format string cost more
// than the rest of a look-up or of a row.
QString DateStorageText(const QDate& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 0 || year > 9999)
        return date.toString(u"yyyy-MM-dd");
    const auto digit = [](int value) { return QChar(u'0' + value % 10); };
    const std::array<QChar, 10> text = {digit(year / 1000),
                                        digit(year / 100),
                                        digit(year / 10),
                                        digit(year),
                                        u'-',
                                        digit(month / 10),
                                        digit(month),
                                        u'-',
                                        digit(day / 10),
                                        digit(day)};
    return QString(text.data(), text.size());
}

QDate DateFromStorageText(QStringView text) {
    const auto digits = [text](qsizetype from, qsizetype count) {
        int value = 0;
        for (const QChar c : text.sliced(from, count)) {
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    };
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    const int year = digits(0, 4);
    const int month = digits(5, 2);
    const int day = digits(8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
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
