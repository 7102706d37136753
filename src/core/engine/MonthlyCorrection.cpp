#include "core/engine/MonthlyCorrection.h"

#include "base/Calendar.h"
#include "base/Error.h"
#include "base/Rounding.h"

#include <algorithm>

namespace quorra {

namespace {

// The month from which Lei 14.905/2024 applies (in force on 30/08/2024; whole months).
constexpr int kLaw14905Start = YearMonthKey(2024, 9);
// Millionths of a percent in one.
constexpr long double kRateScale = 100'000'000.0L;

int KeyOf(const QDate& date) {
    return YearMonthKey(date.year(), date.month());
}

size_t SlotOf(MonthlySeries series) {
    return static_cast<size_t>(series) - static_cast<size_t>(MonthlySeries::IpcaE);
}

} // namespace

QString MonthKeyText(int key) {
    const int year = (key - 1) / 12;
    const int month = key - year * 12;
    return QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

MonthlyCorrection::MonthlyCorrection(CorrectionCriterion criterion, const QDate& filingDate,
                                     const QDate& updateDate, std::array<MonthlyRates, 5> rates)
    : m_criterion(criterion)
    , m_rates(std::move(rates)) {
    m_phases.filingDate = filingDate;
    m_phases.updateDate = updateDate;
    m_phases.filingMonth = KeyOf(filingDate);
    m_phases.lastRateMonth = KeyOf(updateDate) - 1;
    m_phases.selicLastMonth = criterion == CorrectionCriterion::Adc58
                                  ? m_phases.lastRateMonth
                                  : std::min(kLaw14905Start - 1, m_phases.lastRateMonth);
}

std::array<MonthlyRates, 5> MonthlyCorrection::ReadRates(const Database& database) {
    std::array<MonthlyRates, 5> rates;
    for (const MonthlySeries series : kMonthlySeries)
        rates[SlotOf(series)] = ReadMonthlyRates(database, series);
    return rates;
}

qint64 MonthlyCorrection::rate(MonthlySeries series, int key) const {
    const MonthlyRates& rates = m_rates[SlotOf(series)];
    const auto found = rates.find(key);
    if (found != rates.end())
        return found->second;
    const QString name = MonthlySeriesName(series);
    if (!rates.empty() && key < rates.begin()->first) {
        throw CalculationError(
            QStringLiteral("Falta a taxa %1 de %2: a série %1 das tabelas de índices começa em "
                           "%3, e este critério não pode ser aplicado a meses anteriores.")
                .arg(name, MonthKeyText(key), MonthKeyText(rates.begin()->first)));
    }
    if (!rates.empty() && key < rates.rbegin()->first) {
        throw CalculationError(
            QStringLiteral("Falta a taxa %1 de %2 nas tabelas de índices. Atualize as tabelas.")
                .arg(name, MonthKeyText(key)));
    }
    // The latest months: the rate may not be out yet.
    throw CalculationError(QStringLiteral("Falta a taxa %1 de %2 nas tabelas de índices (%3). "
                                          "Atualize as tabelas ou escolha uma data de "
                                          "atualização anterior.")
                               .arg(name, MonthKeyText(key), MonthlySeriesPublication(series)));
}

long double MonthlyCorrection::product(MonthlySeries series, int first, int last) const {
    long double result = 1;
    for (int key = first; key <= last; ++key)
        result *= 1.0L + static_cast<long double>(rate(series, key)) / kRateScale;
    return result;
}

long double MonthlyCorrection::sum(MonthlySeries series, int first, int last) const {
    qint64 total = 0; // exact: millionths of a percent
    for (int key = first; key <= last; ++key)
        total += rate(series, key);
    return static_cast<long double>(total) / kRateScale;
}

const MonthFactors& MonthlyCorrection::factors(int year, int month) {
    return entry(YearMonthKey(year, month));
}

MonthFactors& MonthlyCorrection::entry(int key) {
    if (const auto found = m_computed.find(key); found != m_computed.end())
        return found->second;
    return m_computed.emplace(key, compute(key)).first->second;
}

MonthFactors MonthlyCorrection::compute(int competence) const {
    const CorrectionPhases& p = m_phases;
    const int due = competence + 1; // Súmula 381 TST: the month after the competence
    MonthFactors f;

    // Pre-judicial phase: IPCA-E with TR interest up to the month before the filing.
    const int preJudicialLast = std::min(p.filingMonth - 1, p.lastRateMonth);
    f.ipcaEFactor = product(MonthlySeries::IpcaE, due, preJudicialLast);
    f.trSum = sum(MonthlySeries::Tr, due, preJudicialLast);

    // Judicial phase: the SELIC, correction and interest together.
    const int selicFirst = std::max(due, p.filingMonth);
    f.selicFactor = 1.0L + sum(MonthlySeries::Selic, selicFirst, p.selicLastMonth);

    // From 30/08/2024 under Lei 14.905/2024: IPCA with the taxa legal.
    if (m_criterion == CorrectionCriterion::Law14905) {
        const int first = std::max(selicFirst, kLaw14905Start);
        f.ipcaFactor = product(MonthlySeries::Ipca, first, p.lastRateMonth);
        f.legalRateSum = sum(MonthlySeries::LegalRate, first, p.lastRateMonth);
        const int updateMonth = p.lastRateMonth + 1;
        const int elapsedDays = p.updateDate.day() - 1;
        if (first <= updateMonth && elapsedDays > 0) {
            // The month's rate is known at its start and counts for the days gone by.
            f.legalRateSum +=
                static_cast<long double>(rate(MonthlySeries::LegalRate, updateMonth)) *
                elapsedDays / p.updateDate.daysInMonth() / kRateScale;
        }
    }

    // Months of deflation count, but the corrected amount never falls below the nominal one.
    f.index = static_cast<double>(
        RoundDecimals(9, std::max(1.0L, f.ipcaEFactor * f.selicFactor * f.ipcaFactor)));
    f.interest = static_cast<double>(RoundDecimals(
        9, f.ipcaEFactor * f.trSum + static_cast<long double>(f.index) * f.legalRateSum));
    return f;
}

double MonthlyCorrection::taxableIndex(int year, int month) {
    MonthFactors& f = entry(YearMonthKey(year, month));
    if (!f.taxableIndex) {
        const int selicFirst = std::max(YearMonthKey(year, month) + 1, m_phases.filingMonth);
        const long double correction = std::min(
            f.selicFactor, product(MonthlySeries::Ipca, selicFirst, m_phases.selicLastMonth));
        f.taxableIndex = static_cast<double>(
            RoundDecimals(9, std::max(1.0L, f.ipcaEFactor * correction * f.ipcaFactor)));
    }
    return *f.taxableIndex;
}

} // namespace quorra
