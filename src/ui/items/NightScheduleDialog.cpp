#include "ui/items/NightScheduleDialog.h"

#include "core/database/Schema.h"
#include "core/entry/WorkScheduleStore.h"

namespace quorra {

NightScheduleDialog::NightScheduleDialog(ItemDialogContext& context, QWidget* parent)
    : ScheduleCalculator(context, CaseTable(u"TAB_JT_NOTURNO"), parent) {
    setWindowTitle(QStringLiteral("Jornada de Trabalho Noturna"));
}

long double NightScheduleDialog::monthlyNightHours() const {
    return MinutesAsHours(monthFigures().night);
}

std::optional<RecordFailure> NightScheduleDialog::openRows() {
    CopyOvertimeWeekToNight(context().database, caseId());
    return ScheduleCalculator::openRows();
}

} // namespace quorra
