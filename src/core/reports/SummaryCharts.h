#pragma once

#include "core/reports/ReportDocument.h"

#include <optional>

namespace quorra {

struct CaseReportData;

// "Gráficos do Cálculo", the page after the calculation summary: the composition of the claim by
// item and the nominal amount, correction and interest per year, as two pictures; in words (two
// tables) for the plain text and HTML. Nothing for a case without any amount.
std::optional<ReportSection> SummaryChartsLayout(const CaseReportData& data);

} // namespace quorra
