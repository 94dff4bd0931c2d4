/*
 * Turns a track's running time into a time within its animation, and clears entries so that they
 * can be used again.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// With duration 2 and track time 5, a loop gives 1 and a single play gives 2. A loop at exactly 4
// gives 0, the first pose. The early return also keeps fmod from dividing by zero.
float TrackEntry::WrapTime(float duration, bool loop, double trackTime) {
    if (duration <= 0 || trackTime <= 0) return 0;
    double d = duration;
    if (!loop) return static_cast<float>(std::min(trackTime, d));
    return static_cast<float>(std::fmod(trackTime, d));
}

float TrackEntry::AnimationTime() const {
    return WrapTime(_animation->duration, loop, _trackTime);
}

void TrackEntry::ReleaseListeners() {
    onStart.Clear();
    onComplete.Clear();
    onEnd.Clear();
}

void TrackEntry::Reset() {
    loop = false;
    timeScale = 1;
    mixDuration = 0;
    onStart.Clear();
    onComplete.Clear();
    onEnd.Clear();
    _data.reset();
    _animation = nullptr;
    _trackTime = 0;
    _lastTime = -1;
    _startAt = 0;
    _waitLeft = 0;
    _started = false;
    _ended = false;
}

}  // namespace engine
