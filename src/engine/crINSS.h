#pragma once

#include "shell/Money.h"

#include <QDate>

namespace quorra {

class Database;
class TdmComuns;

// The claimant's contribution of one month.
struct EmployeeInss {
    double rate = 0; // percent
    Money contribution;
    Money ceiling;
};

// The INSS contributions of the claimant and of the respondent.
class TdmINSS {
public:
    TdmINSS(Database& database, TdmComuns& comuns)
        : m_database(database)
        , m_comuns(comuns) {}

    // The sum of the four corrected totals; the totals themselves land in TAB_INSS.
    Money CalculateInss(qint64 caseId);
    EmployeeInss EmployeeInssForMonth(Money base, const QDate& monthStart, bool selfEmployed);
    Money InssEmployeeTotal(qint64 caseId);

private:
    Database& m_database;
    TdmComuns& m_comuns;
};

} // namespace quorra
