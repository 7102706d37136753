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

    // ContractStart and ContractEnd of the statement services.
    virtual void SetContractDates(const QDate& start, const QDate& end) = 0;
    virtual void PrepareSalaryHistory(const Row& caseRecord) = 0;
    // Writes DATA_CALCULO and the totals into caseRecord; throws Error when the run fails.
    virtual void RunCalculation(Row& caseRecord, Feedback& feedback) = 0;
    virtual void CreateSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                                      qint64 caseId) = 0;
    virtual void CreateThirteenthDefaults(qint64 caseId) = 0;
    virtual void CreateVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                        qint64 caseId) = 0;
    virtual void RemoveNoticePeriod(bool thirteenthTicked, bool vacationTicked,
                                    const QDate& contractEnd, const QDate& contractStart,
                                    qint64 caseId) = 0;
    virtual bool InterestRowMissing(qint64 caseId) = 0;
    virtual void DeleteCaseRows(const QString& table, qint64 caseId) = 0;
    virtual void DeleteCaseRowsWithStatus(const QString& table, StatusSink* status,
                                          qint64 caseId) = 0;
};

} // namespace quorra
