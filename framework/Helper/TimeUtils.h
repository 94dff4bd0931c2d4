#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

namespace Oxbrace {

// The current time and the day number that daily features compare.
class TimeUtils {
public:
    // 1970-01-01, counted from 0001-01-01.
    static constexpr int64_t UNIX_EPOCH_DAYS = 719162;

    // Universal time when `utc` is true, local otherwise. Without a clock, the engine's wall clock.
    static engine::DateTime GetCurrentTime(bool utc);
    static engine::DateTime GetCurrentTime(const engine::IWallClock& clock, bool utc);
    // The current time less 0001-01-01 00:00:00; its whole days are the day number.
    static std::chrono::milliseconds GetCurrentTimeSpan(bool utc);
    static std::chrono::milliseconds GetCurrentTimeSpan(const engine::IWallClock& clock, bool utc);
    // Whole days from 0001-01-01 to the local now; grows by one at local midnight.
    static int64_t GetDayNumber();
    static int64_t GetDayNumber(const engine::IWallClock& clock);

    // "HH:mm:ss" of the span, hours taken modulo 24 (whole days are dropped). A negative or non-finite
    // span shows as "00:00:00" rather than as a broken count-down.
    static std::string SecondsToTimeString(double seconds);

    // Universal time `seconds` after 1970-01-01; throws std::out_of_range outside years 1..9999.
    static engine::DateTime FromEpochTime(int64_t seconds);
    // Whole seconds (truncated toward zero) from 1970-01-01 00:00:00 to `time`, taken as universal.
    static int64_t ToEpochTime(const engine::DateTime& time);
};

}  // namespace Oxbrace
