// The monthly arithmetic of today's law for every month of a 35-year contract (420 months), as
// a run asks for them: factors, and the taxable index the income tax adds.
#include "base/Calendar.h"
#include "core/engine/MonthlyCorrection.h"

#include <QDate>
#include <benchmark/benchmark.h>

using namespace quorra;

namespace {

// Every series with a rate for every month from 1990 to 2030 (a few of them negative).
std::array<MonthlyRates, 5> Rates() {
    std::array<MonthlyRates, 5> rates;
    for (size_t series = 0; series < rates.size(); ++series) {
        for (int key = YearMonthKey(1990, 1); key <= YearMonthKey(2030, 12); ++key) {
            const qint64 seed = qint64{key} * 7919 + static_cast<qint64>(series) * 104729;
            rates[series][key] = seed % 1'500'000 - 100'000;
        }
    }
    return rates;
}

void MonthlyFactors(benchmark::State& state) {
    const std::array<MonthlyRates, 5> rates = Rates();
    for (auto _ : state) {
        MonthlyCorrection correction(CorrectionCriterion::Law14905, QDate(2010, 5, 17),
                                     QDate(2026, 11, 16), rates);
        double sum = 0;
        for (QDate month(1990, 3, 1); month < QDate(2025, 3, 1); month = month.addMonths(1)) {
            sum += correction.factors(month.year(), month.month()).index;
            sum += correction.taxableIndex(month.year(), month.month());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(MonthlyFactors)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
