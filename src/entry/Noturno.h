#pragma once

#include "entry/AverageHoursGrid.h"

namespace quorra {

// "Apuração de Adicional Noturno": the night-premium rows of the case, with the monthly average
// of night hours, computed from a typical week by TfrmJornadaHEN, and the hour value edited in
// TfrmNoturnoValor.
class TfrmNoturno : public AverageHoursGrid {
    Q_OBJECT
public:
    explicit TfrmNoturno(ItemDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<RecordFailure> checkAverages(const Row& row) const override;
    void openSchedule() override;
    void editHourValue() override;
};

} // namespace quorra
