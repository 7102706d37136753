#pragma once

#include "shell/Money.h"

#include <QDate>
#include <QString>

namespace quorra {

class Database;
class ItemTotals;
class Row;

// The accumulated interest rate of an interval and the interest on a base.
struct InterestResult {
    long double rate = 0; // a fraction: 0.1250 is 12.5 %
    Money interest;
};

// The late-payment interest item.
class TdmJuros {
public:
    TdmJuros(Database& database, ItemTotals& totals)
        : m_database(database)
        , m_totals(totals) {}

    Money CalculateInterest(const Row& caseRecord);
    // method "P" (1 % a month from 24/08/2001) or any other ("M", 0.5 %).
    InterestResult InterestFactor(const QString& method, const QDate& start, const QDate& end,
                                  Money base);
    static long double SimpleInterestPart(long double monthlyRate, const QDate& start,
                                          const QDate& end);
    static long double CompoundInterestPart(const QDate& start, const QDate& end);
    Money InterestTotal(qint64 caseId);
    bool InterestRowMissing(qint64 caseId);

private:
    Database& m_database;
    ItemTotals& m_totals;
};

} // namespace quorra
