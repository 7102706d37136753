#pragma once

#include <cstdint>

namespace quorra {

// Rounds value to places decimals (1 to 9), half away from zero on its decimal expansion, after
// adding 1e-11 so that a value stored just below a decimal half rounds upwards: 2.675 gives 2.68,
// 0.125 gives 0.13, -0.125 gives -0.12.
long double RoundDecimals(int places, long double value);

// numerator / denominator (denominator > 0) to the nearest whole number, ties to even:
// 2050 / 100 gives 20, 2150 / 100 gives 22, -2150 / 100 gives -22.
std::int64_t DivideRoundingTiesToEven(std::int64_t numerator, std::int64_t denominator);

} // namespace quorra
