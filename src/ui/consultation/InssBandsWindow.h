#pragma once

#include "ui/consultation/MonthRangeWindow.h"

namespace quorra {

// "Consulta de Faixa do INSS": the INSS employee bands of a range of months.
class InssBandsWindow : public MonthRangeWindow {
    Q_OBJECT
public:
    InssBandsWindow(ItemDialogContext& context, ReportDevices& devices, const Clock& clock,
                    QWidget* parent = nullptr);
};

// Shows the window modally; the main window's "Faixa INSS" calls it.
void ShowInssBandsConsultation(ItemDialogContext& context, QWidget* parent);

} // namespace quorra
