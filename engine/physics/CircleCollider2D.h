#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle centred on the offset; its radius grows with the larger of the object's world scale axes,
// so a squashed object keeps a round collider.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    const Shape2D& KeptWorldShape() const override;
};

}  // namespace engine
