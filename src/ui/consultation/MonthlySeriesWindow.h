#pragma once

#include "ui/consultation/MonthRangeWindow.h"

namespace quorra {

// "Consulta de Séries Mensais": the monthly rates of the correction criteria (IPCA-E, IPCA,
// SELIC, TR and taxa legal, in percent) of a range of months, side by side.
class MonthlySeriesWindow : public MonthRangeWindow {
    Q_OBJECT
public:
    MonthlySeriesWindow(ItemDialogContext& context, ReportDevices& devices, const Clock& clock,
                        QWidget* parent = nullptr);
};

// Shows the window modally; the main window's "Séries Mensais" calls it.
void ShowMonthlySeriesConsultation(ItemDialogContext& context, QWidget* parent);

} // namespace quorra
