/*
 * Reads a wall clock as a date, a span or a day number, and converts between DateTime and seconds
 * from 1970. The overloads without a clock pass the engine's own to those that take one, so both
 * run the same arithmetic. The span and the day number both go through GetCurrentTime, the one
 * place that picks local or universal time.
 */
#include "framework/Helper/TimeUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace Oxbrace {

namespace {
constexpr int64_t UNIX_EPOCH_MS = TimeUtils::UNIX_EPOCH_DAYS * engine::DateTime::MS_PER_DAY;
}  // namespace

engine::DateTime TimeUtils::GetCurrentTime(bool utc) {
    return GetCurrentTime(engine::Time::WallClock(), utc);
}

std::chrono::milliseconds TimeUtils::GetCurrentTimeSpan(bool utc) {
    return GetCurrentTimeSpan(engine::Time::WallClock(), utc);
}

int64_t TimeUtils::GetDayNumber() {
    return GetDayNumber(engine::Time::WallClock());
}

engine::DateTime TimeUtils::GetCurrentTime(const engine::IWallClock& clock, bool utc) {
    return utc ? clock.UtcNow() : clock.Now();
}

std::chrono::milliseconds TimeUtils::GetCurrentTimeSpan(const engine::IWallClock& clock, bool utc) {
    return std::chrono::milliseconds(GetCurrentTime(clock, utc).TotalMilliseconds());
}

int64_t TimeUtils::GetDayNumber(const engine::IWallClock& clock) {
    return GetCurrentTime(clock, false).DaysSinceEpoch();
}

std::string TimeUtils::SecondsToTimeString(double seconds) {
    // Stays 0 for NaN and infinity, whose cast to an integer would be undefined.
    int64_t whole = 0;
    // Beyond 1e15 seconds a double no longer holds whole seconds anyway.
    if (std::isfinite(seconds) && seconds > 0) whole = static_cast<int64_t>(std::min(seconds, 1e15));
    // The modulo comes before the narrowing, so the value fits an int: 90061 seconds, a day and
    // 01:01:01, shows as 01:01:01.
    int hours = static_cast<int>(whole / 3600 % 24);
    int minutes = static_cast<int>(whole / 60 % 60);
    int secs = static_cast<int>(whole % 60);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, secs);
    return buffer;
}

engine::DateTime TimeUtils::FromEpochTime(int64_t seconds) {
    return engine::DateTime::FromDays(UNIX_EPOCH_DAYS).AddSeconds(seconds);
}

int64_t TimeUtils::ToEpochTime(const engine::DateTime& time) {
    return (time.TotalMilliseconds() - UNIX_EPOCH_MS) / engine::DateTime::MS_PER_SECOND;
}

}  // namespace Oxbrace
