#include "core/engine/HazardPremiumItem.h"

#include "core/database/Row.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/StatementServices.h"

namespace quorra {

namespace {

const QString kItem = QStringLiteral("Periculosidade");
const QString kTable = QStringLiteral("TAB_PERICULOSIDADE");

} // namespace

Money HazardPremiumItem::calculateHazardPremium(qint64 caseId) {
    const Row premium = CaseItemRow(m_database, kTable, caseId);
    const Fraction rate = PercentRate(premium, u"PERCENTUAL");
    const QString onlyReflexes = premium.text(u"IND_APENAS_REFLEXO");

    ForEachPremiumMonth(m_services, caseId, kItem, premium, [&](StatementMonth& row, int days) {
        row.hazardPremium = (Fraction::of(row.fixedSalary) * rate * Fraction(days, 30)).rounded();
        row.onlyReflexHazard = FlagValue(onlyReflexes);
    });

    return StoreCorrectedTotal(m_services, m_database, onlyReflexes == QLatin1String("N"),
                               &StatementMonth::hazardPremium, kTable,
                               QStringLiteral("VALOR_APURADO"), caseId);
}

Money HazardPremiumItem::hazardReflex(bool caseComputesHazard, bool rowAsksForHazard, bool oneSixth,
                                      const QDate& date, qint64 caseId) {
    if (!caseComputesHazard || !rowAsksForHazard)
        return {};
    MonthBaseParts parts;
    parts.fixedSalary = true;
    parts.oneSixth = oneSixth;
    const Money base = m_services.monthBase(caseId, date, parts);
    return (Fraction::of(base) *
            PercentRate(CaseItemRow(m_database, kTable, caseId), u"PERCENTUAL"))
        .rounded();
}

Money HazardPremiumItem::hazardTotal(qint64 caseId) {
    return FirstItemColumn(m_database, kTable, QStringLiteral("VALOR_APURADO"), caseId);
}

} // namespace quorra
