#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine {

class Skeleton;

// Plays a figure's animations on one track: the current entry, and entries queued to follow it.
//
// Update moves the track on and raises, in time order, every event whose time the playback crossed
// (several in one long frame, again on every loop), onComplete at the end of each loop or single
// play, and onStart / onEnd as entries take over from one another. Listeners may set, queue or clear
// animations from inside any notice: what they start takes effect at once, and an entry that stops
// being current raises none of its remaining events.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    // Clears the track (raising onEnd) and plays from the new data from now on.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }

    float timeScale = 1;   // on top of the frame's delta; negative counts as 0
    float defaultMix = 0;  // mixDuration given to new entries

    // Replaces the current animation at once and drops the queue. Throws std::invalid_argument when
    // the data has no such animation (or there is no data), naming both.
    TrackEntry& SetAnimation(std::string_view name, bool loop);
    // Plays after the last queued entry (or the current one) ends: a single play at its end, a loop
    // at the end of its next loop; delay is added to that moment. With nothing playing it starts
    // now, after `delay` seconds of its own.
    TrackEntry& AddAnimation(std::string_view name, bool loop, float delay = 0);
    // Stops everything; the figure goes back to its rest pose.
    void ClearTrack();

    TrackEntry* Current() const { return _current; }
    // Empty when nothing is playing.
    const std::string& CurrentAnimationName() const;
    int QueuedCount() const { return static_cast<int>(_queue.size()); }

    // Moves playback on by delta seconds (the caller passes scaled or unscaled frame time).
    void Update(float delta);
    // Poses the skeleton: rest pose, then the animation being mixed out, then the current one.
    void Apply(Skeleton& skeleton) const;

    Event<const std::string&> onEvent;  // an animation event's name
    Event<const TrackEntry&> onStart;
    Event<const TrackEntry&> onComplete;
    Event<const TrackEntry&> onEnd;

private:
    enum class ENotice { Start, AnimationEvent, Complete, End };
    struct Notice {
        ENotice kind;
        TrackEntry* entry;
        const std::string* eventName;
    };
    // What the current entry replaced, kept only to blend the pose while the mix lasts.
    struct MixSource {
        std::shared_ptr<const SkeletonData> data;
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        double time = 0;
        float timeScale = 1;
    };

    const SkeletonData::Animation& Require(std::string_view name) const;
    TrackEntry& NewEntry(const SkeletonData::Animation& animation, bool loop);
    void MakeCurrent(TrackEntry& entry);
    void EndEntry(TrackEntry& entry);
    void ClearQueue();
    // Queues the events and completions of the entry's playback from where it last was up to `until`.
    void QueueTimeline(TrackEntry& entry, double until);
    void Notify(ENotice kind, TrackEntry& entry, const std::string* eventName = nullptr);
    // Raises the queued notices in order; calls made by listeners add to the same queue.
    void Drain();
    void RecycleEnded();
    bool IsCurrent(const TrackEntry& entry, uint64_t serial) const {
        return _current == &entry && entry._serial == serial;
    }

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<TrackEntry>> _entries;  // every entry ever made, reused
    std::vector<TrackEntry*> _free;
    TrackEntry* _current = nullptr;
    std::vector<TrackEntry*> _queue;
    std::vector<Notice> _notices;
    std::vector<TrackEntry*> _ending;  // recycled once their onEnd has been raised
    MixSource _mixFrom;
    bool _mixing = false;
    double _mixTime = 0;
    uint64_t _nextSerial = 1;
    bool _draining = false;
    bool _updating = false;
};

}  // namespace engine
