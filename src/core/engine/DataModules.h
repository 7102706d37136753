#pragma once

#include "core/engine/CalculationRun.h"
#include "core/engine/FgtsItem.h"
#include "core/engine/FinesItem.h"
#include "core/engine/HazardPremiumItem.h"
#include "core/engine/IncomeTaxItem.h"
#include "core/engine/InssItem.h"
#include "core/engine/InterestItem.h"
#include "core/engine/ItemTotals.h"
#include "core/engine/NightPremiumItem.h"
#include "core/engine/NoticeItem.h"
#include "core/engine/OtherEntriesItem.h"
#include "core/engine/OvertimeItem.h"
#include "core/engine/ReflexSources.h"
#include "core/engine/SalaryItem.h"
#include "core/engine/StatementAverages.h"
#include "core/engine/StatementServices.h"
#include "core/engine/ThirteenthSalaryItem.h"
#include "core/engine/UnhealthyPremiumItem.h"
#include "core/engine/VacationItem.h"
#include "core/engine/WeeklyRestItem.h"

namespace quorra {

class Clock;
class Database;

// The modules of the engine, one instance each: the run, the statement services and averages and
// the sixteen items, created in the program's fixed order and reaching each other by reference.
// They only keep references at construction, so a module may refer to one created after it.
class DataModules {
public:
    DataModules(Database& database, const Clock& clock);
    DataModules(const DataModules&) = delete;
    DataModules& operator=(const DataModules&) = delete;

    Database& database;

private:
    ReflexSources m_reflexSources;

public:
    ItemTotals totals;

    CalculationRun run;
    SalaryItem salary;
    FinesItem fines;
    OvertimeItem overtime;
    StatementServices statementServices;
    NightPremiumItem nightPremium;
    UnhealthyPremiumItem unhealthyPremium;
    StatementAverages averages;
    HazardPremiumItem hazardPremium;
    InssItem inss;
    FgtsItem fgts;
    ThirteenthSalaryItem thirteenthSalary;
    WeeklyRestItem weeklyRest;
    InterestItem interest;
    VacationItem vacation;
    OtherEntriesItem otherEntries;
    NoticeItem notice;
    IncomeTaxItem incomeTax;
};

} // namespace quorra
