#include "core/session/ModulesEngine.h"

namespace quorra {

void ModulesEngine::SetContractDates(const QDate& start, const QDate& end) {
    m_modules.dmComuns.SetContractStart(start);
    m_modules.dmComuns.SetContractEnd(end);
}

void ModulesEngine::PrepareSalaryHistory(const Row& caseRecord) {
    m_modules.dmQuorra.PrepareSalaryHistory(caseRecord);
}

void ModulesEngine::RunCalculation(Row& caseRecord, Feedback& feedback) {
    m_modules.dmQuorra.RunCalculation(caseRecord, feedback);
}

void ModulesEngine::CreateSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                                         qint64 caseId) {
    m_modules.dmQuorra.CreateSalaryDefaults(contractEnd, contractStart, caseId);
}

void ModulesEngine::CreateThirteenthDefaults(qint64 caseId) {
    m_modules.dm13.CreateThirteenthDefaults(caseId);
}

void ModulesEngine::CreateVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                           qint64 caseId) {
    m_modules.dmFerias.CreateVacationDefaults(contractEnd, contractStart, caseId);
}

void ModulesEngine::RemoveNoticePeriod(bool thirteenthTicked, bool vacationTicked,
                                       const QDate& contractEnd, const QDate& contractStart,
                                       qint64 caseId) {
    m_modules.dmAviso.RemoveNoticePeriod(thirteenthTicked, vacationTicked, contractEnd,
                                         contractStart, caseId);
}

bool ModulesEngine::InterestRowMissing(qint64 caseId) {
    return m_modules.dmJuros.InterestRowMissing(caseId);
}

void ModulesEngine::DeleteCaseRows(const QString& table, qint64 caseId) {
    m_modules.dmComuns.DeleteCaseRows(table, caseId);
}

void ModulesEngine::DeleteCaseRowsWithStatus(const QString& table, StatusSink* status,
                                             qint64 caseId) {
    m_modules.dmComuns.DeleteCaseRowsWithStatus(table, status, caseId);
}

} // namespace quorra
