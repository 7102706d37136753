#include "core/engine/DataModules.h"

namespace quorra {

DataModules::DataModules(Database& db, const Clock& clock)
    : database(db)
    , m_reflexSources{db,           statementServices, averages,      overtime,
                      nightPremium, unhealthyPremium,  hazardPremium, weeklyRest}
    , totals(ItemTotals::Modules{salary, fines, notice, thirteenthSalary, vacation, fgts, overtime,
                                 nightPremium, unhealthyPremium, hazardPremium, weeklyRest,
                                 interest, inss})
    , run(*this, clock)
    , salary(db, statementServices)
    , fines(m_reflexSources, totals)
    , overtime(db, statementServices, averages)
    , statementServices(db)
    , nightPremium(db, statementServices, averages)
    , unhealthyPremium(db, statementServices)
    , averages(statementServices)
    , hazardPremium(db, statementServices)
    , inss(db, statementServices)
    , fgts(db, statementServices)
    , thirteenthSalary(m_reflexSources)
    , weeklyRest(db, statementServices)
    , interest(db, totals, statementServices)
    , vacation(m_reflexSources)
    , otherEntries(db, statementServices)
    , notice(m_reflexSources, thirteenthSalary, vacation)
    , incomeTax(db, totals, statementServices) {}

} // namespace quorra
