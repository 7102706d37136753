/*
 * Night-schedule calculator that works on the case's TAB_JT_NOTURNO rows. Before the base class
 * opens its rows, it calls CopyOvertimeWeekToNight for the case. It reports the month's night
 * minutes as hours.
 */
#include "entry/JornadaHEN.h"

#include "entry/WorkScheduleStore.h"
#include "store/Schema.h"

namespace quorra {

TfrmJornadaHEN::TfrmJornadaHEN(ItemDialogContext& context, QWidget* parent)
    : ScheduleCalculator(context, CaseTable(u"TAB_JT_NOTURNO"), parent) {
    setWindowTitle(QStringLiteral("Jornada de Trabalho Noturna"));
}

long double TfrmJornadaHEN::MonthlyNightHours() const {
    return MinutesAsHours(monthFigures().night);
}

std::optional<RecordFailure> TfrmJornadaHEN::openRows() {
    CopyOvertimeWeekToNight(context().database, caseId());
    return ScheduleCalculator::openRows();
}

} // namespace quorra
