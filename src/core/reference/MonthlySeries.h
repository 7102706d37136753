#pragma once

#include <QString>
#include <map>

namespace quorra {

class Database;

// The monthly series that the correction criteria of today's law use. They travel in the daily
// index table (DIARIO, "Diario.dat") as series codes of their own beside the daily index of code
// 1: one row per month, dated the first day of the month, holding the month's rate in percent as
// published (0,605306 is 0.605306 %).
// The codes start at 11: the server's "Diario.dat" already carries a daily index of code 2.
enum class MonthlySeries {
    IpcaE = 11,     // IPCA-E of the month (the IPCA-15)
    Ipca = 12,      // IPCA
    Selic = 13,     // SELIC accumulated in the month
    Tr = 14,        // TR of the month
    LegalRate = 15, // "taxa legal" of the Civil Code, art. 406
};

inline constexpr MonthlySeries kMonthlySeries[] = {MonthlySeries::IpcaE, MonthlySeries::Ipca,
                                                   MonthlySeries::Selic, MonthlySeries::Tr,
                                                   MonthlySeries::LegalRate};

// The rates of one series by YearMonthKey, in millionths of a percent (0,605306 % is 605306).
using MonthlyRates = std::map<int, qint64>;

// "IPCA-E", "IPCA", "SELIC", "TR", "Taxa Legal".
QString MonthlySeriesName(MonthlySeries series);
// When a month's rate usually comes out, for the message of a missing rate.
QString MonthlySeriesPublication(MonthlySeries series);
// Every month of the series in the database.
MonthlyRates ReadMonthlyRates(const Database& database, MonthlySeries series);

} // namespace quorra
