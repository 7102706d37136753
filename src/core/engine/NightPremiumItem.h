#pragma once

#include "base/Money.h"
#include "core/engine/ReflexSources.h"

#include <QDate>

namespace quorra {

class Database;
class StatementServices;
class StatementAverages;

// The night-premium averages a reflex used (the notice stores them).
struct NightReflexDetail {
    Money hours;
    Money hourPremium;
};

// The night premium item and its reflex.
class NightPremiumItem {
public:
    NightPremiumItem(Database& database, StatementServices& services, StatementAverages& averages)
        : m_database(database)
        , m_services(services)
        , m_averages(averages) {}

    Money calculateNightPremium(qint64 caseId);
    // The night part of a base, as OvertimeItem::overtimeReflex.
    Money nightReflex(bool caseComputesNight, bool rowAsksForNight, NightReflexDetail* detail,
                      bool oneSixth, const ReflexWindow& window, qint64 caseId);
    // The premium of a night hour of month, as OvertimeItem::hourValuesOf.
    Money hourPremiumOf(qint64 caseId, const QDate& month);
    Money nightPremiumTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
    StatementAverages& m_averages;
};

} // namespace quorra
