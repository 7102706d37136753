#pragma once

#include "base/Money.h"

namespace quorra {

class Row;
struct StatementMonth;

// The statement columns that bear a charge (FGTS, INSS), as the charge's own row chooses them.
struct ChargedEarnings {
    bool notice = false;
    bool salary = false;
    bool thirteenth = false;
    bool overtime = false;
    bool night = false;
    bool unhealthy = false;
    bool hazard = false;
    bool weeklyRest = false;
};

// The choices of a TAB_FGTS or TAB_INSS row: IND_SALARIO, IND_13_SALARIO, IND_HORA_EXTRA,
// IND_NOTURNO, IND_INSALUBRIDADE, IND_PERICULOSIDADE, IND_RSR and, where the table has it,
// IND_AVISO_PREVIO; each counts when it is "S".
ChargedEarnings ChargedEarningsOf(const Row& chargeRow);

// The sum of the chosen columns of a month. Overtime, night premium, the premiums and the weekly
// rest count only when their month is marked "N" in its reflex-only flag: a month that carries
// an earning for its reflexes alone (or carries no mark) does not charge it.
Money ChargedEarningsOfMonth(const StatementMonth& month, const ChargedEarnings& chosen);

} // namespace quorra
