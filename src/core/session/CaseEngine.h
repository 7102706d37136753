#pragma once

#include <QDate>
#include <QString>

namespace quorra {

class Feedback;
class Row;
class StatusSink;

// The calculation engine as the case session uses it: the salary history, the run, the default
// rows of the generated items, the removal of the notice period and the deletion of item rows.
// ModulesEngine is the program's; tests put a fake in its place to watch the session's rules.
class CaseEngine {
public:
    virtual ~CaseEngine() = default;

    // contractStart and contractEnd of the statement services.
    virtual void setContractDates(const QDate& start, const QDate& end) = 0;
    virtual void prepareSalaryHistory(const Row& caseRecord) = 0;
    // Writes DATA_CALCULO and the totals into caseRecord; throws Error when the run fails.
    virtual void runCalculation(Row& caseRecord, Feedback& feedback) = 0;
    virtual void createSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                                      qint64 caseId) = 0;
    virtual void createThirteenthDefaults(qint64 caseId) = 0;
    virtual void createVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                        qint64 caseId) = 0;
    // Returns the message the user is to be told about the regenerated rows, or nothing.
    virtual QString removeNoticePeriod(bool thirteenthTicked, bool vacationTicked,
                                       const QDate& contractEnd, const QDate& contractStart,
                                       qint64 caseId) = 0;
    virtual bool interestRowMissing(qint64 caseId) = 0;
    virtual void deleteCaseRows(const QString& table, qint64 caseId) = 0;
    virtual void deleteCaseRowsWithStatus(const QString& table, StatusSink* status,
                                          qint64 caseId) = 0;
};

} // namespace quorra
