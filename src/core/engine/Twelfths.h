#pragma once

#include <QDate>
#include <QString>

namespace quorra {

class Database;

// The months of a period that count as whole twelfths of the 13th salary and of vacation: the
// first month counts when the period starts on day 15 or earlier (else counting starts with the
// next month), the last month when the period ends on day 16 or later (else counting stops with
// the month before).
struct CountedMonths {
    int firstKey = 0; // year-month key of the first counted month
    int endKey = 0;   // year-month key of the month after the last counted month

    int count() const { return endKey - firstKey; }
    // The counted months that fall in one calendar year.
    int countInYear(int year) const;
};

CountedMonths CountMonths(const QDate& first, const QDate& last);

// The twelfths a notice of days adds to the 13th salary or vacation: days ÷ 30 rounded to a whole
// number, ties to even (45 days are 2 months, 75 days 2, 33 days 1).
int NoticeProjectionMonths(int days);

// NoticeProjectionMonths of the case's notice when its reflex flag (IND_REFLEXO_13_SALARIO or
// IND_REFLEXO_FERIAS) is "S"; 0 otherwise, also when the case has no notice row.
int CaseNoticeProjection(const Database& database, qint64 caseId, const QString& reflexColumn);

// Stop with a CalculationError that names the item: RequireContractDates when a contract date is
// missing, RequireContractPeriod also when the dismissal comes before the start (rows generated
// from such a contract would run backwards).
void RequireContractDates(const QString& item, const QDate& contractStart,
                          const QDate& contractEnd);
void RequireContractPeriod(const QString& item, const QDate& contractStart,
                           const QDate& contractEnd);

} // namespace quorra
