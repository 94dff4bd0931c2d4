#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/EEase.h"
#include "engine/tween/ELoopType.h"

namespace engine {

class Component;
class GameObject;
class Sequence;

// One animation on a timeline: an optional delay, then `loops` passes of one loop's duration.
// The tween manager owns every running tween and advances it once a frame; a tween inside a
// sequence is owned and driven by that sequence instead. Callers hold a TweenHandle, which stays
// safe to use after the tween is gone.
//
// The clock is the tween's own elapsed time, delay included. GotoElapsed moves it to any point,
// forwards or backwards (a yoyo sequence plays its children backwards), firing the callbacks of
// what it passes and applying the value of where it lands.
class Tween {
public:
    // Used by tweens that do not set an ease of their own; sequences default to Linear.
    static inline EEase defaultEase = EEase::OutQuad;

    Tween();
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- set-up; the timing ones are refused once the tween has started or joined a sequence
    void SetEase(EEase ease) { _ease = ease; }
    void SetDelay(float seconds);
    // count -1 repeats forever; 0 is taken as 1.
    void SetLoops(int count, ELoopType type);
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    void SetRelative(bool relative);
    // The tween dies (killed, without completing) when the object is destroyed, and Kill by target
    // finds it through the object.
    void SetLink(GameObject& target);
    // The same, for a tween that writes into one component: it dies with the component too, when
    // that is removed from a living object.
    void SetLink(Component& target);
    // Value tweens only: the given end becomes the start, jumped to at once, and the current value
    // becomes the end.
    virtual bool From(bool relative);

    std::function<void()> onStart;         // the first time it plays, after its delay
    std::function<void()> onUpdate;        // after every step that applied a value
    std::function<void()> onStepComplete;  // at the end of every loop
    std::function<void()> onComplete;      // when it reaches its end (or is completed)
    std::function<void()> onKill;          // when it dies, for any reason

    // --- control; refused on a tween inside a sequence, whose sequence controls it
    // complete: jump to the end and fire OnComplete first. A tween that loops forever ends at the
    // end of its current loop.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    bool IsComplete() const { return _completeFired; }
    bool HasStarted() const { return _started; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsUnscaled() const { return _unscaled; }
    EEase GetEase() const { return _ease; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    ELoopType LoopType() const { return _loopType; }
    double Elapsed() const { return _elapsed; }
    virtual double LoopDuration() const = 0;
    // Delay plus every loop; infinite for a tween that loops forever.
    double FullLength() const;
    bool IsLinkedTo(const GameObject& target) const;
    bool LinkLost() const { return _link && !_link->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return _life; }

    // --- driven by the manager and by sequences
    void AdvanceBy(double seconds);
    void GotoElapsed(double elapsed);
    // Back to the start without callbacks, for a sequence that restarts its loop.
    void Rewind();
    // Dies without any callback: the manager's reset, or its sequence dying.
    void Discard();
    void SetParent(Sequence* parent) { _parent = parent; }

protected:
    // The first time the tween plays: value tweens read their start here.
    virtual void Startup() {}
    // Applies the state at `position` seconds into loop `loop`.
    virtual void ApplyAt(int loop, double position) = 0;
    // A new loop begins (forward) or the previous one is re-entered (backward).
    virtual void EnterLoop(int /*loop*/, bool /*forward*/) {}
    // Puts the start state back without firing anything.
    virtual void OnRewind() = 0;
    virtual void OnDiscard() {}

    // Killed here or in a sequence above: stop touching anything.
    bool Dead() const;
    bool RefuseIfNested(std::string_view what) const;
    bool RefuseIfStarted(std::string_view what) const;
    // Runs a callback so that it may replace itself, or kill or complete this tween, safely.
    static void Fire(std::function<void()>& callback);

    EEase _ease;
    ELoopType _loopType = ELoopType::Restart;
    int _loops = 1;
    float _delay = 0;
    bool _relative = false;

private:
    Sequence* _parent = nullptr;
    GameObject* _target = nullptr;  // identity only; _link says whether it still lives
    std::shared_ptr<LifeToken> _link;
    std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
    double _elapsed = 0;
    int _loop = 0;
    bool _unscaled = false;
    bool _paused = false;
    bool _started = false;
    bool _completeFired = false;
    bool _killed = false;
    bool _killFired = false;
};

}  // namespace engine
