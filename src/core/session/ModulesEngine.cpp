#include "core/session/ModulesEngine.h"

namespace quorra {

void ModulesEngine::setContractDates(const QDate& start, const QDate& end) {
    m_modules.dmComuns.setContractStart(start);
    m_modules.dmComuns.setContractEnd(end);
}

void ModulesEngine::prepareSalaryHistory(const Row& caseRecord) {
    m_modules.dmQuorra.prepareSalaryHistory(caseRecord);
}

void ModulesEngine::runCalculation(Row& caseRecord, Feedback& feedback) {
    m_modules.dmQuorra.runCalculation(caseRecord, feedback);
}

void ModulesEngine::createSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                                         qint64 caseId) {
    m_modules.dmQuorra.createSalaryDefaults(contractEnd, contractStart, caseId);
}

void ModulesEngine::createThirteenthDefaults(qint64 caseId) {
    m_modules.dm13.createThirteenthDefaults(caseId);
}

void ModulesEngine::createVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                           qint64 caseId) {
    m_modules.dmFerias.createVacationDefaults(contractEnd, contractStart, caseId);
}

void ModulesEngine::removeNoticePeriod(bool thirteenthTicked, bool vacationTicked,
                                       const QDate& contractEnd, const QDate& contractStart,
                                       qint64 caseId) {
    m_modules.dmAviso.removeNoticePeriod(thirteenthTicked, vacationTicked, contractEnd,
                                         contractStart, caseId);
}

bool ModulesEngine::interestRowMissing(qint64 caseId) {
    return m_modules.dmJuros.interestRowMissing(caseId);
}

void ModulesEngine::deleteCaseRows(const QString& table, qint64 caseId) {
    m_modules.dmComuns.deleteCaseRows(table, caseId);
}

void ModulesEngine::deleteCaseRowsWithStatus(const QString& table, StatusSink* status,
                                             qint64 caseId) {
    m_modules.dmComuns.deleteCaseRowsWithStatus(table, status, caseId);
}

} // namespace quorra
