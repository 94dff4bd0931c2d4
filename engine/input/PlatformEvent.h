#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vec.h"

namespace engine {

// One thing the window system reported since the last frame.
struct PlatformEvent {
    enum class Kind {
        Quit,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        PointerDown,
        PointerUp,
        PointerMove,
        KeyDown,
        KeyUp,
        Resized
    };
    Kind kind = Kind::Quit;
    Vec2 position;  // pointer events: screen pixels, origin top-left
    KeyCode key = KeyCode::None;
    int width = 0, height = 0;  // Resized
};

}  // namespace engine
