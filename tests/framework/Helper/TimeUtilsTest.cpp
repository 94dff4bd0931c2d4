/*
 * Checks day numbers, local and universal time, duration text and epoch conversion in TimeUtils.
 * The clock tests use a hand-driven ManualWallClock, so the results do not depend on the machine's
 * time or zone. It is either passed as an argument or installed in the engine for a moment.
 */
#include "framework/Helper/TimeUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Time.h"

namespace {

using engine::DateTime;
using engine::ManualWallClock;
using Oxbrace::TimeUtils;

TEST(TimeUtils, DayNumberGrowsByOneAtLocalMidnight) {
    ManualWallClock clock(DateTime(2024, 2, 28, 23, 59));
    int64_t before = TimeUtils::GetDayNumber(clock);
    EXPECT_EQ(before, DateTime(2024, 2, 28).DaysSinceEpoch());
    // The clock starts 60 seconds before midnight, so 59 seconds reach 23:59:59 and the next one
    // enters 29 February, a leap day.
    clock.AdvanceSeconds(59);
    EXPECT_EQ(TimeUtils::GetDayNumber(clock), before);
    clock.AdvanceSeconds(1);
    EXPECT_EQ(TimeUtils::GetDayNumber(clock), before + 1);
    EXPECT_EQ(TimeUtils::GetCurrentTimeSpan(clock, false).count() / DateTime::MS_PER_DAY, before + 1);

    // Without a clock argument the engine's wall clock is read.
    engine::Time::SetWallClock(&clock);
    EXPECT_EQ(TimeUtils::GetDayNumber(), before + 1);
    EXPECT_EQ(TimeUtils::GetCurrentTime(false), clock.Now());
    // The engine was given a pointer to a local variable, so it has to be taken back before the
    // clock goes out of scope.
    engine::Time::SetWallClock(nullptr);
}

TEST(TimeUtils, UniversalTimeFollowsTheClocksZone) {
    // Local 00:30 two hours east of universal time is still the previous day there.
    ManualWallClock clock(DateTime(2024, 3, 1, 0, 30));
    clock.SetUtcOffsetMinutes(120);
    EXPECT_EQ(TimeUtils::GetCurrentTime(clock, false), DateTime(2024, 3, 1, 0, 30));
    EXPECT_EQ(TimeUtils::GetCurrentTime(clock, true), DateTime(2024, 2, 29, 22, 30));
    // Dividing by the length of a day drops the 22:30 and leaves the number of 29 February, one
    // below the local 1 March.
    EXPECT_EQ(TimeUtils::GetCurrentTimeSpan(clock, true).count() / DateTime::MS_PER_DAY,
              TimeUtils::GetDayNumber(clock) - 1);
}

TEST(TimeUtils, SecondsToTimeStringDropsWholeDays) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded, so 59.9 shows 59. 86400 + 3723 loses its whole day and
    // leaves 1 h 2 min 3 s. Negative and non-finite input gives the zero text.
    const Case cases[] = {
        {0, "00:00:00"},
        {59.9, "00:00:59"},
        {61, "00:01:01"},
        {3600 * 23 + 3599, "23:59:59"},
        {86400 + 3723, "01:02:03"},
        {-5, "00:00:00"},
        {std::nan(""), "00:00:00"},
        {std::numeric_limits<double>::infinity(), "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeUtils::SecondsToTimeString(c.seconds), c.text) << c.seconds;
}

TEST(TimeUtils, EpochSecondsConvertBothWays) {
    EXPECT_EQ(TimeUtils::FromEpochTime(0), DateTime(1970, 1, 1));
    EXPECT_EQ(TimeUtils::FromEpochTime(1709164800), DateTime(2024, 2, 29));
    EXPECT_EQ(TimeUtils::FromEpochTime(-86400), DateTime(1969, 12, 31));
    EXPECT_EQ(TimeUtils::ToEpochTime(DateTime(2024, 2, 29, 0, 0, 1, 999)), 1709164801);
    EXPECT_EQ(TimeUtils::ToEpochTime(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);  // truncated toward zero
    // This value does not fit in 32 bits, so both directions have to carry 64-bit seconds.
    EXPECT_EQ(TimeUtils::ToEpochTime(TimeUtils::FromEpochTime(253402300799)), 253402300799);
}

}  // namespace
