#pragma once

#include "base/Money.h"

#include <QDate>

namespace quorra {

class Database;
class StatementServices;

// The claimant's contribution of one month.
struct EmployeeInss {
    double rate = 0; // percent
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
    // The whole base at the rate of its band of the month (or 20 % for the self-employed),
    // rounded to cents and capped at the top band's contribution. A base of 0, or a month
    // without bands, throws CalculationError.
    EmployeeInss employeeInssForMonth(Money base, const QDate& monthStart, bool selfEmployed);
    // VALOR_INSS of TAB_INSS; 0 without a row.
    Money inssEmployeeTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
};

} // namespace quorra
