#pragma once

#include "base/Money.h"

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
    NightPremiumItem(Database& database, StatementServices& comuns, StatementAverages& media)
        : m_database(database)
        , m_comuns(comuns)
        , m_media(media) {}

    Money calculateNightPremium(qint64 caseId);
    Money nightReflex(bool caseComputesNight, bool rowAsksForNight, NightReflexDetail* detail,
                      bool oneSixth, const QDate& end, const QDate& start, qint64 caseId);
    Money nightPremiumTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_comuns;
    StatementAverages& m_media;
};

} // namespace quorra
