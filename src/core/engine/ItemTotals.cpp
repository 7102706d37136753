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

Money ItemTotals::NoticeTotal(qint64 caseId) {
    return m.aviso.NoticeTotal(caseId);
}
Money ItemTotals::SalaryTotal(qint64 caseId) {
    return m.quorra.SalaryTotal(caseId);
}
Money ItemTotals::ThirteenthTotal(qint64 caseId) {
    return m.thirteenth.ThirteenthTotal(caseId);
}
Money ItemTotals::VacationTotal(qint64 caseId) {
    return m.ferias.VacationTotal(caseId);
}
Money ItemTotals::FgtsTotal(qint64 caseId) {
    return m.fgts.FgtsTotal(caseId);
}
Money ItemTotals::OvertimeTotal(qint64 caseId) {
    return m.horasExtras.OvertimeTotal(caseId);
}
Money ItemTotals::NightPremiumTotal(qint64 caseId) {
    return m.noturno.NightPremiumTotal(caseId);
}
Money ItemTotals::UnhealthyTotal(qint64 caseId) {
    return m.insalubridade.UnhealthyTotal(caseId);
}
Money ItemTotals::HazardTotal(qint64 caseId) {
    return m.periculosidade.HazardTotal(caseId);
}
Money ItemTotals::WeeklyRestTotal(qint64 caseId) {
    return m.rsr.WeeklyRestTotal(caseId);
}
Money ItemTotals::InterestTotal(qint64 caseId) {
    return m.juros.InterestTotal(caseId);
}
Money ItemTotals::FinesTotal(qint64 caseId) {
    return m.quorra.FinesTotal(caseId);
}
Money ItemTotals::InssEmployeeTotal(qint64 caseId) {
    return m.inss.InssEmployeeTotal(caseId);
}

} // namespace quorra
