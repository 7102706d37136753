/*
 * Returns each stored total by forwarding the case id to the module that owns it: every method
 * calls the method of the same name on the matching module in m and returns that Money unchanged.
 * No value is cached or combined here, so a total is whatever the module returns at the time of
 * the call. Salary and fines both come from the quorra module.
 */
#include "engine/ItemTotals.h"

#include "engine/cr.h"
#include "engine/cr13.h"
#include "engine/crAviso.h"
#include "engine/crFGTS.h"
#include "engine/crFerias.h"
#include "engine/crHE.h"
#include "engine/crINSS.h"
#include "engine/crInsalub.h"
#include "engine/crJuros.h"
#include "engine/crNoturno.h"
#include "engine/crPeric.h"
#include "engine/crRSR.h"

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
    // Fines are read from the same module as the salary; they have no module of their own.
    return m.quorra.FinesTotal(caseId);
}
Money ItemTotals::InssEmployeeTotal(qint64 caseId) {
    return m.inss.InssEmployeeTotal(caseId);
}

} // namespace quorra
