#pragma once

#include "base/Money.h"
#include "core/reference/ReferenceLookup.h"

#include <QDate>

namespace quorra {

class Database;
class ItemTotals;
class Row;
class StatementServices;

// The tax of one base by the income-tax table of a month.
struct BandTax {
    double rate = 0; // percent
    Money deduction;
    Money tax;
};

// The income tax item.
class IncomeTaxItem {
public:
    IncomeTaxItem(Database& database, ItemTotals& totals, StatementServices& services)
        : m_database(database)
        , m_totals(totals)
        , m_services(services)
        , m_lookup(database) {}

    // Taxes the chosen totals less the claimant's INSS, and the 13th salary and the interest
    // apart, by the table of the month of the contract end; stores the results in TAB_IR and
    // returns the whole tax. Under a criterion of today's law interest is not taxed: the interest
    // item is left out, and so is the interest inside the SELIC of each chosen amount (its
    // nominal amount times INDICE_CM less the taxable index of its month, rounded once per item).
    Money calculateIncomeTax(const Row& caseRecord);
    // The whole base at the rate of its band less the band's deduction, rounded to cents and
    // never negative; a base not above 0 pays nothing without reading the table.
    BandTax taxByBand(Money base, const QDate& date);

private:
    Database& m_database;
    ItemTotals& m_totals;
    StatementServices& m_services;
    ReferenceLookup m_lookup;
};

} // namespace quorra
