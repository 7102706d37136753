#pragma once

#include "core/database/Row.h"

#include <optional>
#include <vector>

namespace quorra {

class Database;

// What the calculation reports read of one case: its record (TAB_PROCESSO) and its monthly
// statement (TAB_DEMONSTRATIVO_MENSAL) in month order. Every member starts empty, so a reader
// names only what it fills.
struct CaseReportData {
    Row caseRecord;
    std::vector<Row> statement{};
    // The filing date the criteria of today's law split their phases by: DATA_AJUIZAMENTO, or
    // else the start of the interest.
    QDate filingDate{};
    // The income-tax row (TAB_IR) when the case has one.
    std::optional<Row> incomeTax{};
    // The weekly-rest row (TAB_RSR), when the case has one: the summary names its calendar.
    std::vector<Row> weeklyRest{};
    // The interest row (TAB_JUROS), when the case has one, and the vacation periods
    // (TAB_FERIAS): the charts spread their amounts over the years.
    std::optional<Row> interest{};
    std::vector<Row> vacations{};
    // The FGTS row (TAB_FGTS), when the case has one: the summary names the fine's base.
    std::optional<Row> fgts{};
    // The overtime periods (TAB_HORAS_EXTRAS): the statement shows the hours paid of each.
    std::vector<Row> overtime{};
    // The notice row (TAB_AVISO_PREVIO), when the case has one, and the 13th-salary years
    // (TAB_13_SALARIO): the summary shows the averages behind their reflexes.
    std::optional<Row> notice{};
    std::vector<Row> thirteenth{};

    qint64 caseId() const { return caseRecord.integer(u"PROCESSO_ID"); }
};

// Throws Error when the case tables hold no record of the case.
CaseReportData ReadCaseReportData(const Database& database, qint64 caseId);

} // namespace quorra
