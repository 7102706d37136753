#pragma once

#include "base/Fraction.h"
#include "base/Money.h"
#include "core/engine/StatementServices.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace quorra {

class Database;
class Row;

// The pieces the earning items share: the months of their rows and periods, the hour value of
// a month, and the storing of a corrected total.

// The first day of an item's month. A month outside 1 to 12 or an invalid year (an empty or
// broken row) stops the run naming the item: "<item>: mês inválido (m/y).".
QDate RequireItemMonth(const QString& item, int year, int month);

// Every month of an item period from its first to its last month, both included, and at least
// the first month even when the last lies before it. Both ends are checked as RequireItemMonth.
std::vector<QDate> PeriodMonths(const QString& item, const Row& period);

// The periods of an overtime or night-premium item whose parameters value an hour of month (the
// first of a month): those that cover it; else the one that ends nearest before it; else the
// first one after it; none without periods.
std::vector<const Row*> PeriodsValuing(const QString& item, const std::vector<Row>& periods,
                                       const QDate& month);

// The parts of a month's pay that form an hour value: IND_SALARIO_FIXO,
// IND_DIFERENCA_SALARIAL and IND_SALARIO_VARIAVEL of an overtime or night-premium period.
MonthBaseParts HourBaseParts(const Row& period);

// An hour value column kept as the running mean of the values written into it: the value itself
// while the column is 0, else the mean of the old value and the new one.
Money RunningMean(Money old, const Fraction& value);

// The value of an hour of a month: the month's base ÷ the period's divisor (IND_DIVISOR_HORA,
// 220 when it is 0 or empty).
Fraction HourValue(Money base, const Row& period);

// A percentage column (a DECIMAL: 50,0000 for 50 %) as a rate (0.5), plus whole.
Fraction PercentRate(const Row& row, QStringView column, int whole = 0);

// hours (hundredths, as stored) × the value of an hour, rounded to currency.
Money HoursTimes(qint64 hundredths, const Fraction& hourValue);

// Hours (hundredths) added to a statement hour column that may still be empty.
void AddHours(std::optional<qint64>& column, qint64 hundredths);

// The flag text of a statement month: an empty text leaves the column empty.
std::optional<QString> FlagValue(const QString& text);

// The days a premium counts in a month, out of 30 (30: the whole month). The month in which the
// contract starts after its first day counts daysInMonth - start day; the month in which it ends
// before its last day counts the days up to the end day; when it starts and ends in the same
// month, the count of the start runs to the end day instead (end day - start day).
int PremiumMonthDays(int year, int month, const QDate& contractStart, const QDate& contractEnd);

// Builds the statement months of a premium's period (ANO_INICIAL, MES_INICIAL to ANO_FINAL,
// MES_FINAL of its row) and calls write with every statement month of that period and the days
// it counts (PremiumMonthDays of the contract).
void ForEachPremiumMonth(StatementServices& services, qint64 caseId, const QString& item,
                         const Row& premium,
                         const std::function<void(StatementMonth&, int days)>& write);

// The case's first row of an item table (in key order); an empty row when it has none, so that
// a missing row reads as a row of empty columns.
Row CaseItemRow(const Database& database, const QString& table, qint64 caseId);

// The item's corrected total: when the item itself is claimed, the sum over the statement months
// of its column times INDICE_CM (rounded once), else 0 (only its reflexes are claimed). Stored
// into resultColumn of the case's rows of the item table and returned.
Money StoreCorrectedTotal(StatementServices& services, const Database& database, bool claimed,
                          StatementColumn column, const QString& table, const QString& resultColumn,
                          qint64 caseId);

// The sum of a money column over the case's rows of an item table (0 when there is none);
// condition, when given, narrows the rows ("IND_CALCULA = 'S'").
Money SumItemColumn(const Database& database, const QString& table, const QString& column,
                    qint64 caseId, const QString& condition = {});
// A money column of the case's first row of an item table (0 when there is none).
Money FirstItemColumn(const Database& database, const QString& table, const QString& column,
                      qint64 caseId);

} // namespace quorra
