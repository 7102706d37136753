#pragma once

#include "base/Money.h"
#include "core/engine/ReflexSources.h"

#include <QDate>

namespace quorra {

class ItemBase;
class Row;

// The vacation item.
class VacationItem {
public:
    explicit VacationItem(const ReflexSources& sources)
        : m_sources(sources) {}

    // The acquisition periods of the contract, unless the case already claims one. Only the
    // period that ends at the dismissal is claimed, with the months the notice projects; periods
    // whose rows exist already keep them.
    void createVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                qint64 caseId);
    // Computes the periods whose vacation pay or third is claimed: stores their corrected base and
    // amount due (to the ten-thousandth), writes each period's nominal vacation pay into the
    // statement and returns the sum of their amounts due.
    Money calculateVacation(const Row& caseRecord);
    // The amounts due of every period row.
    Money vacationTotal(qint64 caseId);

private:
    void calculatePeriod(ItemBase& base, Row& row);

    ReflexSources m_sources;
};

} // namespace quorra
