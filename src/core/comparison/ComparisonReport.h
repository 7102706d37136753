#pragma once

#include "core/reports/ReportDocument.h"

namespace quorra {

struct CaseComparison;

// "Comparação de Cálculos" as a report document: the general data that differ, the totals of both
// cases with their differences and reasons, then each month of the statement that differs with
// its columns and reasons. Printed, previewed and written to PDF and text like the other reports.
ReportDocument ComparisonReport(const CaseComparison& comparison);

} // namespace quorra
