#include "core/engine/PaidOvertime.h"

#include "base/BrazilianFormat.h"
#include "base/Calendar.h"
#include "base/TextHelpers.h"
#include "core/database/Row.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <set>

namespace quorra {

namespace {

// The length of the HORAS_PAGAS column.
constexpr qsizetype kMaxText = 4000;

bool EarlierMonth(const PaidOvertime::Month& a, const PaidOvertime::Month& b) {
    return YearMonthKey(a.year, a.month) < YearMonthKey(b.year, b.month);
}

} // namespace

std::optional<qint64> PaidOvertime::parseHours(const QString& text) {
    static const QRegularExpression kHours(QStringLiteral("^([0-9]{1,4})(?:[,.]([0-9]{1,2}))?$"));
    const QRegularExpressionMatch match = kHours.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    qint64 hundredths = match.captured(1).toLongLong() * 100;
    const QString decimals = match.captured(2);
    if (!decimals.isEmpty())
        hundredths += decimals.toLongLong() * (decimals.size() == 1 ? 10 : 1);
    return hundredths;
}

std::optional<std::vector<PaidOvertime::Month>> PaidOvertime::parse(const QString& text,
                                                                    QString* error) {
    const auto fail = [&](const QString& message) -> std::optional<std::vector<Month>> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (text.size() > kMaxText)
        return fail(
            QStringLiteral("Horas extras pagas: a lista passa de %1 caracteres.").arg(kMaxText));
    static const QRegularExpression kEntry(
        QStringLiteral("^([0-9]{2})/([0-9]{4})\\s*=\\s*([^/]+?)\\s*(?:/\\s*(.+?))?$"));
    std::vector<Month> months;
    std::set<int> seen;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QString entry = part.trimmed();
        if (entry.isEmpty())
            continue;
        const QRegularExpressionMatch match = kEntry.match(entry);
        const int month = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int year = match.hasMatch() ? match.captured(2).toInt() : 0;
        const std::optional<qint64> day =
            match.hasMatch() ? parseHours(match.captured(3)) : std::nullopt;
        const std::optional<qint64> night = match.hasMatch() && match.hasCaptured(4)
                                                ? parseHours(match.captured(4))
                                                : std::optional<qint64>(0);
        if (month < 1 || month > 12 || year < 1900 || year > 2199 || !day || !night) {
            return fail(QStringLiteral("Horas extras pagas: \"%1\" não é um mês com horas "
                                       "válido (use mm/aaaa=diurnas/noturnas, por exemplo "
                                       "03/2019=10,50/2).")
                            .arg(entry.left(40)));
        }
        if (!seen.insert(YearMonthKey(year, month)).second) {
            return fail(QStringLiteral("Horas extras pagas: o mês %1/%2 aparece mais de uma vez.")
                            .arg(month, 2, 10, QLatin1Char('0'))
                            .arg(year));
        }
        months.push_back({year, month, *day, *night});
    }
    std::sort(months.begin(), months.end(), EarlierMonth);
    return months;
}

QString PaidOvertime::hoursText(qint64 hundredths) {
    return GeneralScaledText(hundredths, 2);
}

QString PaidOvertime::text(std::vector<Month> months) {
    std::sort(months.begin(), months.end(), EarlierMonth);
    QStringList entries;
    for (const Month& month : months) {
        if (month.dayHours == 0 && month.nightHours == 0)
            continue;
        QString entry = QStringLiteral("%1/%2=%3")
                            .arg(month.month, 2, 10, QLatin1Char('0'))
                            .arg(month.year)
                            .arg(hoursText(month.dayHours));
        if (month.nightHours != 0)
            entry += QLatin1Char('/') + hoursText(month.nightHours);
        entries << entry;
    }
    return entries.join(QLatin1Char(';'));
}

