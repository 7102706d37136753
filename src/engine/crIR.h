#pragma once

#include "shell/Money.h"

#include <QDate>

namespace quorra {

class Database;
class ItemTotals;
class Row;

// The tax of one base by the income-tax table of a month.
struct BandTax {
    double rate = 0; // percent
    Money deduction;
    Money tax;
};

// The income tax item.
class TdmIR {
public:
    TdmIR(Database& database, ItemTotals& totals)
        : m_database(database)
        , m_totals(totals) {}

    Money CalculateIncomeTax(const Row& caseRecord);
    BandTax TaxByBand(Money base, const QDate& date);

private:
    Database& m_database;
    ItemTotals& m_totals;
};

} // namespace quorra
