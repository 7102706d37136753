/*
 * Configures a MonthRangeWindow over the table named by MonthlySeriesTableName. It shows month,
 * year and five monthly rates through RateText, with MonthlySeriesReport as its printed report.
 */
#include "ui/consultation/MonthlySeriesWindow.h"

#include "core/reference/ConsultationQueries.h"
#include "core/reports/ConsultationReports.h"

namespace quorra {

using namespace Qt::StringLiterals;

// Unlike the other monthly windows, the table name comes from MonthlySeriesTableName rather than a
// string literal; each rate column reads the field named after its criterion.
MonthlySeriesWindow::MonthlySeriesWindow(ItemDialogContext& context, ReportDevices& devices,
                                         const Clock& clock, QWidget* parent)
    : MonthRangeWindow(context, devices, clock, u"Consulta de Séries Mensais"_s,
                       u"Apresentar séries"_s, MonthlySeriesTableName(),
                       {{u"Mês"_s, IntegerText(u"Mes"_s)},
                        {u"Ano"_s, IntegerText(u"Ano"_s)},
                        {u"IPCA-E %"_s, RateText(u"IPCAE"_s)},
                        {u"IPCA %"_s, RateText(u"IPCA"_s)},
                        {u"SELIC %"_s, RateText(u"SELIC"_s)},
                        {u"TR %"_s, RateText(u"TR"_s)},
                        {u"Taxa Legal %"_s, RateText(u"TAXA_LEGAL"_s)}},
                       MonthlySeriesReport, parent) {}

void ShowMonthlySeriesConsultation(ItemDialogContext& context, QWidget* parent) {
    ShowConsultation<MonthlySeriesWindow>(context, parent);
}

} // namespace quorra
