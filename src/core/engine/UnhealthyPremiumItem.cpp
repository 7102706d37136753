#include "core/engine/UnhealthyPremiumItem.h"

#include "base/TextHelpers.h"
#include "core/database/Row.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/StatementServices.h"
#include "core/engine/WeeklyRestCalendar.h"

namespace quorra {

namespace {

const QString kItem = QStringLiteral("Insalubridade");
const QString kTable = QStringLiteral("TAB_INSALUBRIDADE");

// The rate of a grade in tenths.
int RateTenths(int grade) {
    switch (grade) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 4;
    default:
        return 0;
    }
}

Fraction GradeRate(const Row& premium) {
    return Fraction(RateTenths(static_cast<int>(premium.integer(u"GRAU"))), 10);
}

bool OnMinimumWage(const Row& premium) {
    return premium.text(u"BASE_CALCULO") == QLatin1String("M");
}

} // namespace

long double UnhealthyPremiumItem::unhealthyRate(int grade) {
    return RateTenths(grade) / 10.0L;
}

Money UnhealthyPremiumItem::calculateUnhealthyPremium(qint64 caseId) {
    const Row premium = CaseItemRow(m_database, kTable, caseId);
    const Fraction rate = GradeRate(premium);
    const bool onMinimumWage = OnMinimumWage(premium);
    const QString onlyReflexes = premium.text(u"IND_APENAS_REFLEXO");

    ForEachPremiumMonth(m_services, caseId, kItem, premium, [&](StatementMonth& row, int days) {
        const Money base =
            onMinimumWage ? m_services.minimumWage(row.month, row.year) : row.fixedSalary;
        row.unhealthyPremium = (Fraction::of(base) * rate * Fraction(days, 30)).rounded();
        row.onlyReflexUnhealthy = FlagValue(onlyReflexes);
    });

    return StoreCorrectedTotal(m_services, m_database, onlyReflexes == QLatin1String("N"),
                               &StatementMonth::unhealthyPremium, kTable,
                               QStringLiteral("VALOR_APURADO"), caseId);
}

Money UnhealthyPremiumItem::unhealthyReflex(bool caseComputesUnhealthy, bool rowAsksForUnhealthy,
                                            int year, int month, bool oneSixth, const QDate& date,
                                            qint64 caseId) {
    if (!caseComputesUnhealthy || !rowAsksForUnhealthy)
        return {};
    const Row premium = CaseItemRow(m_database, kTable, caseId);
    Fraction rate = GradeRate(premium);
    const WeeklyRestCalendar* calendar = m_services.restCalendar();
    if (oneSixth && calendar && date.isValid())
        rate = rate + rate * calendar->ratio(date.year(), date.month());
    else if (oneSixth)
        rate = rate + rate / 6;
    MonthBaseParts fixedSalary;
    fixedSalary.fixedSalary = true;
    const Money base = OnMinimumWage(premium) ? m_services.minimumWage(month, year)
                                              : m_services.monthBase(caseId, date, fixedSalary);
    return (Fraction::of(base) * rate).rounded();
}

Money UnhealthyPremiumItem::unhealthyTotal(qint64 caseId) {
    return FirstItemColumn(m_database, kTable, QStringLiteral("VALOR_APURADO"), caseId);
}

} // namespace quorra
