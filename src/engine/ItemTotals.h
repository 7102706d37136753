#pragma once

#include "shell/Money.h"

namespace quorra {

class TdmQuorra;
class TdmAviso;
class Tdm13;
class TdmFerias;
class TdmFGTS;
class TdmHorasExtras;
class TdmNoturno;
class TdmInsalubridade;
class TdmPericulosidade;
class TdmRSR;
class TdmJuros;
class TdmINSS;

// The stored total of each item (the corrected total it last wrote into its own table), as the
// interest, the income tax and the fines read them.
class ItemTotals {
public:
    struct Modules {
        TdmQuorra& quorra;
        TdmAviso& aviso;
        Tdm13& thirteenth;
        TdmFerias& ferias;
        TdmFGTS& fgts;
        TdmHorasExtras& horasExtras;
        TdmNoturno& noturno;
        TdmInsalubridade& insalubridade;
        TdmPericulosidade& periculosidade;
        TdmRSR& rsr;
        TdmJuros& juros;
        TdmINSS& inss;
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
