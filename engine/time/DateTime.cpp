/*
 * Holds a moment as one count of milliseconds since 0001-01-01 and works out calendar fields on
 * demand. Fields pass through DaysFromCivil on the way in and CivilFromDays on the way out; the
 * two are inverses and share the March-based year and the 306-day offset, so they must change
 * together. Input is checked before a value is built: fields by RequireInRange, sums by
 * CheckedTotal, text by Parse. The accessors therefore rely on a total between 0 and MAX_TOTAL_MS.
 */
#include "engine/time/DateTime.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// Days from 0001-01-01 to 10000-01-01: the first day past the range.
constexpr int64_t DAYS_IN_RANGE = 3652059;
constexpr int64_t MAX_TOTAL_MS = DAYS_IN_RANGE * DateTime::MS_PER_DAY - 1;

struct CivilDate {
    int year;
    int month;
    int day;
};

// Counting from March makes the leap day the last of the year, so the day of the year is a closed
// formula; eras of 400 years repeat exactly.
int64_t DaysFromCivil(int year, int month, int day) {
    int64_t y = year - (month <= 2 ? 1 : 0);
    int64_t era = y / 400;  // y >= 0 for years from 1 on
    int64_t yearOfEra = y - era * 400;
    // Months are renumbered from March = 0 to February = 11, and (153 * m + 2) / 5 is the number
    // of days before month m: April is 1 and gives 31, May is 2 and gives 61.
    int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 306;  // 0000-03-01 is day -306
}

CivilDate CivilFromDays(int64_t days) {
    int64_t z = days + 306;
    int64_t era = z / 146097;
    int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 cannot spill into the next
    // year. The era's last day, 146096, gives (146096 - 100 + 4 - 1) / 365 = 399, where a plain
    // division would give 400.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February were counted with the March-based year before, so they get that year
    // back here.
    int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

void RequireInRange(const char* field, int value, int low, int high) {
    if (value < low || value > high) {
        throw std::invalid_argument("DateTime: " + std::string(field) + " " + std::to_string(value) +
                                    " is outside " + std::to_string(low) + ".." + std::to_string(high));
    }
}

int64_t CheckedTotal(int64_t totalMs) {
    if (totalMs < 0 || totalMs > MAX_TOTAL_MS) {
        throw std::out_of_range("DateTime: result is outside years 1..9999");
    }
    return totalMs;
}

// Both steps are tested for overflow before the range check, because a wrapped product could land
// inside the valid range and pass CheckedTotal. A negative count moves back in time.
int64_t AddScaled(int64_t base, int64_t count, int64_t unitMs) {
    int64_t delta = 0;
    int64_t result = 0;
    if (__builtin_mul_overflow(count, unitMs, &delta) || __builtin_add_overflow(base, delta, &result)) {
        throw std::out_of_range("DateTime: result is outside years 1..9999");
    }
    return CheckedTotal(result);
}

// The caller must make sure that at + count lies within text. Signs and spaces are refused, so a
// value read is never negative; out is left alone on failure.
bool ReadDigits(std::string_view text, size_t at, size_t count, int& out) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    RequireInRange("year", year, MIN_YEAR, MAX_YEAR);
    RequireInRange("month", month, 1, 12);
    // Needs the month check above to come first: DaysInMonth gives 0 for a bad month, and the
    // error would then blame the day.
    RequireInRange("day", day, 1, DaysInMonth(year, month));
    RequireInRange("hour", hour, 0, 23);
    RequireInRange("minute", minute, 0, 59);
    RequireInRange("second", second, 0, 59);
    RequireInRange("millisecond", millisecond, 0, 999);
    _totalMs = DaysFromCivil(year, month, day) * MS_PER_DAY + hour * MS_PER_HOUR + minute * MS_PER_MINUTE +
               second * MS_PER_SECOND + millisecond;
}

DateTime DateTime::FromDays(int64_t daysSinceEpoch, int64_t millisecondOfDay) {
    // Testing the day before multiplying keeps the product from overflowing. The last day accepted
    // is 3652058, which is 9999-12-31.
    if (daysSinceEpoch < 0 || daysSinceEpoch >= DAYS_IN_RANGE) {
        throw std::out_of_range("DateTime: day " + std::to_string(daysSinceEpoch) +
                                " is outside years 1..9999");
    }
    if (millisecondOfDay < 0 || millisecondOfDay >= MS_PER_DAY) {
        throw std::out_of_range("DateTime: time of day " + std::to_string(millisecondOfDay) +
                                " ms is outside one day");
    }
    return DateTime(daysSinceEpoch * MS_PER_DAY + millisecondOfDay);
}

DateTime DateTime::FromTotalMilliseconds(int64_t totalMilliseconds) {
    return DateTime(CheckedTotal(totalMilliseconds));
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

int DateTime::Year() const {
    return CivilFromDays(DaysSinceEpoch()).year;
}
int DateTime::Month() const {
    return CivilFromDays(DaysSinceEpoch()).month;
}
int DateTime::Day() const {
    return CivilFromDays(DaysSinceEpoch()).day;
}

EDayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<EDayOfWeek>((DaysSinceEpoch() + 1) % 7);
}

DateTime DateTime::AddDays(int64_t days) const {
    return DateTime(AddScaled(_totalMs, days, MS_PER_DAY));
}
DateTime DateTime::AddHours(int64_t hours) const {
    return DateTime(AddScaled(_totalMs, hours, MS_PER_HOUR));
}
DateTime DateTime::AddMinutes(int64_t minutes) const {
    return DateTime(AddScaled(_totalMs, minutes, MS_PER_MINUTE));
}
DateTime DateTime::AddSeconds(int64_t seconds) const {
    return DateTime(AddScaled(_totalMs, seconds, MS_PER_SECOND));
}
DateTime DateTime::AddMilliseconds(int64_t milliseconds) const {
    return DateTime(AddScaled(_totalMs, milliseconds, 1));
}

// Milliseconds are dropped, so parsing the text back gives the start of that second.
std::string DateTime::ToString() const {
    CivilDate date = CivilFromDays(DaysSinceEpoch());
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day,
                  Hour(), Minute(), Second());
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length is tested first, which makes the fixed positions here and in the ReadDigits calls
    // valid.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
        !ReadDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // Repeats the constructor's checks because the constructor would throw where Parse must answer
    // nullopt. Four digits cannot exceed 9999 and no field can be negative, so those bounds are
    // not tested.
    if (year < MIN_YEAR || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

}  // namespace engine
