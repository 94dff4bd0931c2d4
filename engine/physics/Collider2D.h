#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/physics/Shape2D.h"

namespace engine {

// A 2D physics shape on an object's physics layer. Only enabled colliders on active objects take part:
// they join the physics system when enabled and leave it, ending their contacts, when disabled.
// Any such collider can have trigger contacts: no body component is needed. A contact needs one of
// the two to be a trigger and their layers to collide; two colliders on one object never touch.
class Collider2D : public Component {
public:
    Vec2 offset;  // in the object's local space, so it follows the object's rotation and scale
    bool isTrigger = false;

    // The shape where it stands now, computed from the transform.
    Shape2D WorldShape() const { return KeptWorldShape(); }
    // The same, as the collider keeps it until its transform moves or its offset or size change: read in
    // place, it is not copied out through the stack first (the physics step reads every collider's).
    virtual const Shape2D& KeptWorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool OverlapPoint(Vec2 point) const { return WorldShape().Contains(point); }

    // The object was placed rather than moved since the last physics step (taken from a pool, put
    // back on its cell): the next step tests it where it stands, not along the way it jumped.
    void MarkTeleported();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Most colliders stand still from one physics step to the next: their shape is worked out again
    // only when their transform moved or their offset or `extent` (their own size) changed.
    const Shape2D* KeptShape(Vec2 extent) const;
    const Shape2D& KeepShape(const Shape2D& shape, Vec2 extent) const;

private:
    struct Kept {
        Shape2D shape;
        Vec2 offset, extent;
        uint32_t version = 0;
        bool known = false;
    };
    mutable Kept _kept;

    friend class PhysicsSystem;
    int _physicsSlot = -1;  // index in the physics system's table while registered
};

}  // namespace engine
