/*
 * Names the monthly series of the correction criteria, tells when each is usually published, and
 * reads one series out of DIARIO into a map by year-month key, in millionths of a percent.
 */
#include "core/reference/MonthlySeries.h"

#include "base/Calendar.h"
#include "core/database/Database.h"

#include <QDate>
#include <QSqlQuery>
#include <cmath>

namespace quorra {

QString MonthlySeriesName(MonthlySeries series) {
    switch (series) {
    case MonthlySeries::IpcaE:
        return QStringLiteral("IPCA-E");
    case MonthlySeries::Ipca:
        return QStringLiteral("IPCA");
    case MonthlySeries::Selic:
        return QStringLiteral("SELIC");
    case MonthlySeries::Tr:
        return QStringLiteral("TR");
    case MonthlySeries::LegalRate:
        return QStringLiteral("Taxa Legal");
    }
    // An enum value outside the list gives an empty name.
    return {};
}

QString MonthlySeriesPublication(MonthlySeries series) {
    switch (series) {
    case MonthlySeries::IpcaE:
        return QStringLiteral("o IPCA-E (IPCA-15) de um mês é divulgado pelo IBGE por volta do "
                              "dia 25 do próprio mês");
    case MonthlySeries::Ipca:
        return QStringLiteral("o IPCA de um mês é divulgado pelo IBGE por volta do dia 10 do mês "
                              "seguinte");
    case MonthlySeries::Selic:
        return QStringLiteral("a SELIC acumulada de um mês é divulgada pelo Banco Central no "
                              "primeiro dia útil do mês seguinte");
    case MonthlySeries::Tr:
        return QStringLiteral("a TR de um mês é divulgada pelo Banco Central no início do próprio "
                              "mês");
    case MonthlySeries::LegalRate:
        return QStringLiteral("a taxa legal de um mês é divulgada pelo Banco Central no início "
                              "do próprio mês");
    }
    return {};
}

MonthlyRates ReadMonthlyRates(const Database& database, MonthlySeries series) {
    MonthlyRates rates;
    QSqlQuery query = database.execute(
        QStringLiteral("SELECT Data, Indice FROM DIARIO WHERE CodIndice = ? ORDER BY Data"),
        {static_cast<int>(series)});
    while (query.next()) {
        const QDate day = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        const double percent = query.value(1).toDouble();
        // A file may hold anything: a day that is no date or a value that is no number is not a
        // rate of the series.
        if (!day.isValid() || !std::isfinite(percent) || std::fabs(percent) > 1e6)
            continue;
        // Rows come in date order, so two days of the same month leave the later one's rate.
        // Scaling by a million in long double and rounding turns 0.605306 into 605306 without the
        // loss of a truncating cast.
        rates[YearMonthKey(day.year(), day.month())] =
            static_cast<qint64>(std::llround(static_cast<long double>(percent) * 1'000'000.0L));
    }
    return rates;
}

} // namespace quorra
