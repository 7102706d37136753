#pragma once

#include "core/engine/ReflexSources.h"
#include "core/engine/ItemTotals.h"
#include "core/engine/CalculationRun.h"
#include "core/engine/ThirteenthSalaryItem.h"
#include "core/engine/NoticeItem.h"
#include "core/engine/StatementServices.h"
#include "core/engine/FgtsItem.h"
#include "core/engine/VacationItem.h"
#include "core/engine/OvertimeItem.h"
#include "core/engine/InssItem.h"
#include "core/engine/IncomeTaxItem.h"
#include "core/engine/UnhealthyPremiumItem.h"
#include "core/engine/InterestItem.h"
#include "core/engine/StatementAverages.h"
#include "core/engine/NightPremiumItem.h"
#include "core/engine/OtherEntriesItem.h"
#include "core/engine/HazardPremiumItem.h"
#include "core/engine/WeeklyRestItem.h"

namespace quorra {

class Database;
class UserPrompts;

// The sixteen data modules of the calculator, one instance each, created in the program's fixed
// order and reaching each other by reference. They only keep references at construction, so a
// module may refer to one created after it.
class DataModules {
public:
    DataModules(Database& database, UserPrompts& prompts);
    DataModules(const DataModules&) = delete;
    DataModules& operator=(const DataModules&) = delete;

    Database& database;

private:
    ReflexSources m_reflexSources;

public:
    ItemTotals totals;

    CalculationRun dmQuorra;
    OvertimeItem dmHorasExtras;
    StatementServices dmComuns;
    NightPremiumItem dmNoturno;
    UnhealthyPremiumItem dmInsalubridade;
    StatementAverages dmMedia;
    HazardPremiumItem dmPericulosidade;
    InssItem dmINSS;
    FgtsItem dmFGTS;
    ThirteenthSalaryItem dm13;
    WeeklyRestItem dmRSR;
    InterestItem dmJuros;
    VacationItem dmFerias;
    OtherEntriesItem dmOutros;
    NoticeItem dmAviso;
    IncomeTaxItem dmIR;
};

} // namespace quorra