std::vector<qint64> PaidOvertime::claimed(const std::vector<qint64>& due,
                                          const std::vector<qint64>& paid, bool monthByMonth) {
    std::vector<qint64> result(due.size());
    qint64 excess = 0;
    for (size_t i = 0; i < due.size(); ++i) {
        const qint64 monthPaid = i < paid.size() ? paid[i] : 0;
        result[i] = std::max<qint64>(due[i] - monthPaid, 0);
        excess += std::max<qint64>(monthPaid - due[i], 0);
    }
    if (monthByMonth)
        return result;
    for (qint64& hours : result) {
        const qint64 deducted = std::min(hours, excess);
        hours -= deducted;
        excess -= deducted;
    }
    return result;
}

bool PaidOvertime::hasPaidHours(const Row& period) {
    return period.table().indexOf(u"HORAS_PAGAS") >= 0 &&
           !period.text(u"HORAS_PAGAS").trimmed().isEmpty();
}

std::optional<std::vector<PaidOvertime::MonthHours>> PaidOvertime::periodHours(const Row& period,
                                                                               QString* error) {
    const auto fail = [&](const QString& message) -> std::optional<std::vector<MonthHours>> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    const qint64 firstYear = period.integer(u"ANO_INICIAL");
    const qint64 firstMonth = period.integer(u"MES_INICIAL");
    const qint64 lastYear = period.integer(u"ANO_FINAL");
    const qint64 lastMonth = period.integer(u"MES_FINAL");
    const auto valid = [](qint64 year, qint64 month) {
        return year >= 1 && month >= 1 && month <= 12;
    };
    if (!valid(firstYear, firstMonth) || !valid(lastYear, lastMonth))
        return fail(QStringLiteral("Horas Extras: o período das horas pagas não é válido."));
    const qint64 first = firstYear * 12 + firstMonth - 1;
    // A period that ends before it starts has its first month alone, as the item computes it.
    const qint64 last = std::max(first, lastYear * 12 + lastMonth - 1);
    std::vector<MonthHours> months;
    for (qint64 key = first; key <= last; ++key) {
        MonthHours hours;
        hours.year = static_cast<int>(key / 12);
        hours.month = static_cast<int>(key % 12) + 1;
        hours.dueDay = period.scaled(u"NUMERO_MEDIO_DIURNO");
        hours.dueNight = period.scaled(u"NUMERO_MEDIO_NOTURNO");
        hours.claimedDay = hours.dueDay;
        hours.claimedNight = hours.dueNight;
        months.push_back(hours);
    }
    if (!hasPaidHours(period))
        return months;

    QString parseError;
    const std::optional<std::vector<Month>> paid = parse(period.text(u"HORAS_PAGAS"), &parseError);
    if (!paid)
        return fail(parseError);
    for (const Month& month : *paid) {
        const qint64 key = qint64{month.year} * 12 + month.month - 1;
        if (key < first || key > last) {
            return fail(QStringLiteral("Horas extras pagas: o mês %1/%2 está fora do período "
                                       "%3/%4 a %5/%6.")
                            .arg(month.month, 2, 10, QLatin1Char('0'))
                            .arg(month.year)
                            .arg(firstMonth, 2, 10, QLatin1Char('0'))
                            .arg(firstYear)
                            .arg(lastMonth, 2, 10, QLatin1Char('0'))
                            .arg(lastYear));
        }
        MonthHours& hours = months[static_cast<size_t>(key - first)];
        hours.paidDay = month.dayHours;
        hours.paidNight = month.nightHours;
    }
    const bool monthByMonth = IsYes(period.text(u"IND_DEDUCAO_MES_A_MES"));
    std::vector<qint64> dueDay;
    std::vector<qint64> paidDay;
    std::vector<qint64> dueNight;
    std::vector<qint64> paidNight;
    for (const MonthHours& hours : months) {
        dueDay.push_back(hours.dueDay);
        paidDay.push_back(hours.paidDay);
        dueNight.push_back(hours.dueNight);
        paidNight.push_back(hours.paidNight);
    }
    const std::vector<qint64> claimedDay = claimed(dueDay, paidDay, monthByMonth);
    const std::vector<qint64> claimedNight = claimed(dueNight, paidNight, monthByMonth);
    for (size_t i = 0; i < months.size(); ++i) {
        months[i].claimedDay = claimedDay[i];
        months[i].claimedNight = claimedNight[i];
    }
    return months;
}

} // namespace quorra
