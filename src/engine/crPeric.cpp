/*
 * Computes the hazard premium from the case's TAB_PERICULOSIDADE row. CalculateHazardPremium
 * writes a percentage of the fixed salary, weighted by days, into each premium month of the shared
 * statement and stores the corrected total. HazardReflex gives the monthly premium used by other
 * items.
 */
#include "engine/crPeric.h"

#include "engine/ItemSupport.h"
#include "engine/crComuns.h"
#include "store/Row.h"

namespace quorra {

namespace {

const QString kItem = QStringLiteral("Periculosidade");
const QString kTable = QStringLiteral("TAB_PERICULOSIDADE");

// PERCENTUAL is DECIMAL(4, 2): its stored count is hundredths of a percent, so an amount is
// base × count ÷ 10000.
long double PercentHundredths(const Row& premium) {
    return static_cast<long double>(premium.scaled(u"PERCENTUAL"));
}

} // namespace

Money TdmPericulosidade::CalculateHazardPremium(qint64 caseId) {
    const Row premium = CaseItemRow(m_database, kTable, caseId);
    const long double percent = PercentHundredths(premium);
    const QString onlyReflexes = premium.text(u"IND_APENAS_REFLEXO");

    ForEachPremiumMonth(m_comuns, caseId, kItem, premium, [&](StatementMonth& row, int days) {
        // With PERCENTUAL 30.00 (count 3000) and a fixed salary of 2000.00 over 30 days, the
        // amount is 2000 × 3000 × 30 / 300000 = 600.00.
        row.periculosidade = Money::fromCount(static_cast<long double>(row.salarioFixo.units()) *
                                              percent * days / (10000.0L * 30.0L));
        row.indApenasReflexoAp = FlagValue(onlyReflexes);
    });

    // Whether IND_APENAS_REFLEXO is exactly "N" goes to the store step.
    return StoreCorrectedTotal(m_comuns, m_database, onlyReflexes == QLatin1String("N"),
                               &StatementMonth::periculosidade, kTable,
                               QStringLiteral("VALOR_APURADO"), caseId);
}

Money TdmPericulosidade::HazardReflex(bool caseComputesHazard, bool rowAsksForHazard, bool oneSixth,
                                      const QDate& date, qint64 caseId) {
    // Unlike the unhealthy reflex, the one-sixth add-on goes into the base through MonthBase, and
    // there is no day weighting. The item row is read again on each call.
    if (!caseComputesHazard || !rowAsksForHazard)
        return {};
    MonthBaseParts parts;
    parts.fixedSalary = true;
    parts.oneSixth = oneSixth;
    const Money base = m_comuns.MonthBase(caseId, date, parts);
    return Money::fromCount(static_cast<long double>(base.units()) *
                            PercentHundredths(CaseItemRow(m_database, kTable, caseId)) / 10000.0L);
}

// Reads back the stored VALOR_APURADO of the first item row.
Money TdmPericulosidade::HazardTotal(qint64 caseId) {
    return FirstItemColumn(m_database, kTable, QStringLiteral("VALOR_APURADO"), caseId);
}

} // namespace quorra
