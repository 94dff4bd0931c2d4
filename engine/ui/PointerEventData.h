#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace engine {

// The pointer as the UI handlers see it. Positions are screen pixels (origin top-left, y down), as
// Input reports them.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;                             // movement since the last frame
    Vec2 pressPosition;                     // where the press in progress began
    Ref<GameObject> pointerCurrentRaycast;  // the topmost raycast target under the pointer now
    Ref<GameObject> pointerEnter;           // the object the pointer is over, as enter/exit were told
    Ref<GameObject> rawPointerPress;        // the raycast target the press began on
    Ref<GameObject> pointerPress;           // the object that took the press (handles down or click)
    Ref<GameObject> pointerDrag;            // the object that handles dragging for this press
    bool eligibleForClick = false;          // cleared once a drag takes over the press
    bool dragging = false;
};

}  // namespace engine
