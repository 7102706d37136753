#pragma once

namespace quorra {

// Rounds value to places decimals (1 to 9), half away from zero on its decimal expansion, after
// adding 1e-11 so that a value stored just below a decimal half rounds upwards: 2.675 gives 2.68,
// 0.125 gives 0.13, -0.125 gives -0.12.
long double RoundDecimals(int places, long double value);

} // namespace quorra
