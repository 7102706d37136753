#include "core/engine/ItemTotals.h"

#include "core/engine/FgtsItem.h"
#include "core/engine/FinesItem.h"
#include "core/engine/HazardPremiumItem.h"
#include "core/engine/InssItem.h"
#include "core/engine/InterestItem.h"
#include "core/engine/NightPremiumItem.h"
#include "core/engine/NoticeItem.h"
#include "core/engine/OvertimeItem.h"
#include "core/engine/SalaryItem.h"
#include "core/engine/ThirteenthSalaryItem.h"
#include "core/engine/UnhealthyPremiumItem.h"
#include "core/engine/VacationItem.h"
#include "core/engine/WeeklyRestItem.h"

namespace quorra {

Money ItemTotals::noticeTotal(qint64 caseId) {
    return m.notice.noticeTotal(caseId);
}
Money ItemTotals::salaryTotal(qint64 caseId) {
    return m.salary.salaryTotal(caseId);
}
Money ItemTotals::thirteenthTotal(qint64 caseId) {
    return m.thirteenth.thirteenthTotal(caseId);
}
Money ItemTotals::vacationTotal(qint64 caseId) {
    return m.vacation.vacationTotal(caseId);
}
Money ItemTotals::fgtsTotal(qint64 caseId) {
    return m.fgts.fgtsTotal(caseId);
}
Money ItemTotals::overtimeTotal(qint64 caseId) {
    return m.overtime.overtimeTotal(caseId);
}
Money ItemTotals::nightPremiumTotal(qint64 caseId) {
    return m.nightPremium.nightPremiumTotal(caseId);
}
Money ItemTotals::unhealthyTotal(qint64 caseId) {
    return m.unhealthyPremium.unhealthyTotal(caseId);
}
Money ItemTotals::hazardTotal(qint64 caseId) {
    return m.hazardPremium.hazardTotal(caseId);
}
Money ItemTotals::weeklyRestTotal(qint64 caseId) {
    return m.weeklyRest.weeklyRestTotal(caseId);
}
Money ItemTotals::interestTotal(qint64 caseId) {
    return m.interest.interestTotal(caseId);
}
Money ItemTotals::finesTotal(qint64 caseId) {
    return m.fines.finesTotal(caseId);
}
Money ItemTotals::inssEmployeeTotal(qint64 caseId) {
    return m.inss.inssEmployeeTotal(caseId);
}

} // namespace quorra
