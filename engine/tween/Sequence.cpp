/*
 * Plays tweens and callbacks on one timeline. While it is being built, the add methods place items
 * and stretch _duration, and AddTween takes each tween over from the manager. Startup then sorts
 * the items, after which ApplyAt turns a loop position into a timeline position and DriveTo moves
 * from _local to it in either direction, firing the callbacks in between and driving the tweens
 * through DriveItem. Callbacks can end the sequence, so Dead is tested after each step that may
 * run one.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
void Refuse(std::string_view what, std::string_view why) {
    Debug::LogError("Sequence." + std::string(what) + ": " + std::string(why));
}
}  // namespace

Sequence::Sequence() {
    // A linear timeline lets the tweens keep their own timing; another ease would bend time for
    // all of them.
    _ease = EEase::Linear;
}

Sequence::~Sequence() = default;

// Items are sorted once, at Startup, and DriveTo holds an item count and references while
// callbacks run, so the list must not change after the start.
bool Sequence::CanAdd(std::string_view what) const {
    if (!IsActive()) {
        Refuse(what, "the sequence is no longer alive");
        return false;
    }
    if (IsNested()) {
        Refuse(what, "the sequence is inside another sequence; build it before adding it");
        return false;
    }
    if (HasStarted()) {
        Refuse(what, "the sequence has already started playing; build it in the frame it is made");
        return false;
    }
    return true;
}

bool Sequence::CheckTime(std::string_view what, float seconds) const {
    // NaN fails the comparison, so it is refused along with negative and infinite times.
    if (seconds >= 0 && std::isfinite(seconds)) return true;
    Refuse(what, "the time " + std::to_string(seconds) + " is not a time");
    return false;
}

bool Sequence::AddTween(std::string_view what, double at, Tween& tween) {
    if (!CanAdd(what)) return false;
    if (&tween == this) {
        Refuse(what, "a sequence cannot hold itself");
        return false;
    }
    if (!tween.IsActive()) {
        Refuse(what, "the tween is no longer alive");
        return false;
    }
    if (tween.IsNested()) {
        Refuse(what, "the tween is already inside a sequence");
        return false;
    }
    if (tween.HasStarted()) {
        Refuse(what, "the tween has already started playing");
        return false;
    }
    // Ownership moves here, so the checks come before it: a tween refused earlier stays with its
    // manager.
    std::unique_ptr<Tween> owned = TweenManager::Detach(tween);
    if (!owned) {
        Refuse(what, "the tween is not run by the tween manager");
        return false;
    }
    // Must come before FullLength is read, since an endless length would push everything appended
    // later out of reach.
    if (owned->Loops() < 0) {
        Refuse(what, "a tween that loops forever would never let the sequence go on; it plays one loop");
        owned->SetLoops(1, owned->LoopType());
    }
    owned->SetParent(this);
    double length = owned->FullLength();
    _items.push_back(Item{at, std::move(owned), {}});
    _lastInsert = at;
    _duration = std::max(_duration, at + length);
    return true;
}

bool Sequence::Append(Tween& tween) {
    return AddTween("Append", _duration, tween);
}

bool Sequence::Join(Tween& tween) {
    return AddTween("Join", _lastInsert, tween);
}

bool Sequence::Insert(float at, Tween& tween) {
    return CheckTime("Insert", at) && AddTween("Insert", at, tween);
}

bool Sequence::AppendInterval(float seconds) {
    if (!CanAdd("AppendInterval") || !CheckTime("AppendInterval", seconds)) return false;
    // A following Join starts where the pause begins, not where it ends.
    _lastInsert = _duration;
    _duration += seconds;
    return true;
}

bool Sequence::PrependInterval(float seconds) {
    if (!CanAdd("PrependInterval") || !CheckTime("PrependInterval", seconds)) return false;
    // With items at 0 and 1 and a duration of 2, prepending 0.5 gives 0.5, 1.5 and 2.5.
    for (Item& item : _items) item.start += seconds;
    _duration += seconds;
    _lastInsert = 0;
    return true;
}

bool Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(static_cast<float>(_duration), std::move(callback));
}

bool Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (!CanAdd("InsertCallback") || !CheckTime("InsertCallback", at)) return false;
    if (!callback) {
        Refuse("InsertCallback", "the callback is empty");
        return false;
    }
    // A null tween is what marks an item as a callback in the loops below.
    _items.push_back(Item{at, nullptr, std::move(callback)});
    _lastInsert = at;
    _duration = std::max(_duration, static_cast<double>(at));
    return true;
}

void Sequence::Startup() {
    // The sort must be stable: items with equal times keep the order they were added in, which
    // decides whether a tween moves before or after a callback at the same moment.
    std::stable_sort(_items.begin(), _items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void Sequence::ApplyAt(int loop, double position) {
    // A timeline of no length counts as finished. On odd yoyo loops the ratio is mirrored: with a
    // duration of 4, position 1 becomes 3. An ease that overshoots can ask for a time beyond
    // either end, which DriveItem clamps for each tween.
    double ratio = _duration > 0 ? position / _duration : 1.0;
    if (_loopType == ELoopType::Yoyo && loop % 2 == 1) ratio = 1 - ratio;
    if (_ease != EEase::Linear) ratio = Ease::Evaluate(_ease, static_cast<float>(ratio));
    DriveTo(ratio * _duration);
}

void Sequence::EnterLoop(int /*loop*/, bool forward) {
    if (_loopType == ELoopType::Yoyo) return;  // the timeline simply turns round
    if (forward) {
        OnRewind();
    } else {
        // Played backwards into the previous pass, which ended at the end of the timeline. The
        // tweens catch up from where they are when they are next driven.
        _local = _duration;
        _fresh = false;
    }
}

