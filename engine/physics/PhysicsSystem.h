#pragma once

#include <cstddef>
#include <span>

namespace engine {

class Collider2D;

// Keeps the enabled colliders and their trigger contacts. Step runs once a frame, after Update and
// routines and before LateUpdate: it finds every contact first and only then tells the handlers, so a
// handler may destroy objects, disable colliders or move things without upsetting the rest.
//
// A collider that moved since the last step is tested along the straight path from where it was
// (its shape carried along), so a fast projectile cannot pass through a unit between two frames;
// it meets what lies on its path in order of time. A collider's first step after it is enabled, or
// after MarkTeleported, tests it only where it stands. A disabled, deactivated or destroyed
// collider ends its contacts at once: the partner hears OnTriggerExit2D while both still exist.
class PhysicsSystem {
public:
    static void Step();

    // Called by colliders when they are enabled and disabled.
    static void Register(Collider2D& collider);
    static void Unregister(Collider2D& collider);
    static void MarkTeleported(const Collider2D& collider);

    // Registered colliders in a stable order; free places are null.
    static std::span<Collider2D* const> Colliders();
    // Pairs touching at the end of the last step.
    static size_t ContactCount();
    static bool IsTouching(const Collider2D& a, const Collider2D& b);
};

}  // namespace engine
