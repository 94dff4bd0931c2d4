#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// Tweens one value of type T (float, Vec2, Vec3 or Color) from its start to its end through a
// setter. The start is read through the getter when the tween first plays, after its delay, so a
// tween queued behind another in a sequence starts from where the first one left the value.
template <class T>
class ValueTween final : public Tween {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, Color>,
                  "a tween animates a float, a Vec2, a Vec3 or a Color");

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _endValue(end),
          _duration(CheckDuration(duration)) {
        if (!_getter) {
            Debug::LogError("Tween: no getter to read the start from; the tween starts at its end value");
            _getter = [this] { return _endValue; };
        }
        CheckSetter();
    }

    // A value that lives only in the tween (a "virtual" tween): it starts at `start`.
    ValueTween(T start, Setter setter, T end, float duration)
        : _setter(std::move(setter)),
          _start(start),
          _endValue(end),
          _duration(CheckDuration(duration)),
          _hasStart(true) {
        CheckSetter();
    }

    bool From(bool relative) override {
        if (RefuseIfStarted("From")) return false;
        if (!_getter) {
            Debug::LogError("Tween.From: this tween has no value of its own to read");
            return false;
        }
        T current = _getter();
        _start = relative ? Add(current, _endValue) : _endValue;
        _endValue = current;
        _hasStart = true;
        _from = true;
        _setter(_start);
        return true;
    }

    // Rotation tweens: turn the short way round, never more than half a turn.
    void SetShortestAngle(bool shortest) requires std::is_same_v<T, float> { _shortestAngle = shortest; }

    double LoopDuration() const override { return _duration; }
    T StartValue() const { return _start; }
    T EndValue() const { return _end; }

protected:
    void Startup() override {
        if (!_hasStart) _start = _getter();
        _end = _relative && !_from ? Add(_start, _endValue) : _endValue;
        if constexpr (std::is_same_v<T, float>) {
            if (_shortestAngle) {
                float turn = std::remainder(_end - _start, 360.0f);
                _end = _start + turn;
            }
        }
    }

    void ApplyAt(int loop, double position) override {
        float ratio = _duration > 0 ? static_cast<float>(position / _duration) : 1.0f;
        if (_loopType == ELoopType::Yoyo && loop % 2 == 1) ratio = 1 - ratio;
        T value = Lerp(_start, _end, Ease::Evaluate(_ease, ratio));
        if (_loopType == ELoopType::Incremental && loop > 0)
            value = Add(value, Scale(Sub(_end, _start), static_cast<float>(loop)));
        _setter(value);
    }

    void OnRewind() override { ApplyAt(0, 0.0); }

private:
    static float CheckDuration(float duration) {
        if (duration >= 0) return duration;
        Debug::LogError("Tween: the duration " + std::to_string(duration) +
                        " is not a time; the tween ends at once");
        return 0;
    }

    void CheckSetter() {
        if (_setter) return;
        Debug::LogError("Tween: no setter to write the value through; the tween changes nothing");
        _setter = [](T) {};
    }

    static T Add(T a, T b) {
        if constexpr (std::is_same_v<T, Color>)
            return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
        else
            return a + b;
    }
    static T Sub(T a, T b) {
        if constexpr (std::is_same_v<T, Color>)
            return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
        else
            return a - b;
    }
    static T Scale(T a, float s) {
        if constexpr (std::is_same_v<T, Color>)
            return {a.r * s, a.g * s, a.b * s, a.a * s};
        else
            return a * s;
    }
    // Unclamped, so that back and elastic eases overshoot.
    static T Lerp(T a, T b, float t) { return Add(a, Scale(Sub(b, a), t)); }

    Getter _getter;
    Setter _setter;
    T _start{};
    T _end{};
    T _endValue{};  // as given: an offset while relative
    float _duration;
    bool _hasStart = false;
    bool _from = false;
    bool _shortestAngle = false;
};

}  // namespace engine
