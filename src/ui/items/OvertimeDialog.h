#pragma once

#include "ui/items/AverageHoursGrid.h"

namespace quorra {

// "Apuração de Horas Extras": the overtime rows of the case, with the monthly averages of
// daytime and night overtime hours, computed from a typical week by OvertimeScheduleDialog, and the
// hour value edited in OvertimeHourValueDialog; the hours already paid of the current row in
// PaidOvertimeDialog.
class OvertimeDialog : public AverageHoursGrid {
    Q_OBJECT
public:
    explicit OvertimeDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    QPushButton* paidHoursButton;

protected:
    std::optional<RecordFailure> checkAverages(const Row& row) const override;
    void openSchedule() override;
    void editHourValue() override;
};

} // namespace quorra
