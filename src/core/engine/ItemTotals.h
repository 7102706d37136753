#pragma once

#include "base/Money.h"

namespace quorra {

class FinesItem;
class SalaryItem;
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
        SalaryItem& salary;
        FinesItem& fines;
        NoticeItem& notice;
        ThirteenthSalaryItem& thirteenth;
        VacationItem& vacation;
        FgtsItem& fgts;
        OvertimeItem& overtime;
        NightPremiumItem& nightPremium;
        UnhealthyPremiumItem& unhealthyPremium;
        HazardPremiumItem& hazardPremium;
        WeeklyRestItem& weeklyRest;
        InterestItem& interest;
        InssItem& inss;
    };
    explicit ItemTotals(const Modules& modules)
        : m(modules) {}

    Money noticeTotal(qint64 caseId);
    Money salaryTotal(qint64 caseId);
    Money thirteenthTotal(qint64 caseId);
    Money vacationTotal(qint64 caseId);
    Money fgtsTotal(qint64 caseId);
    Money overtimeTotal(qint64 caseId);
    Money nightPremiumTotal(qint64 caseId);
    Money unhealthyTotal(qint64 caseId);
    Money hazardTotal(qint64 caseId);
    Money weeklyRestTotal(qint64 caseId);
    Money interestTotal(qint64 caseId);
    Money finesTotal(qint64 caseId);
    Money inssEmployeeTotal(qint64 caseId);

private:
    Modules m;
};

} // namespace quorra
