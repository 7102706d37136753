#pragma once

#include "shell/Money.h"
#include "store/Row.h"

#include <QDate>
#include <QString>
#include <optional>

namespace quorra {

class Database;
class TdmComuns;

// The weekly paid rest item and the one-sixth add-on it gives to the notice, 13th salary and
// vacation bases.
class TdmRSR {
public:
    TdmRSR(Database& database, TdmComuns& comuns)
        : m_database(database)
        , m_comuns(comuns) {}

    Money CalculateWeeklyRest(qint64 caseId, const QDate& contractStart, const QDate& contractEnd);
    // Makes the case's TAB_RSR row the source of RestReflexFlag when the case computes weekly
    // rest and the asking row asks for it; otherwise RestReflexFlag answers "N".
    void OpenRestReflex(bool caseComputesRest, bool rowAsksForRest, qint64 caseId);
    // The first character of a TAB_RSR column of the opened row ("N" when empty or not open).
    QString RestReflexFlag(const QString& column) const;
    Money WeeklyRestTotal(qint64 caseId);

private:
    Database& m_database;
    TdmComuns& m_comuns;
    std::optional<Row> m_reflexRow;
};

} // namespace quorra
