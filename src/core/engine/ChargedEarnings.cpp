#include "core/engine/ChargedEarnings.h"

#include "base/TextHelpers.h"
#include "core/database/Row.h"
#include "core/engine/Statement.h"

#include <optional>

namespace quorra {

namespace {

bool Claimed(const std::optional<QString>& reflexOnly) {
    return reflexOnly && *reflexOnly == QLatin1String("N");
}

} // namespace

ChargedEarnings ChargedEarningsOf(const Row& chargeRow) {
    ChargedEarnings chosen;
    chosen.notice = chargeRow.table().indexOf(u"IND_AVISO_PREVIO") >= 0 &&
                    IsYes(chargeRow.text(u"IND_AVISO_PREVIO"));
    chosen.salary = IsYes(chargeRow.text(u"IND_SALARIO"));
    chosen.thirteenth = IsYes(chargeRow.text(u"IND_13_SALARIO"));
    chosen.overtime = IsYes(chargeRow.text(u"IND_HORA_EXTRA"));
    chosen.night = IsYes(chargeRow.text(u"IND_NOTURNO"));
    chosen.unhealthy = IsYes(chargeRow.text(u"IND_INSALUBRIDADE"));
    chosen.hazard = IsYes(chargeRow.text(u"IND_PERICULOSIDADE"));
    chosen.weeklyRest = IsYes(chargeRow.text(u"IND_RSR"));
    return chosen;
}

Money ChargedEarningsOfMonth(const StatementMonth& month, const ChargedEarnings& chosen) {
    Money sum;
    if (chosen.notice)
        sum += month.notice;
    if (chosen.salary)
        sum += month.salary;
    if (chosen.thirteenth)
        sum += month.thirteenthSalary;
    if (chosen.overtime && Claimed(month.onlyReflexOvertime))
        sum += month.overtime;
    if (chosen.night && Claimed(month.onlyReflexNight))
        sum += month.nightPremium;
    if (chosen.unhealthy && Claimed(month.onlyReflexUnhealthy))
        sum += month.unhealthyPremium;
    if (chosen.hazard && Claimed(month.onlyReflexHazard))
        sum += month.hazardPremium;
    if (chosen.weeklyRest && Claimed(month.onlyReflexWeeklyRest))
        sum += month.weeklyRest;
    return sum;
}

} // namespace quorra
