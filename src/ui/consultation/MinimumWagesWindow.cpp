/*
 * Configures a MonthRangeWindow over the VALORES table with three columns (month, year and minimum
 * wage) and MinimumWageReport as its printed report.
 */
#include "ui/consultation/MinimumWagesWindow.h"

#include "core/reports/ConsultationReports.h"

namespace quorra {

using namespace Qt::StringLiterals;

// Month comes before year here, unlike in the band windows, though the field names are the same as
// theirs.
MinimumWagesWindow::MinimumWagesWindow(ItemDialogContext& context, ReportDevices& devices,
                                       const Clock& clock, QWidget* parent)
    : MonthRangeWindow(context, devices, clock, u"Consulta de Salário Mínimo"_s,
                       u"Apresentar índices"_s, u"VALORES"_s,
                       {{u"Mês"_s, IntegerText(u"Mes"_s)},
                        {u"Ano"_s, IntegerText(u"Ano"_s)},
                        {u"Salário Mínimo"_s, AmountText(u"SalMin"_s)}},
                       MinimumWageReport, parent) {}

void ShowMinimumWageConsultation(ItemDialogContext& context, QWidget* parent) {
    ShowConsultation<MinimumWagesWindow>(context, parent);
}

} // namespace quorra
