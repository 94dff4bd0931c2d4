/*
 * Plays one animation at a time, with a queue of followers and a fade from the animation that was
 * replaced. Changes to the track only record notices; Drain then delivers them in order, so a
 * listener may call back in. Update moves the clocks and hands over between entries, and Apply
 * turns the resulting state into a pose without changing it. Entries are owned by _entries and
 * reused: raw pointers to them move through _queue, _current, _ending and _free.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/Skeleton.h"
#include "engine/core/FlagScope.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // Enough for a busy frame, so playback does not allocate once the first entries exist.
    _notices.reserve(32);
    _queue.reserve(8);
    _ending.reserve(8);
    _free.reserve(8);
}

// Entries still playing or queued get no End notice here; ClearTrack gives them one.
AnimationState::~AnimationState() = default;

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // The new data first: a listener that answers the end of the old animation plays from it.
    _data = std::move(data);
    ClearTrack();
}

const std::string& AnimationState::CurrentAnimationName() const {
    static const std::string none;
    return _current ? _current->AnimationName() : none;
}

// Throws instead of returning null. Both callers ask before they touch anything, so an unknown
// name leaves the track and queue as they were.
const SkeletonData::Animation& AnimationState::Require(std::string_view name) const {
    if (!_data)
        throw std::invalid_argument("no skeleton data to play animation \"" + std::string(name) + "\" from");
    const SkeletonData::Animation* a = _data->FindAnimation(name);
    if (!a) {
        std::string known;
        for (const auto& each : _data->animations) known += (known.empty() ? "" : ", ") + each.name;
        throw std::invalid_argument("skeleton " + _data->source + " has no animation \"" + std::string(name) +
                                    "\" (it has: " + known + ")");
    }
    return *a;
}

TrackEntry& AnimationState::NewEntry(const SkeletonData::Animation& animation, bool loop) {
    TrackEntry* e;
    if (_free.empty()) {
        _entries.push_back(std::make_unique<TrackEntry>());
        e = _entries.back().get();
    } else {
        e = _free.back();
        _free.pop_back();
    }
    e->Reset();
    // Keeps the data that _animation points into alive after SetData swaps _data.
    e->_data = _data;
    e->_animation = &animation;
    // A reused entry has the same address as before, so the serial tells this use from an earlier
    // one.
    e->_serial = _nextSerial++;
    e->loop = loop;
    e->mixDuration = defaultMix;
    return *e;
}

TrackEntry& AnimationState::SetAnimation(std::string_view name, bool loop) {
    const SkeletonData::Animation& animation = Require(name);
    TrackEntry& entry = NewEntry(animation, loop);
    // The queue goes first, so its End notices precede those of the change itself. Outside a
    // listener, Start is delivered before this returns, too early for a listener put on the
    // returned entry.
    ClearQueue();
    MakeCurrent(entry);
    Drain();
    return entry;
}

TrackEntry& AnimationState::AddAnimation(std::string_view name, bool loop, float delay) {
    const SkeletonData::Animation& animation = Require(name);
    TrackEntry& entry = NewEntry(animation, loop);
    TrackEntry* previous = _queue.empty() ? _current : _queue.back();
    if (!previous) {
        // With nothing to follow, the entry is current and notified at once; the delay only holds
        // its clock at 0.
        entry._waitLeft = std::max(0.0f, delay);
        MakeCurrent(entry);
        Drain();
        return entry;
    }
    // Measured on the previous entry's own clock, which starts at 0 when it takes over.
    double now = previous == _current ? previous->_trackTime : 0;
    double d = previous->Duration();
    double end;
    // With a duration of 2 and now at 3, a loop ends its current round at 4, while a single play
    // is already over and ends at 3.
    if (d <= 0)
        end = now;
    else if (previous->loop)
        end = d * (std::floor(now / d) + 1);
    else
        end = std::max(d, now);
    // A negative delay overlaps the previous entry, but cannot put the takeover before now.
    entry._startAt = std::max(end + delay, now);
    _queue.push_back(&entry);
    return entry;
}

void AnimationState::ClearTrack() {
    ClearQueue();
    if (_current) EndEntry(*_current);
    // The track is emptied before Drain, so an End listener that starts an animation finds nothing
    // to replace or mix from.
    _current = nullptr;
    _mixing = false;
    _mixFrom = {};
    Drain();
}

void AnimationState::ClearQueue() {
    // Queued entries that never started get their End notice too.
    for (TrackEntry* e : _queue) EndEntry(*e);
    _queue.clear();
}

void AnimationState::MakeCurrent(TrackEntry& entry) {
    if (_current) {
        // The mix is decided by the new entry's mixDuration as it stands while playing, so a caller
        // can still set it on the entry that SetAnimation returned.
        _mixFrom = {_current->_data, _current->_animation, _current->loop, _current->_trackTime,
                    _current->timeScale};
        // A change during a fade starts a new one from the current animation alone; the older
        // source is dropped.
        _mixing = true;
        _mixTime = 0;
        EndEntry(*_current);
    } else {
        _mixing = false;
    }
    _current = &entry;
    entry._started = true;
    entry._trackTime = 0;
    // Below 0, so that events at time 0 count as crossed in the first step.
    entry._lastTime = -1;
    Notify(ENotice::Start, entry);
}

void AnimationState::EndEntry(TrackEntry& entry) {
    if (entry._ended) return;
    entry._ended = true;
    Notify(ENotice::End, entry);
    // Not free yet: pending notices still point to the entry until Drain is done.
    _ending.push_back(&entry);
}

void AnimationState::Notify(ENotice kind, TrackEntry& entry, const std::string* eventName) {
    _notices.push_back({kind, &entry, eventName});
}

// Records what lies after _lastTime up to and including until, so a moment on a frame boundary is
// reported once.
void AnimationState::QueueTimeline(TrackEntry& entry, double until) {
    double from = entry._lastTime;
    if (until < from || (until == from && from >= 0)) return;
    entry._lastTime = until;
    const SkeletonData::Animation& a = *entry._animation;
    double d = a.duration;
    // A loop of no length would wrap forever: it plays once, like a single play.
    if (d <= 0) {
        if (from >= 0) return;
        for (const auto& ev : a.events) Notify(ENotice::AnimationEvent, entry, &ev.name);
        Notify(ENotice::Complete, entry);
        return;
    }
    auto crossed = [&](double t) { return t > from && t <= until; };
    // The -1 of an unplayed entry would floor to a negative loop.
    int64_t firstLoop = entry.loop && from > 0 ? static_cast<int64_t>(std::floor(from / d)) : 0;
    int64_t lastLoop = entry.loop ? static_cast<int64_t>(std::floor(until / d)) : 0;
    // With a duration of 1, a looped step from 0.9 to 2.1 visits rounds 0 to 2: Complete at 1, an
    // event of time 0.5 at 1.5, Complete at 2.
    for (int64_t k = firstLoop; k <= lastLoop; ++k) {
        double base = static_cast<double>(k) * d;
        for (const auto& ev : a.events)
            if (crossed(base + ev.time)) Notify(ENotice::AnimationEvent, entry, &ev.name);
        if (crossed(base + d)) Notify(ENotice::Complete, entry);
    }
}

void AnimationState::Update(float delta) {
    if (_updating) return;  // a listener stepping the same state again would replay the frame
    FlagScope updating(_updating);

    double scaled = std::max(0.0, static_cast<double>(delta) * std::max(0.0f, timeScale));
    if (_mixing) {
        // The replaced animation keeps moving at its own speed while it fades, but raises no more
        // events.
        _mixFrom.time += scaled * _mixFrom.timeScale;
        _mixTime += scaled * (_current ? _current->timeScale : 1.0f);
        if (!_current || _mixTime >= _current->mixDuration) _mixing = false;
    }

    double remaining = scaled;
    // Each pass ends the frame or hands over to the next entry, so several short ones can go by in
    // one frame.
    while (_current) {
        TrackEntry& entry = *_current;
        uint64_t serial = entry._serial;
        if (entry._waitLeft > 0) {
            if (remaining < entry._waitLeft) {
                entry._waitLeft -= remaining;
                break;
            }
            remaining -= entry._waitLeft;
            entry._waitLeft = 0;
        }
        double rate = std::max(0.0f, entry.timeScale);
        double to = entry._trackTime + remaining * rate;
        TrackEntry* next = _queue.empty() ? nullptr : _queue.front();
        if (!next || next->_startAt > to) {
            QueueTimeline(entry, to);
            entry._trackTime = to;
            Drain();
            break;
        }
        // The next entry takes over inside this frame: play up to that moment, then hand it the rest.
        double at = std::max(next->_startAt, entry._trackTime);
        QueueTimeline(entry, at);
        entry._trackTime = at;
        Drain();
        // Listeners may have replaced the entry or changed the queue, which makes next and the
        // leftover time stale.
        if (!IsCurrent(entry, serial) || _queue.empty() || _queue.front() != next) break;
        // Back from the entry's clock to the state's: 0.2 left over at rate 2 is 0.1 for the next
        // entry.
        remaining = rate > 0 ? (to - at) / rate : 0;
        _queue.erase(_queue.begin());
        uint64_t nextSerial = next->_serial;
        MakeCurrent(*next);
        Drain();
        if (!IsCurrent(*next, nextSerial)) break;
    }
}

void AnimationState::Drain() {
    if (_draining) return;  // the outer drain reaches what listeners add
    struct Guard {
        AnimationState& self;
        ~Guard() {
            // Runs even when a listener throws. Notices go before the entries they point to are
            // recycled.
            self._notices.clear();
            self.RecycleEnded();
            self._draining = false;
        }
    } guard{*this};
    _draining = true;
    // The size is read again each time, so notices added by listeners go out in this same drain.
    for (size_t i = 0; i < _notices.size(); ++i) {
        Notice n = _notices[i];  // listeners may add notices, moving the vector
        TrackEntry& e = *n.entry;
        switch (n.kind) {
            case ENotice::Start:
                if (e._ended) break;
                e.onStart(e);
                onStart(e);
                break;
            case ENotice::AnimationEvent:
                if (e._ended) break;  // replaced by a listener earlier in this frame
                onEvent(*n.eventName);
                break;
            case ENotice::Complete:
                if (e._ended) break;
                e.onComplete(e);
                onComplete(e);
                break;
            case ENotice::End:
                // Delivered without the _ended check, as the entry has ended by now.
                e.onEnd(e);
                onEnd(e);
                break;
        }
    }
}

void AnimationState::RecycleEnded() {
    for (TrackEntry* e : _ending) {
        e->ReleaseListeners();
        _free.push_back(e);
    }
    _ending.clear();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    const SkeletonData::Animation* from = nullptr;
    float fromTime = 0;
    const SkeletonData::Animation* current = nullptr;
    float time = 0;
    float alpha = 1;
    if (_current) {
        // A mixDuration of 0 skips the fade and the division; at 0.05 of 0.2, alpha is 0.25.
        if (_mixing && _mixFrom.animation && _current->mixDuration > 0) {
            alpha = static_cast<float>(std::min(1.0, _mixTime / _current->mixDuration));
            fromTime = TrackEntry::WrapTime(_mixFrom.animation->duration, _mixFrom.loop, _mixFrom.time);
            from = _mixFrom.animation;
        }
        current = &_current->Animation();
        time = _current->AnimationTime();
    }
    skeleton.SetPose(from, fromTime, current, time, alpha);
}

}  // namespace engine
