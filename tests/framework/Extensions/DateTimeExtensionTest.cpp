/*
 * Checks that ChangeTime keeps the date and replaces the whole time of day, and that an hour,
 * minute, second or millisecond out of range raises std::invalid_argument naming the field and its
 * limits.
 */
#include "framework/Extensions/DateTimeExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Oxbrace {
namespace {

TEST(DateTimeExtension, ChangeTimeKeepsTheDayAndSetsTheTime) {
    const engine::DateTime afternoon(2024, 3, 10, 15, 42, 17, 250);
    const engine::DateTime evening = ChangeTime(afternoon, 20, 0, 0, 0);
    EXPECT_EQ(evening, engine::DateTime(2024, 3, 10, 20, 0, 0, 0));

    // Starting from the last millisecond of a leap day shows that the date neither rolls over nor
    // loses the 29th, and that no part of the old time is left behind.
    const engine::DateTime leapDay(2024, 2, 29, 23, 59, 59, 999);
    EXPECT_EQ(ChangeTime(leapDay, 0, 0, 0, 0), engine::DateTime(2024, 2, 29));
    EXPECT_EQ(ChangeTime(leapDay, 1, 2, 3, 4), engine::DateTime(2024, 2, 29, 1, 2, 3, 4));
}

TEST(DateTimeExtension, ChangeTimeRejectsAnInvalidTimeOfDayNamingTheField) {
    struct Case {
        int hours, minutes, seconds, milliseconds;
        const char* message;
    };
    // Each case breaks one field just outside its range, so the message can only come from that
    // field.
    const Case cases[] = {
        {24, 0, 0, 0, "DateTime: hour 24 is outside 0..23"},
        {-1, 0, 0, 0, "DateTime: hour -1 is outside 0..23"},
        {0, 60, 0, 0, "DateTime: minute 60 is outside 0..59"},
        {0, 0, 60, 0, "DateTime: second 60 is outside 0..59"},
        {0, 0, 0, 1000, "DateTime: millisecond 1000 is outside 0..999"},
    };
    const engine::DateTime day(2024, 3, 10);
    for (const Case& c : cases) {
        try {
            (void)ChangeTime(day, c.hours, c.minutes, c.seconds, c.milliseconds);
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace Oxbrace
