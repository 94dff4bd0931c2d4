#pragma once

#include <array>

#include "engine/input/KeyCode.h"
#include "engine/input/PlatformEvent.h"
#include "engine/math/Vec.h"

namespace engine {

struct KeyState {
    bool down = false, up = false, held = false;
};

// Pointer and keyboard state of the current frame. The mouse stands in for the single touch.
class Input {
public:
    static bool GetPointerDown() { return _pointerDown; }       // pressed this frame
    static bool GetPointerUp() { return _pointerUp; }           // released this frame
    static bool GetPointer() { return _pointerHeld; }           // held now
    static Vec2 PointerPosition() { return _pointerPosition; }  // screen pixels, origin top-left
    // Whether a pointer has been anywhere yet: a run nobody has touched (headless, or a window the
    // mouse never entered) has no pointer, and nothing is under it.
    static bool PointerSeen() { return _pointerSeen; }
    static bool GetKeyDown(KeyCode key) { return _keys[Index(key)].down; }
    static bool GetKeyUp(KeyCode key) { return _keys[Index(key)].up; }
    static bool GetKey(KeyCode key) { return _keys[Index(key)].held; }
    static bool BackPressed() { return GetKeyDown(KeyCode::Escape); }
    // Any key or pointer button went down this frame.
    static bool AnyKeyDown() { return _anyDown; }

    // The loop clears the per-frame flags, then applies the frame's events.
    static void BeginFrame();
    static void Apply(const PlatformEvent& e);
    static void Reset();

private:
    static constexpr size_t Index(KeyCode key) { return static_cast<size_t>(key); }

    static inline bool _anyDown = false;
    static inline bool _pointerDown = false;
    static inline bool _pointerUp = false;
    static inline bool _pointerHeld = false;
    static inline Vec2 _pointerPosition{};
    static inline bool _pointerSeen = false;
    static inline std::array<KeyState, static_cast<size_t>(KeyCode::Count)> _keys{};
};

}  // namespace engine
