#include "core/session/ModulesEngine.h"

namespace quorra {

void ModulesEngine::setContractDates(const QDate& start, const QDate& end) {
    m_modules.statementServices.setContractStart(start);
    m_modules.statementServices.setContractEnd(end);
}

void ModulesEngine::prepareSalaryHistory(const Row& caseRecord) {
    m_modules.salary.prepareSalaryHistory(caseRecord);
}

void ModulesEngine::runCalculation(Row& caseRecord, Feedback& feedback) {
    m_modules.run.runCalculation(caseRecord, feedback);
}

void ModulesEngine::createSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                                         qint64 caseId) {
    m_modules.salary.createSalaryDefaults(contractEnd, contractStart, caseId);
}

void ModulesEngine::createThirteenthDefaults(qint64 caseId) {
    m_modules.thirteenthSalary.createThirteenthDefaults(caseId);
}

void ModulesEngine::createVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                           qint64 caseId) {
    m_modules.vacation.createVacationDefaults(contractEnd, contractStart, caseId);
}

QString ModulesEngine::removeNoticePeriod(bool thirteenthTicked, bool vacationTicked,
                                          const QDate& contractEnd, const QDate& contractStart,
                                          qint64 caseId) {
    return m_modules.notice.removeNoticePeriod(thirteenthTicked, vacationTicked, contractEnd,
                                               contractStart, caseId);
}

bool ModulesEngine::interestRowMissing(qint64 caseId) {
    return m_modules.interest.interestRowMissing(caseId);
}

void ModulesEngine::deleteCaseRows(const QString& table, qint64 caseId) {
    m_modules.statementServices.deleteCaseRows(table, caseId);
}

void ModulesEngine::deleteCaseRowsWithStatus(const QString& table, StatusSink* status,
                                             qint64 caseId) {
    m_modules.statementServices.deleteCaseRowsWithStatus(table, status, caseId);
}

} // namespace quorra
