/*
 * Declares the hazard premium calculator, which works through references to the database and to
 * TdmComuns; both must outlive it.
 */
#pragma once

#include "shell/Money.h"

#include <QDate>

namespace quorra {

class Database;
class TdmComuns;

// The hazard premium item and its reflex.
class TdmPericulosidade {
public:
    TdmPericulosidade(Database& database, TdmComuns& comuns)
        : m_database(database)
        , m_comuns(comuns) {}

    Money CalculateHazardPremium(qint64 caseId);
    // Zero unless the case computes hazard and the asking row wants it.
    Money HazardReflex(bool caseComputesHazard, bool rowAsksForHazard, bool oneSixth,
                       const QDate& date, qint64 caseId);
    Money HazardTotal(qint64 caseId);

private:
    Database& m_database;
    TdmComuns& m_comuns;
};

} // namespace quorra
