#pragma once

#include "core/store/CaseRecord.h"

#include <QDate>
#include <optional>

namespace quorra {

class Database;
class Row;

// The contract dates of a case, against which the dialogs check their months.
struct ContractDates {
    QDate start;  // DATA_INICIO_PACTO
    QDate end;    // DATA_FIM_PACTO, the dismissal
    QDate update; // DATA_ATUALIZACAO
};

// The case record; throws Error when the case tables do not hold the case.
Row RequireCaseRecord(const Database& database, qint64 caseId);
ContractDates ContractDatesOf(const Row& caseRecord);
// Throws Error when the case tables do not hold the case.
ContractDates ReadContractDates(const Database& database, qint64 caseId);

// The three checks of a month period (ANO_INICIAL, MES_INICIAL, ANO_FINAL, MES_FINAL) against
// the contract, in their order; each failure names the month column that takes the focus.
std::optional<RecordFailure> CheckPeriod(const Row& row, const ContractDates& contract);

// A single month (ANO, MES) inside the contract; a failure names MES.
std::optional<RecordFailure> CheckMonthInContract(const Row& row, const ContractDates& contract);

} // namespace quorra
