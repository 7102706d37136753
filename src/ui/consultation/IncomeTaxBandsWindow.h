#pragma once

#include "ui/consultation/MonthRangeWindow.h"

namespace quorra {

// "Consulta de Faixa do Imposto de Renda": the monthly income-tax tables of a range of months.
class IncomeTaxBandsWindow : public MonthRangeWindow {
    Q_OBJECT
public:
    IncomeTaxBandsWindow(ItemDialogContext& context, ReportDevices& devices, const Clock& clock,
                         QWidget* parent = nullptr);
};

// Shows the window modally; the main window's "Faixas IR" calls it.
void ShowIncomeTaxBandsConsultation(ItemDialogContext& context, QWidget* parent);

} // namespace quorra
