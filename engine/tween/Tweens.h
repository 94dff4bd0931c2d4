#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Component;
class GameObject;

// Making tweens that are not tied to one kind of component, and killing tweens by their object.
// The shortcuts for transforms, renderers, the camera and the UI are in TransformTweens,
// RenderTweens and UITweens; each links its tween to the target's object.
class Tweens {
public:
    // Any value reachable through a getter and a setter; T is the end value's type (float, Vec2,
    // Vec3 or Color). Unlinked: link it to the object the setter touches.
    template <class T, class G, class S>
    static TweenHandle To(G&& getter, S&& setter, T end, float duration) {
        auto tween = std::make_unique<ValueTween<T>>(typename ValueTween<T>::Getter(std::forward<G>(getter)),
                                                     typename ValueTween<T>::Setter(std::forward<S>(setter)),
                                                     end, duration);
        return TweenHandle(TweenManager::Add(std::move(tween)));
    }
    // A float that exists only in the tween, handed to onUpdate at every step.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls back after `delay` seconds; on real time unless ignoreTimeScale is false.
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    static SequenceHandle CreateSequence();

    // Kills the tweens linked to the object; returns how many.
    static int Kill(const GameObject& target, bool complete = false);
    static int Kill(const Component& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const GameObject& target);
};

}  // namespace engine
