#include "core/engine/InssItem.h"

#include "base/BrazilianFormat.h"
#include "base/Error.h"
#include "base/Fraction.h"
#include "base/TextHelpers.h"
#include "core/database/RowStore.h"
#include "core/engine/ChargedEarnings.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/StatementServices.h"

#include <algorithm>
#include <cmath>

namespace quorra {

namespace {

// The claimant's share is taken by the bands of the month; any other collection type is the
// self-employed flat rate.
constexpr qint64 kByBands = 1;
constexpr long double kSelfEmployedRate = 20;

// A rate in percent as a statement rate column keeps it: ten-thousandths, ties to even.
qint64 RateColumn(long double percent) {
    // DECIMAL(7, 4) holds up to 999,9999; the comparison is false for NaN too.
    if (!(std::fabs(percent) < 1000)) {
        throw CalculationError(QStringLiteral("INSS: alíquota de %1% fora do limite.")
                                   .arg(static_cast<double>(percent), 0, 'g', 6));
    }
    return static_cast<qint64>(std::nearbyintl(percent * 10000.0L));
}

// base × a rate of a DECIMAL(7, 4) percentage column, kept to four decimals.
Money ShareOf(Money base, qint64 percentTenThousandths) {
    return (Fraction::of(base) * Fraction::decimal(percentTenThousandths, 4) / 100).rounded();
}

// The top band: the last of bands 1 to 4 that has a limit (the fifth never caps).
size_t TopBand(const InssBands& bands) {
    for (size_t band = 1; band < 4; ++band) {
        if (bands.limits[band] == 0)
            return band - 1;
    }
    return 3;
}

// The rate of the band the whole base falls in; limits compare as four-decimal amounts.
double BandRate(Money base, const InssBands& bands) {
    const auto limit = [&](size_t band) { return Money::fromReal(bands.limits[band]); };
    if (base <= limit(0))
        return bands.rates[0];
    if (base <= limit(1))
        return bands.rates[1];
    for (size_t band = 2; band < 5; ++band) {
        if (bands.limits[band] == 0)
            return bands.rates[band - 1];
        if (base <= limit(band))
            return bands.rates[band];
    }
    return bands.rates[4];
}

// From the competence month 03/2020 the employee's contribution is progressive: each band's rate
// taxes only the part of the base inside that band.
bool ProgressiveMonth(const QDate& monthStart) {
    return monthStart.year() * 100 + monthStart.month() >= 202003;
}

// The sum over bands 1 to the top band of (the part of the base inside the band × its rate),
// exact, rounded once to cents. A base above the top limit pays the top limit's contribution.
Money ProgressiveContribution(Money base, const InssBands& bands, size_t top) {
    Fraction sum(0);
    Money lower;
    for (size_t band = 0; band <= top; ++band) {
        const Money upper = Money::fromReal(bands.limits[band]);
        const Money slice = std::min(base, upper) - lower;
        if (slice > Money())
            sum = sum +
                  Fraction::of(slice) * Fraction::decimal(RateColumn(bands.rates[band]), 4) / 100;
        lower = std::max(lower, upper);
    }
    return sum.roundedToCents();
}

// The contribution as a percentage of the base, in ten-thousandths of a percent, ties to even.
double EffectiveRate(Money contribution, Money base) {
    const Money rate = (Fraction::of(contribution) * Fraction(1'000'000) / base.units()).rounded();
    return static_cast<double>(rate.units()) / 10000.0;
}

} // namespace

EmployeeInss InssItem::employeeInssForMonth(Money base, const QDate& monthStart,
                                            bool selfEmployed) {
    if (base.isZero()) {
        throw CalculationError(
            QStringLiteral("A base de cálculo do INSS para alguma parcela informada é nula."));
    }
    const auto bands = monthStart.isValid()
                           ? m_services.inssBands(monthStart.year(), monthStart.month())
                           : std::nullopt;
    if (!bands) {
        throw CalculationError(QStringLiteral("Não Existe Alíquota de INSS para a data %1.")
                                   .arg(DateText(monthStart)));
    }
    const size_t top = TopBand(*bands);
    const long double topLimit = bands->limits[top];

    EmployeeInss result;
    if (selfEmployed) {
        result.rate = static_cast<double>(kSelfEmployedRate);
        result.ceiling = Money::roundedToCents(topLimit * kSelfEmployedRate / 100);
    } else if (ProgressiveMonth(monthStart)) {
        result.ceiling = ProgressiveContribution(Money::fromReal(topLimit), *bands, top);
        result.contribution = ProgressiveContribution(base, *bands, top);
        result.rate = EffectiveRate(result.contribution, base);
        return result;
    } else {
        result.rate = BandRate(base, *bands);
        result.ceiling = Money::roundedToCents(topLimit * bands->rates[top] / 100);
    }
    result.contribution = Money::roundedToCents(base.toReal() * result.rate / 100);
    if (!result.ceiling.isZero() && result.ceiling < result.contribution)
        result.contribution = result.ceiling;
    return result;
}

Money InssItem::calculateInss(qint64 caseId) {
    // A missing row reads as empty: no month has a base, and there is no row to store into.
    Row inss = CaseItemRow(m_database, QStringLiteral("TAB_INSS"), caseId);

    const bool claimant = IsYes(inss.text(u"IND_CALCULA_RECLAMANTE"));
    const bool respondent = IsYes(inss.text(u"IND_CALCULA_RECLAMADO"));
    const bool selfEmployed = inss.integer(u"TIPO_RECOLHIMENTO_RECLAMA") != kByBands;
    const qint64 employerRate = inss.scaled(u"PERCENTUAL_EMPREGADOR");
    const qint64 ratRate = inss.scaled(u"PERCENTUAL_RAT");
    const qint64 otherEntitiesRate = inss.scaled(u"PERCENTUAL_TERCEIROS");
    const ChargedEarnings chosen = ChargedEarningsOf(inss);

    Statement& statement = m_services.statement();
    for (StatementMonth* month : statement.months()) {
        const Money base = ChargedEarningsOfMonth(*month, chosen);
        if (base.isZero())
            continue;
        EmployeeInss employee;
        if (claimant)
            employee =
                employeeInssForMonth(base, QDate(month->year, month->month, 1), selfEmployed);
        month->inss = employee.contribution;
        month->inssRate = RateColumn(employee.rate);
        month->inssEmployer = respondent ? ShareOf(base, employerRate) : Money();
        month->inssEmployerRate = employerRate;
        month->inssRat = respondent ? ShareOf(base, ratRate) : Money();
        month->inssRatRate = ratRate;
        month->inssThirdParties = respondent ? ShareOf(base, otherEntitiesRate) : Money();
        month->inssThirdPartiesRate = otherEntitiesRate;
        m_services.processPendingEvents();
    }

    const Money employee = statement.correctedSum(&StatementMonth::inss);
    const Money employer = statement.correctedSum(&StatementMonth::inssEmployer);
    const Money rat = statement.correctedSum(&StatementMonth::inssRat);
    const Money otherEntities = statement.correctedSum(&StatementMonth::inssThirdParties);
    // "Descontar do Reclamado": the respondent bears the claimant's share as well.
    const bool respondentBearsEmployee = IsYes(inss.text(u"IND_DESCONTAR_RECLAMADO"));
    inss.setMoney(u"VALOR_INSS", respondentBearsEmployee ? Money() : employee);
    inss.setMoney(u"VALOR_INSS_EMPREGADOR",
                  respondentBearsEmployee ? employee + employer : employer);
    inss.setMoney(u"VALOR_INSS_RAT", rat);
    inss.setMoney(u"VALOR_INSS_TERCEIROS", otherEntities);
    RowStore(m_database).update(inss);
    return employee + employer + rat + otherEntities;
}

Money InssItem::inssEmployeeTotal(qint64 caseId) {
    return FirstItemColumn(m_database, QStringLiteral("TAB_INSS"), QStringLiteral("VALOR_INSS"),
                           caseId);
}

} // namespace quorra
