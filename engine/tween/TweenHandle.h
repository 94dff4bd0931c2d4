#pragma once

#include "engine/tween/TweenControls.h"

namespace engine {

// A handle to any tween, safe after it dies (see TweenControls). Default-constructed it holds none.
class TweenHandle final : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween& tween) : TweenControls(tween) {}

    // Value tweens: play from `value` (jumped to at once) to the current value; relative: from the
    // current value plus `value`.
    TweenHandle& From(bool relative = false) {
        if (Tween* t = Live()) t->From(relative);
        return *this;
    }
};

}  // namespace engine
