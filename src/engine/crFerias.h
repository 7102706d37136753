/*
 * Declares the vacation item calculator. It keeps its own copy of the ReflexSources passed in, and
 * offers default rows for a case, the calculation from a case record and a stored total.
 */
#pragma once

#include "engine/EarningModules.h"
#include "shell/Money.h"

#include <QDate>

namespace quorra {

class Row;

// The vacation item.
class TdmFerias {
public:
    explicit TdmFerias(const ReflexSources& sources)
        : m_sources(sources) {}

    void CreateVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                qint64 caseId);
    Money CalculateVacation(const Row& caseRecord);
    Money VacationTotal(qint64 caseId);

private:
    ReflexSources m_sources;
};

} // namespace quorra
