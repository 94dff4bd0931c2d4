/*
 * Keeps a tween's clock and its life. AdvanceBy adds a frame's seconds, and GotoElapsed turns the
 * elapsed time into a loop and a position, which the subclass applies through ApplyAt. Callbacks
 * may kill the tween midway, so Dead is checked again after each one that more work follows. Every
 * death goes through Discard, which also ends the life token that handles look at.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"

namespace engine {

Tween::Tween() : _ease(defaultEase) {}

Tween::~Tween() = default;

bool Tween::RefuseIfNested(std::string_view what) const {
    if (!IsNested()) return false;
    Debug::LogError("Tween." + std::string(what) + ": the tween is inside a sequence, which controls it");
    return true;
}

bool Tween::RefuseIfStarted(std::string_view what) const {
    if (IsNested()) {
        Debug::LogError("Tween." + std::string(what) +
                        ": the tween is already inside a sequence; set it up before adding it");
        return true;
    }
    if (_started) {
        Debug::LogError("Tween." + std::string(what) + ": the tween has already started");
        return true;
    }
    return false;
}

void Tween::SetDelay(float seconds) {
    if (RefuseIfStarted("SetDelay")) return;
    // Negated so that NaN, for which >= is false, is rejected too.
    if (!(seconds >= 0)) {
        Debug::LogError("Tween.SetDelay: the delay " + std::to_string(seconds) +
                        " is not a time; no delay is used");
        seconds = 0;
    }
    _delay = seconds;
}

void Tween::SetLoops(int count, ELoopType type) {
    if (RefuseIfStarted("SetLoops")) return;
    if (count < -1) {
        Debug::LogError("Tween.SetLoops: " + std::to_string(count) +
                        " loops; -1 (forever) or a count is expected, 1 is used");
        count = 1;
    }
    _loops = count == 0 ? 1 : count;
    _loopType = type;
}

void Tween::SetRelative(bool relative) {
    if (RefuseIfStarted("SetRelative")) return;
    _relative = relative;
}

void Tween::SetLink(GameObject& target) {
    _target = &target;
    _link = target.Life();
}

void Tween::SetLink(Component& target) {
    _target = &target.gameObject();
    _link = target.Life();
}

bool Tween::From(bool /*relative*/) {
    Debug::LogError("Tween.From: only a value tween can play from a value");
    return false;
}

bool Tween::IsLinkedTo(const GameObject& target) const {
    // The address alone could match a new object placed where the old one was, so the token must
    // be alive too.
    return _target == &target && _link && _link->alive;
}

double Tween::FullLength() const {
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _delay + LoopDuration() * _loops;
}

bool Tween::Dead() const {
    if (_killed) return true;
    for (const Tween* t = _parent; t; t = t->_parent)
        if (t->_killed) return true;
    return false;
}

void Tween::Fire(std::function<void()>& callback) {
    if (!callback) return;
    // The callback runs from a local so that it can replace itself (a new OnComplete set from the
    // old one) without destroying the function that is running.
    std::function<void()> running = std::move(callback);
    // A moved-from function has an unspecified state, so it is emptied for the test below to tell
    // whether a new one was set.
    callback = nullptr;
    running();
    if (!callback) callback = std::move(running);
}

void Tween::Discard() {
    _killed = true;
    _life->alive = false;
    OnDiscard();
}

void Tween::Kill(bool complete) {
    if (_killed || RefuseIfNested("Kill")) return;
    if (complete) {
        Complete();
        return;
    }
    // Dead before onKill runs, so a Kill called from that callback returns at once.
    Discard();
    if (!_killFired) {
        _killFired = true;
        Fire(onKill);
    }
}

void Tween::Complete() {
    if (_killed || RefuseIfNested("Complete")) return;
    if (LinkLost()) {
        Kill(false);
        return;
    }
    if (!_completeFired) {
        // A tween that loops forever has no end: the loop it is in becomes its last.
        if (_loops < 0) _loops = (_started ? _loop : 0) + 1;
        // For an endless tween in its third loop, _loop is 2, _loops has become 3, and the target
        // is the delay plus three durations.
        GotoElapsed(FullLength());
    }
    if (!_killed) Kill(false);
}

void Tween::Pause() {
    if (!RefuseIfNested("Pause")) _paused = true;
}

void Tween::Play() {
    if (!RefuseIfNested("Play")) _paused = false;
}

void Tween::AdvanceBy(double seconds) {
    if (_killed) return;
    // Checked ahead of the pause, so a paused tween still dies with its object.
    if (LinkLost()) {
        Kill(false);
        return;
    }
    if (_paused) return;
    GotoElapsed(_elapsed + seconds);
    // Killing is left to this path: GotoElapsed only marks completion, so a tween it drives
    // directly can still be played back.
    if (!_killed && _completeFired) Kill(false);
}

void Tween::GotoElapsed(double target) {
    if (Dead() || LinkLost()) return;  // a nested tween whose object died is left alone
    target = std::clamp(target, 0.0, FullLength());
    // Equal counts as forward, so a tween of zero length completes on a step that adds nothing.
    bool forward = target >= _elapsed;
    _elapsed = target;

    if (target < _delay) {
        if (_started && !forward) {  // played back to before its start: show the start state
            _loop = 0;
            _completeFired = false;
            ApplyAt(0, 0.0);
        }
        return;
    }
    if (!_started) {
        _started = true;
        Startup();
        Fire(onStart);
        if (Dead()) return;
    }

    double duration = LoopDuration();
    double t = target - _delay;
    int newLoop = 0;
    double position = 0;
    bool atEnd = false;
    if (duration <= 0) {
        // Nothing to play through: straight to the end, even when looping forever.
        newLoop = _loops < 0 ? 0 : _loops - 1;
        atEnd = true;
    } else if (_loops >= 0 && t >= duration * _loops) {
        // The end belongs to the last loop: with 3 loops of 2 s, t = 6 gives loop 2 at position 2,
        // where the division below would give loop 3 at 0.
        newLoop = _loops - 1;
        position = duration;
        atEnd = true;
    } else {
        newLoop = static_cast<int>(std::floor(t / duration));
        position = t - newLoop * duration;
    }

    // A long step passes through the loop ends in between: from loop 0 to 2 it finishes loops 0
    // and 1, firing onStepComplete for each, before landing.
    while (_loop < newLoop) {
        ApplyAt(_loop, duration);
        if (Dead()) return;
        Fire(onStepComplete);
        if (Dead()) return;
        ++_loop;
        EnterLoop(_loop, true);
        if (Dead()) return;
    }
    while (_loop > newLoop) {
        ApplyAt(_loop, 0.0);
        if (Dead()) return;
        --_loop;
        EnterLoop(_loop, false);
        if (Dead()) return;
    }
    ApplyAt(_loop, position);
    if (Dead()) return;
    Fire(onUpdate);
    if (Dead()) return;

    if (!atEnd) {
        _completeFired = false;
    } else if (forward && !_completeFired) {
        // Marked before the callbacks, so a Complete called from them does not play to the end
        // again.
        _completeFired = true;
        Fire(onStepComplete);
        if (Dead()) return;
        Fire(onComplete);
    }
}

void Tween::Rewind() {
    // _started stays true, so a replay neither runs Startup nor fires onStart again.
    if (!_started) return;
    _elapsed = 0;
    _loop = 0;
    _completeFired = false;
    OnRewind();
}

}  // namespace engine
