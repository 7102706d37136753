#pragma once

#include "entry/AverageHoursGrid.h"

namespace quorra {

// "Apuração de Horas Extras": the overtime rows of the case, with the monthly averages of
// daytime and night overtime hours, computed from a typical week by TfrmJornadaHE, and the
// hour value edited in TfrmHoraExtraValor.
class TfrmHorasExtras : public AverageHoursGrid {
    Q_OBJECT
public:
    explicit TfrmHorasExtras(ItemDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<RecordFailure> checkAverages(const Row& row) const override;
    void openSchedule() override;
    void editHourValue() override;
};

} // namespace quorra
