#pragma once

#include "base/Money.h"
#include "core/engine/ReflexSources.h"

#include <QDate>

namespace quorra {

class Row;
class ThirteenthSalaryItem;
class VacationItem;

// "Devido a incidência do aviso prévio sobre ...": the message that the 13th-salary and vacation
// rows are regenerated with the notice's months; empty when neither projection applies.
QString NoticeProjectionText(bool onThirteenth, bool onVacation, int days);
// What follows that message: the periods kept keep their choices, and those gone are named.
QString KeptChoicesText(const QStringList& gonePeriods);

// The notice-period item, its projection onto the 13th salary and vacation, and its removal.
class NoticeItem {
public:
    NoticeItem(const ReflexSources& sources, ThirteenthSalaryItem& thirteenth,
               VacationItem& vacation)
        : m_sources(sources)
        , m_thirteenth(thirteenth)
        , m_vacation(vacation) {}

    // The first day of the notice's reference window: the twelve months that end with the
    // dismissal month, or the contract start when the contract is shorter.
    static QDate referenceWindowStart(const QDate& contractStart, const QDate& dismissal);

    // Computes the notice pay: stores its corrected amount and the overtime and night averages
    // its base used, writes the nominal pay into the dismissal month of the statement and returns
    // the corrected amount (0 for a case without a notice row).
    Money calculateNotice(const Row& caseRecord);
    Money noticeTotal(qint64 caseId);
    // Deletes the notice row and regenerates the 13th-salary and vacation rows it projected onto
    // (when those items are ticked). Returns what the user is to be told: that those rows are
    // regenerated ("Devido a incidência do aviso prévio sobre ..."), or nothing.
    QString removeNoticePeriod(bool thirteenthTicked, bool vacationTicked, const QDate& contractEnd,
                               const QDate& contractStart, qint64 caseId);

private:
    ReflexSources m_sources;
    ThirteenthSalaryItem& m_thirteenth;
    VacationItem& m_vacation;
};

} // namespace quorra
