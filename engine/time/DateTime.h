#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class EDayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A civil date and time on the proleptic Gregorian calendar, years 1 to 9999, to the millisecond.
// It carries no time zone: the wall clock hands out local time, the epoch helpers universal time.
class DateTime {
public:
    static constexpr int MIN_YEAR = 1;
    static constexpr int MAX_YEAR = 9999;
    static constexpr int64_t MS_PER_SECOND = 1000;
    static constexpr int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
    static constexpr int64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;
    static constexpr int64_t MS_PER_DAY = 24 * MS_PER_HOUR;

    // 0001-01-01 00:00:00.000
    constexpr DateTime() = default;
    // Throws std::invalid_argument naming the first field that is out of range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    // Whole days since 0001-01-01 plus the time of day; throws std::out_of_range outside years 1..9999.
    static DateTime FromDays(int64_t daysSinceEpoch, int64_t millisecondOfDay = 0);
    static DateTime FromTotalMilliseconds(int64_t totalMilliseconds);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(MillisecondOfDay() / MS_PER_HOUR); }
    int Minute() const { return static_cast<int>(MillisecondOfDay() / MS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(MillisecondOfDay() / MS_PER_SECOND % 60); }
    int Millisecond() const { return static_cast<int>(MillisecondOfDay() % MS_PER_SECOND); }
    EDayOfWeek DayOfWeek() const;

    // The day number that daily features compare: 0001-01-01 is day 0.
    int64_t DaysSinceEpoch() const { return _totalMs / MS_PER_DAY; }
    int64_t MillisecondOfDay() const { return _totalMs % MS_PER_DAY; }
    int64_t TotalMilliseconds() const { return _totalMs; }

    // Midnight of the same day.
    DateTime Date() const { return DateTime(_totalMs - MillisecondOfDay()); }

    // Each throws std::out_of_range when the result leaves years 1..9999.
    DateTime AddDays(int64_t days) const;
    DateTime AddHours(int64_t hours) const;
    DateTime AddMinutes(int64_t minutes) const;
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddMilliseconds(int64_t milliseconds) const;

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
    // Accepts exactly the form ToString writes, with every field in range; anything else gives nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t totalMs) : _totalMs(totalMs) {}

    int64_t _totalMs = 0;  // since 0001-01-01 00:00:00.000
};

}  // namespace engine
