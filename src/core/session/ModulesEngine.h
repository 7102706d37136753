#pragma once

#include "core/engine/DataModules.h"
#include "core/session/CaseEngine.h"

namespace quorra {

class Database;
class UserPrompts;

// The case engine over the sixteen data modules of the program, which it owns.
class ModulesEngine final : public CaseEngine {
public:
    ModulesEngine(Database& database, UserPrompts& prompts)
        : m_modules(database, prompts) {}

    DataModules& modules() { return m_modules; }

    void SetContractDates(const QDate& start, const QDate& end) override;
    void PrepareSalaryHistory(const Row& caseRecord) override;
    void RunCalculation(Row& caseRecord, Feedback& feedback) override;
    void CreateSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                              qint64 caseId) override;
    void CreateThirteenthDefaults(qint64 caseId) override;
    void CreateVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                qint64 caseId) override;
    void RemoveNoticePeriod(bool thirteenthTicked, bool vacationTicked, const QDate& contractEnd,
                            const QDate& contractStart, qint64 caseId) override;
    bool InterestRowMissing(qint64 caseId) override;
    void DeleteCaseRows(const QString& table, qint64 caseId) override;
    void DeleteCaseRowsWithStatus(const QString& table, StatusSink* status, qint64 caseId) override;

private:
    DataModules m_modules;
};

} // namespace quorra
