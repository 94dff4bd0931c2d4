#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// Owns and runs every tween that is not inside a sequence. The frame loop calls Update once a
// frame, after the components' Update and before LateUpdate. Callbacks may create, kill or
// complete tweens, themselves included: a tween made during Update first moves in the next frame,
// and dead tweens are freed only after the pass. Once warm, a frame allocates nothing.
class TweenManager {
public:
    static void Update();

    // Takes ownership; the tween first moves in the next Update.
    template <class T>
    static T& Add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        AddTween(std::move(tween));
        return ref;
    }
    // Hands a tween that has not started over to a sequence; null when the manager does not hold it.
    static std::unique_ptr<Tween> Detach(Tween& tween);

    // Returns how many tweens were killed.
    static int Kill(const GameObject& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const GameObject& target);
    static size_t ActiveCount();

    // Drops every tween without any callback: between tests, or when the world goes away.
    static void Reset();

private:
    static void AddTween(std::unique_ptr<Tween> tween);
    static void MergeAdded();
    static void FreeDead();
    template <class Fn>
    static int KillWhere(bool complete, Fn&& matches);

    static inline std::vector<std::unique_ptr<Tween>> _tweens;
    static inline std::vector<std::unique_ptr<Tween>> _added;  // made since the last Update began
    static inline std::vector<std::unique_ptr<Tween>> _dying;  // scratch for FreeDead
    static inline bool _updating = false;
};

}  // namespace engine
