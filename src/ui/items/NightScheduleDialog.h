#pragma once

#include "ui/items/ScheduleCalculator.h"

namespace quorra {

// "Jornada de Trabalho Noturna": the night schedule calculator on TAB_JT_NOTURNO, for the worked
// and night hours. A case without a night week of its own starts from its overtime week.
class NightScheduleDialog : public ScheduleCalculator {
    Q_OBJECT
public:
    explicit NightScheduleDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    // The monthly night hours of the last "&Apurar" (two decimals); 0 before it.
    long double monthlyNightHours() const;

protected:
    std::optional<RecordFailure> openRows() override;
};

} // namespace quorra
