#pragma once

#include "core/reports/ReportDocument.h"

namespace quorra {

struct CaseReportData;

// "Demonstrativo Mensal": the two passes over the case's monthly statement, each a section that
// starts on a new page, one line per month, then the sums of the months ("Total Época"), the
// corrected totals of the case record ("Total Atualizado") and the date of the calculation;
// under a criterion of today's law, each month's factors; when the claimant's INSS of months
// from 03/2020 was taxed by slices, each such month's effective rate and contribution.
std::vector<ReportSection> StatementLayout(const CaseReportData& data);

} // namespace quorra
