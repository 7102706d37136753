#pragma once

#include "ui/items/AverageHoursGrid.h"

namespace quorra {

// "Apuração de Adicional Noturno": the night-premium rows of the case, with the monthly average
// of night hours, computed from a typical week by NightScheduleDialog, and the hour value edited in
// NightHourValueDialog.
class NightPremiumDialog : public AverageHoursGrid {
    Q_OBJECT
public:
    explicit NightPremiumDialog(ItemDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<RecordFailure> checkAverages(const Row& row) const override;
    void openSchedule() override;
    void editHourValue() override;
};

} // namespace quorra
