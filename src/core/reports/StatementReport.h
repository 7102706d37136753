#pragma once

#include "core/reports/ReportDocument.h"

namespace quorra {

struct CaseReportData;

// "Demonstrativo Mensal": the two passes over the case's monthly statement, each a section that
// starts on a new page, one line per month, then the sums of the months ("Total Época"), the
// corrected totals of the case record ("Total Atualizado") and the date of the calculation.
std::vector<ReportSection> StatementLayout(const CaseReportData& data);

} // namespace quorra
