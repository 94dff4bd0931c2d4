#pragma once

#include "engine/math/Vec.h"

namespace engine {

class Collider2D;

// One collider met by a ray. The collider stays valid until the end of the frame.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;         // points out of the collider; opposite the ray when the ray starts inside
    float distance = 0;  // from the ray's origin
    float fraction = 0;  // distance over the ray's length; 0 for an endless ray

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
