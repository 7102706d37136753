#pragma once

#include "base/Money.h"
#include "core/engine/ReflexSources.h"

#include <QDate>

namespace quorra {

class ItemTotals;
class Row;

// The start of the reference window of the fine of article 477 (the twelve months that end with
// the dismissal month): the first day of the month after the dismissal month, one year earlier,
// or the contract start when the contract started after that day.
QDate FinesReferenceWindowStart(const QDate& contractStart, const QDate& dismissal);

// The fines of articles 467 and 477.
class FinesItem {
public:
    FinesItem(const ReflexSources& sources, ItemTotals& totals)
        : m_sources(sources)
        , m_totals(totals) {}

    Money calculateFines(const Row& caseRecord);
    Money finesTotal(qint64 caseId);

private:
    ReflexSources m_sources;
    ItemTotals& m_totals;
};

} // namespace quorra
