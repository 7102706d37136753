#pragma once

// The page of every report: A4 portrait with these margins, in millimetres.
namespace quorra {

constexpr double kPageWidthMm = 210.0;
constexpr double kPageHeightMm = 297.0;
constexpr double kPageMarginLeftMm = 12.0;
constexpr double kPageMarginRightMm = 12.0;
constexpr double kPageMarginTopMm = 10.0;
constexpr double kPageMarginBottomMm = 10.0;

} // namespace quorra
