#pragma once

#include "engine/EarningModules.h"
#include "shell/Money.h"

namespace quorra {

class Row;

// The 13th salary item.
class Tdm13 {
public:
    explicit Tdm13(const ReflexSources& sources)
        : m_sources(sources) {}

    // The default year rows of a case without rows (contract dates from ContractStart and
    // ContractEnd of the statement services).
    void CreateThirteenthDefaults(qint64 caseId);
    Money CalculateThirteenth(const Row& caseRecord);
    Money ThirteenthTotal(qint64 caseId);

private:
    ReflexSources m_sources;
};

} // namespace quorra
