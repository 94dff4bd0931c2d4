/*
 * Makes tweens that have no target of their own and passes kills and queries on to TweenManager. A
 * delayed call is a sequence holding just an interval, with the callback as its onComplete.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"

namespace engine {

TweenHandle Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!onUpdate) onUpdate = [](float) {};
    return TweenHandle(
        TweenManager::Add(std::make_unique<ValueTween<float>>(from, std::move(onUpdate), to, duration)));
}

TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    SequenceHandle call = CreateSequence().AppendInterval(delay).SetUpdate(ignoreTimeScale);
    if (callback) call.OnComplete(std::move(callback));
    return call;
}

SequenceHandle Tweens::CreateSequence() {
    return SequenceHandle(TweenManager::Add(std::make_unique<Sequence>()));
}

int Tweens::Kill(const GameObject& target, bool complete) {
    return TweenManager::Kill(target, complete);
}

int Tweens::Kill(const Component& target, bool complete) {
    // Widens to the whole object: tweens linked to its other components die too.
    return TweenManager::Kill(target.gameObject(), complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::KillAll(complete);
}

bool Tweens::IsTweening(const GameObject& target) {
    return TweenManager::IsTweening(target);
}

}  // namespace engine