void Sequence::OnRewind() {
    // Goes from last to first so that, where several tweens animate the same value, the earliest
    // one is rewound last and its start value stays.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->tween) it->tween->Rewind();
    _local = 0;
    _fresh = true;
}

void Sequence::OnDiscard() {
    for (Item& item : _items)
        if (item.tween) item.tween->Discard();
}

void Sequence::DriveTo(double time) {
    // After a rewind, -1 stands for a position before the start, so that a callback at 0 is still
    // due.
    double previous = _fresh ? -1.0 : _local;
    _fresh = false;
    // Callbacks fire in timeline order. Before each, the tweens ahead of it in the timeline are
    // brought to its moment; those that start with it but were added after it wait until it ran.
    const size_t count = _items.size();
    if (time >= previous) {
        for (size_t i = 0; i < count; ++i) {
            Item& item = _items[i];
            // Forwards, the span excludes the old position and includes the new one, so a callback
            // at 1 fires when moving from 0.9 to 1 and not again from 1 to 1.1. Backwards the rule
            // is the same with the direction reversed.
            if (item.tween || item.start <= previous || item.start > time) continue;
            DriveTweens(item.start, true, 0, i);
            if (Dead()) return;
            // Set before the callback runs, so a drive begun inside it counts from this moment and
            // does not fire it again.
            _local = item.start;
            Fire(item.callback);
            if (Dead()) return;
        }
        DriveTweens(time, true, 0, count);
    } else {
        for (size_t i = count; i-- > 0;) {
            Item& item = _items[i];
            if (item.tween || item.start >= previous || item.start < time) continue;
            // The mirror of the forward case: tweens later in the list are taken back to this
            // moment first.
            DriveTweens(item.start, false, i + 1, count);
            if (Dead()) return;
            _local = item.start;
            Fire(item.callback);
            if (Dead()) return;
        }
        DriveTweens(time, false, 0, count);
    }
    if (Dead()) return;
    _local = time;
}

void Sequence::DriveTweens(double time, bool forward, size_t begin, size_t end) {
    // Later items win where two animate the same value, so forwards they go last, backwards first.
    for (size_t n = begin; n < end; ++n) {
        // Backwards the range is walked from its end: for begin 1 and end 4 the order is 3, 2, 1.
        Item& item = _items[forward ? n : end - 1 - (n - begin)];
        if (!item.tween) continue;
        DriveItem(item, time);
        if (Dead()) return;
    }
}

// Turns timeline time into the tween's own time. For a tween at 1 with length 2, time 2.5 gives
// 1.5 and time 5 gives 2; time 0.5 leaves it alone if it never started and otherwise returns it to
// 0.
void Sequence::DriveItem(Item& item, double time) {
    Tween& tween = *item.tween;
    double local = time - item.start;
    if (local < 0) {
        if (!tween.HasStarted()) return;  // not reached yet
        local = 0;
    }
    local = std::min(local, tween.FullLength());
    // Skips a tween that already stands there. One that has not started is still driven, so a
    // tween of zero length gets applied once.
    if (tween.HasStarted() && local == tween.Elapsed()) return;
    tween.GotoElapsed(local);
}

}  // namespace engine
