#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

// One animation set on or queued for the track. Owned and recycled by its AnimationState: a reference
// stays valid until the entry's onEnd has been raised, which every entry gets exactly once (when it is
// replaced, finished by the one queued after it, dropped from the queue or cleared).
class TrackEntry {
public:
    TrackEntry() = default;
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    bool loop = false;
    float timeScale = 1;  // on top of the state's and the frame's
    // Seconds over which the pose blends from the animation this one replaces; 0 switches at once.
    float mixDuration = 0;

    const SkeletonData::Animation& Animation() const { return *_animation; }
    const std::string& AnimationName() const { return _animation->name; }
    float Duration() const { return _animation->duration; }
    // Seconds played since the entry started, loops included.
    float TrackTime() const { return static_cast<float>(_trackTime); }
    // Where in the animation the track is: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    // A non-looping entry that has reached its end (and holds its last pose).
    bool IsComplete() const {
        return !loop && _started && _trackTime >= static_cast<double>(_animation->duration);
    }

    Event<const TrackEntry&> onStart;
    Event<const TrackEntry&> onComplete;  // at the end of every loop, or the one end of a single play
    Event<const TrackEntry&> onEnd;

private:
    friend class AnimationState;

    void Reset();
    // Once ended: the listeners go, the animation stays readable through a reference held too long.
    void ReleaseListeners();
    static float WrapTime(float duration, bool loop, double trackTime);

    std::shared_ptr<const SkeletonData> _data;  // keeps _animation alive while the entry is in use
    const SkeletonData::Animation* _animation = nullptr;
    uint64_t _serial = 0;
    // Track times are kept in double so that an idle loop left running for hours keeps its events exact.
    double _trackTime = 0;
    double _lastTime = -1;  // events after this and up to _trackTime have been raised; -1 before the first
    double _startAt = 0;    // queued: the previous entry's track time at which this one takes over
    double _waitLeft = 0;   // started with nothing before it: seconds to wait before playing
    bool _started = false;
    bool _ended = false;
};

}  // namespace engine
