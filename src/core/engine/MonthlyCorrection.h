#pragma once

#include "core/reference/CorrectionCriterion.h"
#include "core/reference/MonthlySeries.h"

#include <QDate>
#include <array>
#include <optional>
#include <unordered_map>

namespace quorra {

// The factors of one competence month under a criterion of today's law. Rates are fractions
// (0.0123 is 1.23 %).
struct MonthFactors {
    long double ipcaEFactor = 1;  // product of (1 + IPCA-E) over the pre-judicial months
    long double trSum = 0;        // sum of the TR over the same months
    long double selicFactor = 1;  // 1 + sum of the SELIC from the filing
    long double ipcaFactor = 1;   // product of (1 + IPCA) from 09/2024
    long double legalRateSum = 0; // sum of the taxa legal over the same months, with the part
                                  // of the update date's own month
    double index = 0;    // INDICE_CM: IPCA-E × SELIC × IPCA factors, nine places, at least 1
    double interest = 0; // interest per unit of the nominal amount, nine places:
                         // IPCA-E factor × TR sum + INDICE_CM × taxa-legal sum
    // INDICE_CM without the interest inside the SELIC, nine places; see taxableIndex.
    std::optional<double> taxableIndex;
};

// The phases of a case: the months (YearMonthKey) each series covers for an amount falling due in
// the first month of the statement are computed from these bounds.
struct CorrectionPhases {
    int filingMonth = 0;    // f: the month of the filing
    int lastRateMonth = 0;  // L: the month before the update date's month
    int selicLastMonth = 0; // the last SELIC month: min(08/2024, L), or L under ADC 58/59
    QDate filingDate;
    QDate updateDate;
};

// The monthly arithmetic of the criteria of today's law, in whole months. An amount of competence
// month m falls due in month d = m + 1; with f the filing month and L the month before the update
// date's month:
// - IPCA-E: the product of (1 + rate) over d … min(f − 1, L), with interest at the simple sum of
//   the TR over the same months, on the amount corrected by the IPCA-E;
// - SELIC: 1 + the simple sum over max(d, f) … min(08/2024, L) (up to L under ADC 58/59);
// - IPCA (Lei 14.905/2024 only): the product of (1 + rate) over max(d, f, 09/2024) … L, with
//   interest at the simple sum of the taxa legal over the same months plus that of the update
//   date's month × (update day − 1) ÷ days of that month, on the fully corrected amount.
// Rates are read once (sums are exact in millionths of a percent, products in long double) and
// the factors of a month are kept once computed. A rate the month needs and the tables lack
// throws CalculationError naming the series and the month.
class MonthlyCorrection {
public:
    // criterion must not be DailyIndex; the dates must be valid.
    MonthlyCorrection(CorrectionCriterion criterion, const QDate& filingDate,
                      const QDate& updateDate,
                      std::array<MonthlyRates, 5> rates); // in the order of kMonthlySeries
    // Reads the five series from the database.
    static std::array<MonthlyRates, 5> ReadRates(const Database& database);

    CorrectionCriterion criterion() const { return m_criterion; }
    const CorrectionPhases& phases() const { return m_phases; }
    const MonthFactors& factors(int year, int month);
    // The INDICE_CM of the month with the SELIC counted only as far as it corrects: the product of
    // (1 + IPCA) over the SELIC months, at most the SELIC factor (the taxa legal of the Civil Code
    // is the SELIC less the IPCA). Asked for by the income tax only, since it needs the IPCA of
    // the SELIC months.
    double taxableIndex(int year, int month);

private:
    MonthFactors& entry(int competence);
    MonthFactors compute(int competence) const;
    long double product(MonthlySeries series, int first, int last) const;
    long double sum(MonthlySeries series, int first, int last) const;
    qint64 rate(MonthlySeries series, int key) const;

    CorrectionCriterion m_criterion;
    CorrectionPhases m_phases;
    std::array<MonthlyRates, 5> m_rates;
    std::unordered_map<int, MonthFactors> m_computed;
};

// "10/2026" for a YearMonthKey.
QString MonthKeyText(int key);

} // namespace quorra
