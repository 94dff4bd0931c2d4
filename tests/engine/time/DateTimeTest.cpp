/*
 * Checks calendar arithmetic from 0001-01-01, which is day 0, to the last millisecond of
 * 9999-12-31. Fixed reference dates and a full day-by-day count test the conversion between day
 * numbers and fields; further tests cover adding, comparing, text and a hand-driven clock. Bad
 * input is reported in three ways: the constructor throws invalid_argument, arithmetic and
 * FromDays throw out_of_range, and Parse returns an empty optional.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/time/WallClock.h"

namespace {

using engine::DateTime;
using engine::EDayOfWeek;

// Day 0 is a Monday, so the weekday follows from the day number modulo 7: 719162 leaves 3, which
// makes 1970-01-01 a Thursday.
struct KnownDay {
    int year, month, day;
    int64_t daysSinceEpoch;
    EDayOfWeek dayOfWeek;
};

// Reference values from an independent calendar implementation.
const KnownDay KNOWN_DAYS[] = {
    {1, 1, 1, 0, EDayOfWeek::Monday},
    {1, 12, 31, 364, EDayOfWeek::Monday},
    {4, 2, 29, 1154, EDayOfWeek::Sunday},
    {100, 3, 1, 36218, EDayOfWeek::Monday},
    {1600, 2, 29, 584081, EDayOfWeek::Tuesday},
    {1900, 2, 28, 693653, EDayOfWeek::Wednesday},
    {1900, 3, 1, 693654, EDayOfWeek::Thursday},  // 1900 is not a leap year
    {1970, 1, 1, 719162, EDayOfWeek::Thursday},
    {2000, 2, 29, 730178, EDayOfWeek::Tuesday},  // 2000 is
    {2000, 3, 1, 730179, EDayOfWeek::Wednesday},
    {2024, 12, 31, 739250, EDayOfWeek::Tuesday},
    {9999, 12, 31, 3652058, EDayOfWeek::Friday},
};

TEST(DateTime, KnownDatesHaveTheirDayNumbersAndWeekdays) {
    for (const auto& known : KNOWN_DAYS) {
        SCOPED_TRACE(testing::Message() << known.year << "-" << known.month << "-" << known.day);
        // A time other than midnight shows that the hours do not disturb the day number. It comes
        // to 49,530,250 ms of the day, which FromDays takes back below.
        DateTime date(known.year, known.month, known.day, 13, 45, 30, 250);
        EXPECT_EQ(date.DaysSinceEpoch(), known.daysSinceEpoch);
        EXPECT_EQ(date.DayOfWeek(), known.dayOfWeek);

        DateTime back = DateTime::FromDays(known.daysSinceEpoch, date.MillisecondOfDay());
        EXPECT_EQ(back, date);
        EXPECT_EQ(back.Year(), known.year);
        EXPECT_EQ(back.Month(), known.month);
        EXPECT_EQ(back.Day(), known.day);
        EXPECT_EQ(back.Hour(), 13);
        EXPECT_EQ(back.Minute(), 45);
        EXPECT_EQ(back.Second(), 30);
        EXPECT_EQ(back.Millisecond(), 250);
    }
}

// Every day of the whole range, counted by hand month by month, must match the closed formulas.
TEST(DateTime, EveryDayOfTheRangeMatchesACountedCalendar) {
    // Moves on together with day in the inner loop and is not reset at a new month or year, so it
    // stays the number of days passed since 0001-01-01.
    int64_t dayNumber = 0;
    for (int year = DateTime::MIN_YEAR; year <= DateTime::MAX_YEAR; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day, ++dayNumber) {
                DateTime fromDays = DateTime::FromDays(dayNumber);
                if (fromDays.Year() != year || fromDays.Month() != month || fromDays.Day() != day ||
                    DateTime(year, month, day).DaysSinceEpoch() != dayNumber) {
                    // FAIL leaves the test at the first mismatch; one wrong leap rule would
                    // otherwise report nearly every later day.
                    FAIL() << "day " << dayNumber << " should be " << year << "-" << month << "-" << day
                           << ", got " << fromDays.ToString();
                }
            }
        }
    }
    // 9999 years of 365 days plus 2424 leap days (2499 - 99 + 24). This is a count, so it is one
    // more than the last valid day number.
    EXPECT_EQ(dayNumber, 3652059);
}

TEST(DateTime, LeapYearsAndMonthEnds) {
    struct Case {
        int year, month, days;
    };
    // Century years are leap only when divisible by 400, hence 28 days for 1900 and 2100 but 29
    // for 2000. A month outside 1 to 12 gives 0 days and does not throw.
    const Case cases[] = {{2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28},  {2000, 2, 29}, {2100, 2, 28},
                          {2024, 1, 31}, {2024, 4, 30}, {2024, 12, 31}, {2024, 0, 0},  {2024, 13, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

TEST(DateTime, AddingNormalisesAcrossMonthsYearsAndLeapDays) {
    struct Case {
        DateTime start;
        // A plain function pointer, so the lambdas below cannot capture and each carries its own
        // amount.
        DateTime (*add)(const DateTime&);
        DateTime expected;
    };
    // The amounts are chosen to cross a boundary: 31 January is day 31 of 2024, and 30 more make
    // day 61, which is 1 March because February has 29 days.
    const Case cases[] = {
        {{2023, 12, 31}, [](const DateTime& d) { return d.AddDays(1); }, {2024, 1, 1}},
        {{2024, 2, 28}, [](const DateTime& d) { return d.AddDays(1); }, {2024, 2, 29}},
        {{2023, 2, 28}, [](const DateTime& d) { return d.AddDays(1); }, {2023, 3, 1}},
        {{2025, 1, 1}, [](const DateTime& d) { return d.AddDays(-366); }, {2024, 1, 1}},
        {{2024, 1, 31, 10}, [](const DateTime& d) { return d.AddDays(30); }, {2024, 3, 1, 10}},
        {{2024, 12, 31, 23, 59, 59}, [](const DateTime& d) { return d.AddSeconds(1); }, {2025, 1, 1}},
        {{2024, 3, 1, 0, 30}, [](const DateTime& d) { return d.AddHours(-1); }, {2024, 2, 29, 23, 30}},
        {{2024, 1, 1}, [](const DateTime& d) { return d.AddMinutes(-1); }, {2023, 12, 31, 23, 59}},
        {{2024, 1, 1}, [](const DateTime& d) { return d.AddMinutes(60 * 24 * 366); }, {2025, 1, 1}},
        {{2024, 5, 5, 5, 5, 5, 999},
         [](const DateTime& d) { return d.AddMilliseconds(1); },
         {2024, 5, 5, 5, 5, 6}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.add(c.start).ToString(), c.expected.ToString()) << "from " << c.start.ToString();
        // ToString leaves out the milliseconds, so only this comparison would notice some left
        // over, as when 05:05:05.999 plus 1 ms must give exactly 05:05:06.
        EXPECT_EQ(c.add(c.start), c.expected);
    }
}

TEST(DateTime, ResultsOutsideTheRangeThrowInsteadOfWrapping) {
    const DateTime last(9999, 12, 31, 23, 59, 59, 999);
    EXPECT_THROW(last.AddMilliseconds(1), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    // So many days do not fit in 64 bits once turned into milliseconds, so the limit has to be
    // caught before a signed multiplication overflows. The hours in the next check are the same
    // case on the negative side.
    EXPECT_THROW(DateTime().AddDays(std::numeric_limits<int64_t>::max()), std::out_of_range);
    EXPECT_THROW(last.AddHours(std::numeric_limits<int64_t>::min()), std::out_of_range);
    EXPECT_THROW(DateTime::FromDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromDays(3652059), std::out_of_range);
    // The time of day runs from 0 to MS_PER_DAY - 1; a full day is refused, not carried into day
    // 1.
    EXPECT_THROW(DateTime::FromDays(0, DateTime::MS_PER_DAY), std::out_of_range);
}

TEST(DateTime, ConstructionRejectsFieldsOutOfRangeAndNamesThem) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        const char* field;
    };
    // Each row breaks a single field, so the message can name only that one. The day is judged
    // against its month and year: 29 February fails in 2023.
    const Case cases[] = {
        {0, 1, 1, 0, 0, 0, 0, "year"},
        {10000, 1, 1, 0, 0, 0, 0, "year"},
        {2024, 13, 1, 0, 0, 0, 0, "month"},
        {2023, 2, 29, 0, 0, 0, 0, "day"},
        {2024, 4, 31, 0, 0, 0, 0, "day"},
        {2024, 1, 1, 24, 0, 0, 0, "hour"},
        {2024, 1, 1, 0, 60, 0, 0, "minute"},
        {2024, 1, 1, 0, 0, -1, 0, "second"},
        {2024, 1, 1, 0, 0, 0, 1000, "millisecond"},
    };
    for (const auto& c : cases) {
        try {
            DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
            ADD_FAILURE() << "accepted a bad " << c.field;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST(DateTime, DateIsMidnightAndComparisonFollowsTime) {
    DateTime evening(2024, 6, 15, 23, 59, 59, 999);
    EXPECT_EQ(evening.Date(), DateTime(2024, 6, 15));
    EXPECT_LT(evening.Date(), evening);
    EXPECT_LT(evening, evening.AddMilliseconds(1));
    // One millisecond after 23:59:59.999 is already the next day.
    EXPECT_NE(evening.AddMilliseconds(1).DaysSinceEpoch(), evening.DaysSinceEpoch());
}

TEST(DateTime, ToStringAndParseRoundTrip) {
    for (const char* text :
         {"0001-01-01 00:00:00", "2024-02-29 23:59:59", "1999-12-31 08:05:09", "9999-12-31 23:59:59"}) {
        auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->ToString(), text);
    }
    // The text form drops the 890 ms, so only whole seconds survive a trip through ToString and
    // Parse.
    EXPECT_EQ(DateTime(2024, 3, 4, 5, 6, 7, 890).ToString(), "2024-03-04 05:06:07");
}

TEST(DateTime, ParseRejectsAnythingButTheExactForm) {
    // Covers wrong shapes, such as a missing digit, stray spaces or a sign that a general number
    // reader would accept, and well-formed text that names no real moment, such as 30 February or
    // second 60.
    for (const char* text :
         {"", "2024-01-01", "2024-01-01T00:00:00", "2024-1-01 00:00:00", " 2024-01-01 00:00:00",
          "2024-01-01 00:00:00 ", "2024-01-01 00:00:00.000", "+024-01-01 00:00:00", "2024-01-01 0a:00:00",
          "2024/01/01 00:00:00", "0000-01-01 00:00:00", "2023-02-29 00:00:00", "2024-02-30 00:00:00",
          "2024-13-01 00:00:00", "2024-00-10 00:00:00", "2024-01-00 00:00:00", "2024-01-01 24:00:00",
          "2024-01-01 00:60:00", "2024-01-01 00:00:60"}) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTime, ManualWallClockMovesOnlyWhenTold) {
    engine::ManualWallClock clock(DateTime(2024, 12, 31, 23, 59, 30));
    EXPECT_EQ(clock.Now(), clock.Now());
    clock.AdvanceSeconds(30);
    EXPECT_EQ(clock.Now(), DateTime(2025, 1, 1));
    // Advance counts in milliseconds, unlike AdvanceSeconds, and may go backwards: one step back
    // from midnight lands in the old year.
    clock.Advance(-1);
    EXPECT_EQ(clock.Now(), DateTime(2024, 12, 31, 23, 59, 59, 999));
    clock.SetUtcOffsetMinutes(120);
    // Now is local time, so UTC is found by subtracting the offset: 23:59 at +120 minutes is
    // 21:59.
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 12, 31, 21, 59, 59, 999));
}

}  // namespace
