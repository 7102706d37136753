#pragma once

#include "base/Money.h"
#include "core/engine/ReflexSources.h"

namespace quorra {

class ItemBase;
class Row;

// The 13th salary item.
class ThirteenthSalaryItem {
public:
    explicit ThirteenthSalaryItem(const ReflexSources& sources)
        : m_sources(sources) {}

    // The default year rows of a case without rows (contract dates from contractStart and
    // contractEnd of the statement services).
    void createThirteenthDefaults(qint64 caseId);
    // Computes the claimed years (IND_CALCULA "S"): stores their corrected base and amount due
    // to the cent, writes each year's nominal 13th salary into the statement and returns the
    // sum of the claimed amounts due.
    Money calculateThirteenth(const Row& caseRecord);
    // The amounts due of every year row, claimed or not.
    Money thirteenthTotal(qint64 caseId);

private:
    void calculateYear(ItemBase& base, Row& row);

    ReflexSources m_sources;
};

} // namespace quorra
