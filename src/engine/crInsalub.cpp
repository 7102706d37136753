/*
 * Computes the unhealthy-work premium from the case's TAB_INSALUBRIDADE row, which gives a grade
 * and a base. CalculateUnhealthyPremium writes each premium month's amount into the shared
 * statement and stores the corrected total. UnhealthyReflex gives the monthly premium that other
 * items build on. Rates are held as whole tenths, so each amount is one exact division.
 */
#include "engine/crInsalub.h"

#include "engine/ItemSupport.h"
#include "engine/crComuns.h"
#include "shell/TextHelpers.h"
#include "store/Row.h"

namespace quorra {

namespace {

const QString kItem = QStringLiteral("Insalubridade");
const QString kTable = QStringLiteral("TAB_INSALUBRIDADE");

// The rate of a grade in tenths: exact, so that the amounts round once.
int RateTenths(int grade) {
    // Grades 1, 2 and 4 give 10 %, 20 % and 40 %. Any other grade gives 0, so the premium and its
    // reflex come out zero.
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

bool OnMinimumWage(const Row& premium) {
    return premium.text(u"BASE_CALCULO") == QLatin1String("M");
}

} // namespace

// The grade as a fraction: grade 2 gives 0.2.
long double TdmInsalubridade::UnhealthyRate(int grade) {
    return RateTenths(grade) / 10.0L;
}

Money TdmInsalubridade::CalculateUnhealthyPremium(qint64 caseId) {
    const Row premium = CaseItemRow(m_database, kTable, caseId);
    const int tenths = RateTenths(static_cast<int>(premium.integer(u"GRAU")));
    const bool onMinimumWage = OnMinimumWage(premium);
    const QString onlyReflexes = premium.text(u"IND_APENAS_REFLEXO");

    ForEachPremiumMonth(m_comuns, caseId, kItem, premium, [&](StatementMonth& row, int days) {
        // The base is the month's minimum wage when BASE_CALCULO is exactly "M", otherwise the
        // fixed salary. The amount is base × tenths × days / 300, so 1000.00 at grade 2 over 15
        // days is 100.00.
        const Money base = onMinimumWage ? m_comuns.MinimumWage(row.mes, row.ano) : row.salarioFixo;
        row.insalubridade = Money::fromCount(static_cast<long double>(base.units()) * tenths *
                                             days / (10.0L * 30.0L));
        row.indApenasReflexoAi = FlagValue(onlyReflexes);
    });

    // Whether IND_APENAS_REFLEXO is exactly "N" is passed to the store step; an empty or any other
    // flag counts as not "N".
    return StoreCorrectedTotal(m_comuns, m_database, onlyReflexes == QLatin1String("N"),
                               &StatementMonth::insalubridade, kTable,
                               QStringLiteral("VALOR_APURADO"), caseId);
}

Money TdmInsalubridade::UnhealthyReflex(bool caseComputesUnhealthy, bool rowAsksForUnhealthy,
                                        int year, int month, bool oneSixth, const QDate& date,
                                        qint64 caseId) {
    // Zero unless both the case and the asking row want the premium; the item row is read only
    // past this check.
    if (!caseComputesUnhealthy || !rowAsksForUnhealthy)
        return {};
    const Row premium = CaseItemRow(m_database, kTable, caseId);
    // The rate in sixtieths: with the add-on it is rate + rate / 6, 7 / 6 of it.
    const long double sixtieths =
        RateTenths(static_cast<int>(premium.integer(u"GRAU"))) * (oneSixth ? 7.0L : 6.0L);
    MonthBaseParts fixedSalary;
    fixedSalary.fixedSalary = true;
    // The add-on is already in the rate, so the base is only the fixed salary or the minimum wage.
    // Grade 2 with the add-on gives 2 × 7 = 14 sixtieths of it.
    const Money base = OnMinimumWage(premium) ? m_comuns.MinimumWage(month, year)
                                              : m_comuns.MonthBase(caseId, date, fixedSalary);
    return Money::fromCount(static_cast<long double>(base.units()) * sixtieths / 60.0L);
}

// Reads the stored VALOR_APURADO of the first item row without recomputing.
Money TdmInsalubridade::UnhealthyTotal(qint64 caseId) {
    return FirstItemColumn(m_database, kTable, QStringLiteral("VALOR_APURADO"), caseId);
}

} // namespace quorra
