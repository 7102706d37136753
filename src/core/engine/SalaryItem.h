#pragma once

#include "base/Money.h"

#include <QDate>

namespace quorra {

class Database;
class Row;
class StatementServices;

// The salary history of a case and the salary item.
class SalaryItem {
public:
    SalaryItem(Database& database, StatementServices& services)
        : m_database(database)
        , m_services(services) {}

    // Makes the case's salary history cover every month of the contract (rebuilding it from the
    // case's fixed salary when its ends or its last salary no longer match).
    void prepareSalaryHistory(const Row& caseRecord);
    void createSalaryDefaults(const QDate& contractEnd, const QDate& contractStart, qint64 caseId);
    Money calculateSalary(qint64 caseId);
    Money salaryTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
};

} // namespace quorra
