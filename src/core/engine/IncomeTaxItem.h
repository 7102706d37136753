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

// Lei 15.270/2025 (art. 3º-A of Lei 9.250/95), from 01/2026: the reduction of the tax of a month's
// taxable income, with its limits and amounts multiplied by months for accumulated income; 0 before
// 2026 and never more than the tax. income is the taxable income before the deductions of the base.
Money IncomeTaxReduction(Money income, Money tax, int months, const QDate& paymentDate);

// The income tax item.
class IncomeTaxItem {
public:
    IncomeTaxItem(Database& database, ItemTotals& totals, StatementServices& services)
        : m_database(database)
        , m_totals(totals)
        , m_services(services)
        , m_lookup(database) {}

    // Under TIPO_TRIBUTACAO "R" taxes the chosen earnings as accumulated income (see
    // calculateAccumulated). Otherwise ("M", or empty in every older file) taxes the chosen totals
    // less the claimant's INSS, and the 13th salary and the interest apart, by the table of the
    // month of the contract end; stores the results in TAB_IR and returns the whole tax. Under a
    // criterion of today's law interest is not taxed: the interest item is left out, and so is the
    // interest inside the SELIC of each chosen amount (its nominal amount times INDICE_CM less the
    // taxable index of its month, rounded once per item).
    Money calculateIncomeTax(const Row& caseRecord);
    // The whole base at the rate of its band less the band's deduction, rounded to cents and
    // never negative; a base not above 0 pays nothing without reading the table.
    // With months > 1, the table of accumulated income: every limit and deduction of the month's
    // table multiplied by months.
    BandTax taxByBand(Money base, const QDate& date, int months = 1);

private:
    // The earnings of competence months in calendar years before the update date's year, taxed
    // by the update month's table multiplied by their number of months, and those of the update
    // date's year by the month's table; interest never enters either.
    Money calculateAccumulated(const Row& caseRecord, Row& incomeTax);

    Database& m_database;
    ItemTotals& m_totals;
    StatementServices& m_services;
    ReferenceLookup m_lookup;
};

} // namespace quorra
