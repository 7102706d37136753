#include "core/engine/ItemTotals.h"

#include "core/engine/CalculationRun.h"
#include "core/engine/ThirteenthSalaryItem.h"
#include "core/engine/NoticeItem.h"
#include "core/engine/FgtsItem.h"
#include "core/engine/VacationItem.h"
#include "core/engine/OvertimeItem.h"
#include "core/engine/InssItem.h"
#include "core/engine/UnhealthyPremiumItem.h"
#include "core/engine/InterestItem.h"
#include "core/engine/NightPremiumItem.h"
#include "core/engine/HazardPremiumItem.h"
#include "core/engine/WeeklyRestItem.h"

namespace quorra {

Money ItemTotals::noticeTotal(qint64 caseId) {
    return m.aviso.noticeTotal(caseId);
}
Money ItemTotals::salaryTotal(qint64 caseId) {
    return m.quorra.salaryTotal(caseId);
}
Money ItemTotals::thirteenthTotal(qint64 caseId) {
    return m.thirteenth.thirteenthTotal(caseId);
}
Money ItemTotals::vacationTotal(qint64 caseId) {
    return m.ferias.vacationTotal(caseId);
}
Money ItemTotals::fgtsTotal(qint64 caseId) {
    return m.fgts.fgtsTotal(caseId);
}
Money ItemTotals::overtimeTotal(qint64 caseId) {
    return m.horasExtras.overtimeTotal(caseId);
}
Money ItemTotals::nightPremiumTotal(qint64 caseId) {
    return m.noturno.nightPremiumTotal(caseId);
}
Money ItemTotals::unhealthyTotal(qint64 caseId) {
    return m.insalubridade.unhealthyTotal(caseId);
}
Money ItemTotals::hazardTotal(qint64 caseId) {
    return m.periculosidade.hazardTotal(caseId);
}
Money ItemTotals::weeklyRestTotal(qint64 caseId) {
    return m.rsr.weeklyRestTotal(caseId);
}
Money ItemTotals::interestTotal(qint64 caseId) {
    return m.juros.interestTotal(caseId);
}
Money ItemTotals::finesTotal(qint64 caseId) {
    return m.quorra.finesTotal(caseId);
}
Money ItemTotals::inssEmployeeTotal(qint64 caseId) {
    return m.inss.inssEmployeeTotal(caseId);
}

} // namespace quorra
