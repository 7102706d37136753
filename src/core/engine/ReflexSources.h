#pragma once

namespace quorra {

class Database;
class StatementServices;
class StatementAverages;
class OvertimeItem;
class NightPremiumItem;
class UnhealthyPremiumItem;
class HazardPremiumItem;
class WeeklyRestItem;

// The modules whose averages and reflexes make up the bases of the notice, the 13th salary,
// vacation and the fine of article 477.
struct ReflexSources {
    Database& database;
    StatementServices& services;
    StatementAverages& averages;
    OvertimeItem& overtime;
    NightPremiumItem& nightPremium;
    UnhealthyPremiumItem& unhealthyPremium;
    HazardPremiumItem& hazardPremium;
    WeeklyRestItem& weeklyRest;
};

} // namespace quorra
