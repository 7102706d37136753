#pragma once

#include "core/database/Row.h"

#include <QDate>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

// The queries and ranges of the consultation windows of the reference tables.
namespace quorra {

class Database;

// Days of the monetary-correction index (series 1) from start to end, the latest first.
std::vector<Row> DailyIndexRows(const Database& database, const QDate& start, const QDate& end);
// Rows of a monthly reference table (FAIXASINSS, FAIXASIR, VALORES, or the monthly series under
// MonthlySeriesTableName) whose year-month key (year × 12 + month) lies between the two keys, the
// latest month first.
std::vector<Row> MonthlyRows(const Database& database, const QString& table, int fromKey,
                             int toKey);

// The monthly series of the correction criteria side by side: one row per month (columns Ano,
// Mes, IPCAE, IPCA, SELIC, TR, TAXA_LEGAL, rates in percent; a rate the tables lack is null).
// It is no table of the database: MonthlyRows gives it under this name.
const QString& MonthlySeriesTableName();
std::vector<Row> MonthlySeriesRows(const Database& database, int fromKey, int toKey);

struct IndexPeriod {
    QDate start;
    QDate end;
};
// The period shown by "Apresentar índices": an empty start is 01/01/1900 and an empty end today
// plus 60 days. An end before the start is refused with the message to show when the user gave
// the end; an end by default then becomes the start.
std::variant<IndexPeriod, QString> IndexPeriodFor(const QDate& start, const QDate& end,
                                                  const QDate& today);
// The latest day of the correction index up to the day given; std::nullopt when there is none.
std::optional<QDate> LatestIndexDay(const Database& database, const QDate& upTo);
// The start the index window opens with: eleven days before the latest index day, so that it
// shows the last twelve days.
QDate InitialIndexStart(const QDate& latestIndexDay);

struct MonthKeyRange {
    int fromKey;
    int toKey;
};
// The months shown by the band and minimum-wage windows, from the month and year fields as
// typed: a range end with both fields empty is open (0 and 30000); a field that is empty or not
// a number counts 0. A final month before the initial one is refused with the message to show.
std::variant<MonthKeyRange, QString> MonthRangeFor(const QString& initialMonth,
                                                   const QString& initialYear,
                                                   const QString& finalMonth,
                                                   const QString& finalYear);
// The initial month and year of those windows: the month of today minus 365 days.
QDate InitialBandMonth(const QDate& today);

} // namespace quorra
