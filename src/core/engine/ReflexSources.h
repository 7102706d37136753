#pragma once

#include "core/store/CaseRecord.h"

#include <QDate>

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

namespace quorra {

// The statement months a reflex averages over and the case's rule. Under the courts' rule the
// hours averaged over the window are valued at the hour of hourValueMonth, the month the
// reflected item is due; as before, at the average hour value of the window.
struct ReflexWindow {
    QDate start;
    QDate end;
    QDate hourValueMonth;
    ReflexRule rule = ReflexRule::AsBefore;

    bool courtPractice() const { return rule == ReflexRule::CourtPractice; }
};

// The courts' window of the notice (and of the fine of article 477): the last twelve months
// worked, the dismissal month among them only when it was worked whole (the dismissal on its
// last day), from the contract start when that is later.
ReflexWindow NoticeReflexWindow(const QDate& contractStart, const QDate& dismissal);

// The courts' window of a vacation acquisition period: its twelve months from the month of its
// first day (08/02/2010 to 07/02/2011 gives 02/2010 to 01/2011), fewer when the period ends
// earlier; the hour value is the dismissal month's, when the claimed vacation is paid.
ReflexWindow VacationReflexWindow(const QDate& periodStart, const QDate& periodEnd,
                                  const QDate& dismissal);

} // namespace quorra
