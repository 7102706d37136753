#pragma once

#include "base/Money.h"

#include <QDate>

namespace quorra {

class Database;
class StatementServices;

// The claimant's contribution of one month.
struct EmployeeInss {
    // Percent: the band's rate, or from 03/2020 (slices) the contribution's share of the base
    // to four decimals.
    double rate = 0;
    Money contribution;
    Money ceiling;
};

// The INSS contributions of the claimant and of the respondent.
class InssItem {
public:
    InssItem(Database& database, StatementServices& services)
        : m_database(database)
        , m_services(services) {}

    // Writes the contributions of every statement month with a base and returns the sum of the
    // four corrected totals; the totals themselves land in TAB_INSS.
    Money calculateInss(qint64 caseId);
    // Before 03/2020 the whole base at the rate of its band of the month, rounded to cents and
    // capped at the top band's contribution; from 03/2020 the sum of each band's rate on the
    // part of the base inside it, rounded once to cents (the base counts up to the top limit).
    // The self-employed pay 20 %, capped at 20 % of the top limit. A base of 0, or a month
    // without bands, throws CalculationError.
    EmployeeInss employeeInssForMonth(Money base, const QDate& monthStart, bool selfEmployed);
    // VALOR_INSS of TAB_INSS; 0 without a row.
    Money inssEmployeeTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
};

} // namespace quorra
