/*
 * Configures a MonthRangeWindow over the FAIXASINSS table with its caption, the query button's
 * text and InssBandsReport as its printed report. The month range, the query and the grid all come
 * from MonthRangeWindow.
 */
#include "ui/consultation/InssBandsWindow.h"

#include "core/reports/ConsultationReports.h"

namespace quorra {

using namespace Qt::StringLiterals;

// Twelve columns: year and month, then five pairs of limit and percent, shown through AmountText
// and PercentText of their fields.
InssBandsWindow::InssBandsWindow(ItemDialogContext& context, ReportDevices& devices,
                                 const Clock& clock, QWidget* parent)
    : MonthRangeWindow(context, devices, clock, u"Consulta de Faixa do INSS"_s,
                       u"Apresentar Faixas"_s, u"FAIXASINSS"_s,
                       {{u"Ano"_s, IntegerText(u"Ano"_s)},
                        {u"Mes"_s, IntegerText(u"Mes"_s)},
                        {u"Limite 1"_s, AmountText(u"Limite1"_s)},
                        {u"% 1"_s, PercentText(u"Percentual1"_s)},
                        {u"Limite 2"_s, AmountText(u"Limite2"_s)},
                        {u"% 2"_s, PercentText(u"Percentual2"_s)},
                        {u"Limite 3"_s, AmountText(u"Limite3"_s)},
                        {u"% 3"_s, PercentText(u"Percentual3"_s)},
                        {u"Limite 4"_s, AmountText(u"Limite4"_s)},
                        {u"% 4"_s, PercentText(u"Percentual4"_s)},
                        {u"Limite 5"_s, AmountText(u"Limite5"_s)},
                        {u"% 5"_s, PercentText(u"Percentual5"_s)}},
                       InssBandsReport, parent) {}

// ShowConsultation supplies the report devices and the system clock, and blocks until the window
// closes.
void ShowInssBandsConsultation(ItemDialogContext& context, QWidget* parent) {
    ShowConsultation<InssBandsWindow>(context, parent);
}

} // namespace quorra
