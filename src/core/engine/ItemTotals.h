#pragma once

#include "base/Money.h"

namespace quorra {

class CalculationRun;
class NoticeItem;
class ThirteenthSalaryItem;
class VacationItem;
class FgtsItem;
class OvertimeItem;
class NightPremiumItem;
class UnhealthyPremiumItem;
class HazardPremiumItem;
class WeeklyRestItem;
class InterestItem;
class InssItem;

// The stored total of each item (the corrected total it last wrote into its own table), as the
// interest, the income tax and the fines read them.
class ItemTotals {
public:
    struct Modules {
        CalculationRun& quorra;
        NoticeItem& aviso;
        ThirteenthSalaryItem& thirteenth;
        VacationItem& ferias;
        FgtsItem& fgts;
        OvertimeItem& horasExtras;
        NightPremiumItem& noturno;
        UnhealthyPremiumItem& insalubridade;
        HazardPremiumItem& periculosidade;
        WeeklyRestItem& rsr;
        InterestItem& juros;
        InssItem& inss;
    };
    explicit ItemTotals(const Modules& modules)
        : m(modules) {}

    Money NoticeTotal(qint64 caseId);
    Money SalaryTotal(qint64 caseId);
    Money ThirteenthTotal(qint64 caseId);
    Money VacationTotal(qint64 caseId);
    Money FgtsTotal(qint64 caseId);
    Money OvertimeTotal(qint64 caseId);
    Money NightPremiumTotal(qint64 caseId);
    Money UnhealthyTotal(qint64 caseId);
    Money HazardTotal(qint64 caseId);
    Money WeeklyRestTotal(qint64 caseId);
    Money InterestTotal(qint64 caseId);
    Money FinesTotal(qint64 caseId);
    Money InssEmployeeTotal(qint64 caseId);

private:
    Modules m;
};

} // namespace quorra
