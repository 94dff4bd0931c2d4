#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace engine {

// The local date and time, injectable so that day changes and evening reminders can be tested.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual DateTime Now() const = 0;
    // Universal time. A clock that knows no zone treats its local time as universal.
    virtual DateTime UtcNow() const { return Now(); }
};

class SystemWallClock final : public IWallClock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

// A clock that moves only when told to.
class ManualWallClock final : public IWallClock {
public:
    ManualWallClock() = default;
    explicit ManualWallClock(DateTime now) : _now(now) {}

    DateTime Now() const override { return _now; }
    // Universal time is local time minus the zone's offset.
    DateTime UtcNow() const override { return _now.AddMinutes(-_utcOffsetMinutes); }

    void Set(DateTime now) { _now = now; }
    void Advance(int64_t milliseconds) { _now = _now.AddMilliseconds(milliseconds); }
    void AdvanceSeconds(int64_t seconds) { _now = _now.AddSeconds(seconds); }
    void SetUtcOffsetMinutes(int minutes) { _utcOffsetMinutes = minutes; }

private:
    DateTime _now{2024, 1, 1, 12, 0, 0};
    int _utcOffsetMinutes = 0;
};

}  // namespace engine
