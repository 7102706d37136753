#pragma once

#include "base/Money.h"

#include <QDate>

namespace quorra {

class DataModules;
class Feedback;
class Row;

// The calculation driver: the salary history before a run, the run itself (cr.cpp), the salary
// item (crSalario.cpp) and the fines of articles 467 and 477 (crMultas.cpp).
class CalculationRun {
public:
    explicit CalculationRun(DataModules& modules)
        : m_modules(modules) {}

    // Makes the case's salary history cover every month of the contract (rebuilding it from the
    // case's fixed salary when its ends or its last salary no longer match).
    void prepareSalaryHistory(const Row& caseRecord);
    // Deletes the statement of the case, runs every ticked item in the fixed order and writes
    // DATA_CALCULO, every item total, TOTAL_CALCULO and LIQUIDO_RECLAMANTE into caseRecord (the
    // caller stores the record). An error ends the run with its message; what was written stays,
    // and caseRecord keeps its old totals with the new DATA_CALCULO.
    void runCalculation(Row& caseRecord, Feedback& feedback);

    void createSalaryDefaults(const QDate& contractEnd, const QDate& contractStart, qint64 caseId);
    Money calculateSalary(qint64 caseId);
    Money salaryTotal(qint64 caseId);

    Money calculateFines(const Row& caseRecord);
    Money finesTotal(qint64 caseId);

private:
    DataModules& m_modules;
};

} // namespace quorra
