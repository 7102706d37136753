#pragma once

#include "core/reports/ReportDocument.h"

namespace quorra {

struct CaseReportData;

// "Resumo de Cálculo" as printed, previewed and written to PDF: the case's totals in three ruled
// boxes below the page header.
ReportSection SummaryPrintLayout(const CaseReportData& data);
// "Resumo de Cálculo" for RTF files and the clipboard: one column of captions and values, without
// rules and without the RAT and terceiros parts of the INSS.
ReportSection SummaryRtfLayout(const CaseReportData& data);

} // namespace quorra
