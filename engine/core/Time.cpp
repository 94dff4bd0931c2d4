#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/RunStatics.h"
#include "engine/time/WallClock.h"

namespace engine {

namespace {
// Each run's clock starts at zero and at the normal speed: a run that ended in a battle left it
// scaled. The injected clocks stay; they are the platform's.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add(&Time::Reset);

const SystemClock& DefaultClock() {
    static const SystemClock clock;
    return clock;
}
}  // namespace

void Time::SetClock(const IClock* clock) {
    _clock = clock;
    // Readings of two clocks cannot be subtracted from each other, so the next frame starts over
    // with a delta of 0.
    _started = false;
}

const IClock& Time::Clock() {
    return _clock ? *_clock : DefaultClock();
}

void Time::SetWallClock(const IWallClock* clock) {
    _wallClock = clock;
}

const IWallClock& Time::WallClock() {
    static const SystemWallClock system;
    return _wallClock ? *_wallClock : system;
}

void Time::BeginFrame() {
    double now = Clock().NowSeconds();
    // The first frame has no earlier reading and counts 0; a clock that went backwards also counts
    // 0.
    double real = _started ? std::max(0.0, now - _lastClock) : 0.0;
    _started = true;
    _lastClock = now;
    // A stall of 2 s counts as 1/3 s; at a time scale of 0.5 the game clock then gains about 0.167
    // s.
    _unscaledDeltaTime = static_cast<float>(std::min(real, static_cast<double>(MAXIMUM_DELTA_TIME)));
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0;
    _time = _unscaledTime = 0;
    _timeScale = 1;
    _frameCount = 0;
    _started = false;
}

}  // namespace engine
