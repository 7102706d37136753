/*
 * Configures a MonthRangeWindow over the FAIXASIR table with its caption, the query button's text,
 * fifteen grid columns and IncomeTaxBandsReport as its printed report. The range controls, the
 * query and the grid all come from MonthRangeWindow.
 */
#include "ui/consultation/IncomeTaxBandsWindow.h"

#include "core/reports/ConsultationReports.h"

namespace quorra {

using namespace Qt::StringLiterals;

// Each column pairs a grid title with a formatter over one field of the table's rows: IntegerText
// for year and month, AmountText for limits and deductions, and PercentText for rates. The order
// of the list is the grid's order from left to right.
IncomeTaxBandsWindow::IncomeTaxBandsWindow(ItemDialogContext& context, ReportDevices& devices,
                                           const Clock& clock, QWidget* parent)
    : MonthRangeWindow(context, devices, clock, u"Consulta de Faixa do Imposto de Renda"_s,
                       u"Apresentar Faixas"_s, u"FAIXASIR"_s,
                       {{u"Ano"_s, IntegerText(u"Ano"_s)},
                        {u"Mes"_s, IntegerText(u"Mes"_s)},
                        {u"Limite Mínimo"_s, AmountText(u"LimiteMinimo"_s)},
                        {u"Limite 1"_s, AmountText(u"Limite1"_s)},
                        {u"% 1"_s, PercentText(u"Percentual1"_s)},
                        {u"Dedução 1"_s, AmountText(u"Deducao1"_s)},
                        {u"Limite 2"_s, AmountText(u"Limite2"_s)},
                        {u"% 2"_s, PercentText(u"Percentual2"_s)},
                        {u"Dedução 2"_s, AmountText(u"Deducao2"_s)},
                        {u"Limite 3"_s, AmountText(u"Limite3"_s)},
                        {u"% 3"_s, PercentText(u"Percentual3"_s)},
                        {u"Dedução 3"_s, AmountText(u"Deducao3"_s)},
                        {u"% Máximo"_s, PercentText(u"PercentualMaximo"_s)},
                        {u"Dedução Máx."_s, AmountText(u"DeducaoMaximo"_s)},
                        {u"Dedução da Base"_s, AmountText(u"DeducaoDaBase"_s)}},
                       IncomeTaxBandsReport, parent) {}

void ShowIncomeTaxBandsConsultation(ItemDialogContext& context, QWidget* parent) {
    ShowConsultation<IncomeTaxBandsWindow>(context, parent);
}

} // namespace quorra
