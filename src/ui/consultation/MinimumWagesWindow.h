#pragma once

#include "ui/consultation/MonthRangeWindow.h"

namespace quorra {

// "Consulta de Salário Mínimo": the minimum wages of a range of months.
class MinimumWagesWindow : public MonthRangeWindow {
    Q_OBJECT
public:
    MinimumWagesWindow(ItemDialogContext& context, ReportDevices& devices, const Clock& clock,
                       QWidget* parent = nullptr);
};

// Shows the window modally; the main window's "Salário Mínimo" calls it.
void ShowMinimumWageConsultation(ItemDialogContext& context, QWidget* parent);

} // namespace quorra
