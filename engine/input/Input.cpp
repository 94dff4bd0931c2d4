/*
 * Folds platform events into the static pointer and key state that the getters return. BeginFrame
 * has to run before a frame's Apply calls: down and up flags stay set until it clears them, while
 * held flags carry over between frames until a release, a focus loss or Reset.
 */
#include "engine/input/Input.h"

#include "engine/core/RunStatics.h"

namespace engine {

namespace {
// A new run starts with no key or button held.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add(&Input::Reset);
}  // namespace

void Input::BeginFrame() {
    _pointerDown = _pointerUp = _anyDown = false;
    for (auto& k : _keys) k.down = k.up = false;
}

void Input::Apply(const PlatformEvent& e) {
    using K = PlatformEvent::Kind;
    switch (e.kind) {
        case K::PointerDown:
            _pointerPosition = e.position;
            _pointerSeen = true;
            _pointerDown = true;
            _pointerHeld = true;
            _anyDown = true;
            break;
        case K::PointerUp:
            _pointerPosition = e.position;
            _pointerSeen = true;
            // The down flag is left alone, so a press and release within one frame show both, with
            // held already false.
            _pointerUp = true;
            _pointerHeld = false;
            break;
        case K::PointerMove:
            _pointerPosition = e.position;
            _pointerSeen = true;
            break;
        case K::KeyDown:
            // Repeated KeyDown events for a held key are dropped, so down marks only the first
            // press.
            if (e.key != KeyCode::None && !_keys[Index(e.key)].held) {
                _keys[Index(e.key)].down = true;
                _keys[Index(e.key)].held = true;
                _anyDown = true;
            }
            break;
        case K::KeyUp:
            if (e.key != KeyCode::None) {
                _keys[Index(e.key)].up = true;
                _keys[Index(e.key)].held = false;
            }
            break;
        case K::FocusLost:
            // A release outside the window never arrives; let go of everything.
            _pointerHeld = false;
            // No up flag is raised here, so losing focus does not read as a release.
            for (auto& k : _keys) k.held = false;
            break;
        default:
            break;
    }
}

void Input::Reset() {
    BeginFrame();
    _pointerHeld = false;
    _pointerPosition = {};
    _pointerSeen = false;
    for (auto& k : _keys) k.held = false;
}

}  // namespace engine
