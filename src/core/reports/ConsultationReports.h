#pragma once

#include "core/database/Row.h"
#include "core/reports/ReportDocument.h"

#include <vector>

// The printed reports of the consultation windows: a page header with the title and the column
// headings, then one line per row the window shows, in the window's order.
namespace quorra {

// "Índices Diários" over rows of DIARIO.
ReportDocument DailyIndexReport(const std::vector<Row>& rows);
// "Faixas de INSS" over rows of FAIXASINSS.
ReportDocument InssBandsReport(const std::vector<Row>& rows);
// "Faixas de IR" over rows of FAIXASIR.
ReportDocument IncomeTaxBandsReport(const std::vector<Row>& rows);
// "Valores Mensais" over rows of VALORES.
ReportDocument MinimumWageReport(const std::vector<Row>& rows);
// The monthly series of the correction criteria, in percent.
ReportDocument MonthlySeriesReport(const std::vector<Row>& rows);

} // namespace quorra
