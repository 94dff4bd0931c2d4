#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Component;
class GameObject;

// What every tween handle offers. A handle never owns its tween: once the tween is dead (killed,
// completed, or its object destroyed) every call is a no-op and IsActive is false, so a handle
// kept in a field is safe however long it outlives its tween. Set-up calls chain:
//   _pulse = TransformTweens::DOScale(t, 1.1f, 1).SetEase(EEase::Linear).SetLoops(-1, ELoopType::Yoyo);
template <class Self>
class TweenControls {
public:
    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const {
        Tween* t = Live();
        return t && t->IsPlaying();
    }
    explicit operator bool() const { return IsActive(); }
    // The tween while it lives, else null.
    Tween* Get() const { return Live(); }

    Self& SetEase(EEase ease) {
        return Apply([&](Tween& t) { t.SetEase(ease); });
    }
    Self& SetDelay(float seconds) {
        return Apply([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self& SetLoops(int count, ELoopType type = ELoopType::Restart) {
        return Apply([&](Tween& t) { t.SetLoops(count, type); });
    }
    // true: runs on real time, whatever the time scale.
    Self& SetUpdate(bool ignoreTimeScale) {
        return Apply([&](Tween& t) { t.SetUnscaled(ignoreTimeScale); });
    }
    // The end value is an offset from the start.
    Self& SetRelative(bool relative = true) {
        return Apply([&](Tween& t) { t.SetRelative(relative); });
    }
    Self& SetLink(GameObject& target) {
        return Apply([&](Tween& t) { t.SetLink(target); });
    }
    // Linked to the component's object, and dead as well if only the component is removed.
    Self& SetLink(Component& target) {
        return Apply([&](Tween& t) { t.SetLink(target); });
    }

    Self& OnStart(std::function<void()> callback) { return Set(&Tween::onStart, std::move(callback)); }
    Self& OnUpdate(std::function<void()> callback) { return Set(&Tween::onUpdate, std::move(callback)); }
    Self& OnStepComplete(std::function<void()> callback) {
        return Set(&Tween::onStepComplete, std::move(callback));
    }
    Self& OnComplete(std::function<void()> callback) { return Set(&Tween::onComplete, std::move(callback)); }
    Self& OnKill(std::function<void()> callback) { return Set(&Tween::onKill, std::move(callback)); }

    Self& Pause() {
        return Apply([](Tween& t) { t.Pause(); });
    }
    Self& Play() {
        return Apply([](Tween& t) { t.Play(); });
    }
    // complete: jump to the end and fire OnComplete before dying.
    void Kill(bool complete = false) {
        if (Tween* t = Live()) t->Kill(complete);
    }
    void Complete() {
        if (Tween* t = Live()) t->Complete();
    }

    // Seconds played, delay included; 0 once the tween is dead.
    float Elapsed() const {
        Tween* t = Live();
        return t ? static_cast<float>(t->Elapsed()) : 0.0f;
    }
    // One loop, or (includeLoops) the delay and every loop; 0 once dead.
    float Duration(bool includeLoops = true) const {
        Tween* t = Live();
        if (!t) return 0;
        return static_cast<float>(includeLoops ? t->FullLength() : t->LoopDuration());
    }

protected:
    TweenControls() = default;
    explicit TweenControls(Tween& tween) : _tween(&tween), _life(tween.Life()) {}
    ~TweenControls() = default;
    TweenControls(const TweenControls&) = default;
    TweenControls& operator=(const TweenControls&) = default;

    Tween* Live() const { return _life && _life->alive ? _tween : nullptr; }

private:
    template <class Fn>
    Self& Apply(Fn&& fn) {
        if (Tween* t = Live()) fn(*t);
        return static_cast<Self&>(*this);
    }
    Self& Set(std::function<void()> Tween::*slot, std::function<void()> callback) {
        if (Tween* t = Live()) t->*slot = std::move(callback);
        return static_cast<Self&>(*this);
    }

    Tween* _tween = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
