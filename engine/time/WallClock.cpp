/*
 * Reads the system clock and turns it into a DateTime. Now and UtcNow share SystemNow and differ
 * only in the C library call that splits the seconds into fields.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

DateTime FromBrokenDown(const std::tm& parts, int millisecond) {
    // A leap second (tm_sec 60) is folded into the minute's last second.
    int second = parts.tm_sec > 59 ? 59 : parts.tm_sec;
    // std::tm counts years from 1900 and months from 0, so January 2024 arrives as 124 and 0.
    return DateTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                    second, millisecond);
}

template <class Convert>
DateTime SystemNow(Convert convert) {
    using namespace std::chrono;
    auto now = system_clock::now();
    // Rounding down rather than towards zero keeps the remainder within 0..999 ms even before
    // 1970. Both parts come from one reading, so they belong to the same second.
    auto wholeSeconds = floor<seconds>(now);
    std::time_t t = system_clock::to_time_t(time_point_cast<system_clock::duration>(wholeSeconds));
    int millisecond = static_cast<int>(duration_cast<milliseconds>(now - wholeSeconds).count());
    std::tm parts{};
    convert(&t, &parts);
    return FromBrokenDown(parts, millisecond);
}

}  // namespace

DateTime SystemWallClock::Now() const {
    return SystemNow([](const std::time_t* t, std::tm* out) { localtime_r(t, out); });
}

DateTime SystemWallClock::UtcNow() const {
    return SystemNow([](const std::time_t* t, std::tm* out) { gmtime_r(t, out); });
}

}  // namespace engine
