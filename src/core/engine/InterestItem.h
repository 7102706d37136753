#pragma once

#include "base/Money.h"

#include <QDate>
#include <QString>

namespace quorra {

class Database;
class ItemTotals;
class Row;
class StatementServices;

// The accumulated interest rate of an interval and the interest on a base.
struct InterestResult {
    long double rate = 0; // a fraction: 0.1250 is 12.5 %
    Money interest;
};

// The late-payment interest item.
class InterestItem {
public:
    InterestItem(Database& database, ItemTotals& totals, StatementServices& services)
        : m_database(database)
        , m_totals(totals)
        , m_services(services) {}

    // The interest on the chosen totals; stores base, rate and interest in TAB_JUROS and returns
    // the interest. Under the daily index: from the row's start date to its end date by the
    // legal periods and the row's method. Under a criterion of today's law: for each chosen item
    // the sum over its months of the nominal amount times the month's interest factor
    // (INDICE_JUROS of the statement), rounded once per item; the rate stored is the interest
    // over the base, to four places.
    Money calculateInterest(const Row& caseRecord);
    // The accumulated rate, rounded to four decimals, of the legal periods the interval crosses,
    // and the interest on base. method "P" (1 % a month from 24/08/2001) or any other ("M",
    // 0.5 %). An empty date, or one before 1900 or after 01/01/2050, throws CalculationError.
    InterestResult interestFactor(const QString& method, const QDate& start, const QDate& end,
                                  Money base);
    // The days from start to end (both included) in 30-day months: the start month counts
    // 31 - its day, every month between 30, and the end month its day, a 31st or a 28th or 29th
    // of February counting 30.
    static int thirtyDayCount(const QDate& start, const QDate& end);
    // days × monthlyRate / 3000, kept to four decimals (ties to even); 0 when start > end.
    static long double simpleInterestPart(long double monthlyRate, const QDate& start,
                                          const QDate& end);
    // 1.01 ^ (days / 30) - 1, unrounded; 0 when start > end.
    static long double compoundInterestPart(const QDate& start, const QDate& end);
    Money interestTotal(qint64 caseId);
    bool interestRowMissing(qint64 caseId);

private:
    Database& m_database;
    ItemTotals& m_totals;
    StatementServices& m_services;
};

} // namespace quorra
