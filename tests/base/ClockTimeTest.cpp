#include "base/ClockTime.h"

#include <gtest/gtest.h>

namespace quorra {
namespace {

TEST(ClockTime, Conversions) {
    EXPECT_EQ(HhmmToMinutes(1830), 1110);
    EXPECT_EQ(HhmmToMinutes(2400), 1440);
    EXPECT_EQ(MinutesToHhmm(1800), 3000);
    EXPECT_EQ(MinutesToHhmm(75), 115);
    EXPECT_EQ(MinutesToHhmm(-5), 0);
}

TEST(ClockTime, ClockText) {
    EXPECT_EQ(MinutesToClockText(65), QStringLiteral("  1:05"));
    EXPECT_EQ(MinutesToClockText(600), QStringLiteral(" 10:00"));
    EXPECT_EQ(MinutesToClockText(6000), QStringLiteral("100:00"));
    EXPECT_EQ(MinutesToClockText(-90), QStringLiteral("  1:30"));
    EXPECT_EQ(MinutesToClockText(0), QString());
}

TEST(ClockTime, MinutesBetween) {
    EXPECT_EQ(MinutesBetween(800, 1730), 570);
    EXPECT_EQ(MinutesBetween(1730, 800), -570);
    EXPECT_EQ(MinutesBetween(-1, 1730), 0);
    EXPECT_EQ(MinutesBetween(800, 0), 0);
}

TEST(ClockTime, OverlapWithTheNightWindow) {
    const struct {
        int workStart, workEnd, expected;
    } cases[] = {
        {1800, 200, 240}, // evening into the night
        {2300, 600, 360}, // the night and beyond its end
        {800, 1700, 0},   // a day shift
        {2200, 500, 420}, // exactly the window
        {300, 800, 0},    // after midnight, not shifted by the caller
        {2100, 2300, 60}, // ends inside the window
        {2230, 2330, 60}, // wholly inside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OverlapMinutes(2200, 500, c.workStart, c.workEnd), c.expected)
            << c.workStart << "-" << c.workEnd;
    }
}

} // namespace
} // namespace quorra
