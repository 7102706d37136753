#pragma once

#include "core/engine/DataModules.h"
#include "core/session/CaseEngine.h"

namespace quorra {

class Clock;
class Database;

// The case engine over the modules of the engine, which it owns.
class ModulesEngine final : public CaseEngine {
public:
    ModulesEngine(Database& database, const Clock& clock)
        : m_modules(database, clock) {}

    DataModules& modules() { return m_modules; }

    void setContractDates(const QDate& start, const QDate& end) override;
    void prepareSalaryHistory(const Row& caseRecord) override;
    void runCalculation(Row& caseRecord, Feedback& feedback) override;
    void createSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                              qint64 caseId) override;
    void createThirteenthDefaults(qint64 caseId) override;
    void createVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                qint64 caseId) override;
    QString removeNoticePeriod(bool thirteenthTicked, bool vacationTicked, const QDate& contractEnd,
                               const QDate& contractStart, qint64 caseId) override;
    bool interestRowMissing(qint64 caseId) override;
    void deleteCaseRows(const QString& table, qint64 caseId) override;
    void deleteCaseRowsWithStatus(const QString& table, StatusSink* status, qint64 caseId) override;

private:
    DataModules m_modules;
};

} // namespace quorra
