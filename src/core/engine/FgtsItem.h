#pragma once

#include "base/Money.h"
#include "core/store/CaseRecord.h"

#include <QDate>

namespace quorra {

class Database;
class StatementServices;

// The FGTS deposits and their dismissal fine.
class FgtsItem {
public:
    FgtsItem(Database& database, StatementServices& services)
        : m_database(database)
        , m_services(services) {}

    // The days of a month that bear the deposit on the salary and the fine, out of kWholeMonth.
    // ReflexRule::AsBefore: the month in which the contract starts counts the days after the
    // start day, the month in which it ends the days up to the end day; ending on the month's
    // last day, or starting on it, counts the whole month. A contract that starts and ends in
    // one month counts as its start month.
    // ReflexRule::CourtPractice: the days worked in the month, from its first day worked to its
    // last, at most kWholeMonth; a month worked from its first to its last calendar day counts
    // whole (a February too).
    static constexpr int kWholeMonth = 30;
    static int monthDays(int year, int month, const QDate& contractStart, const QDate& contractEnd,
                         ReflexRule rule);

    // Writes the FGTS of every statement month (0 outside the FGTS period) and stores and
    // returns the corrected total.
    Money calculateFgts(qint64 caseId, const QDate& contractStart, const QDate& contractEnd,
                        ReflexRule rule);
    Money fgtsTotal(qint64 caseId);

private:
    Database& m_database;
    StatementServices& m_services;
};

} // namespace quorra
