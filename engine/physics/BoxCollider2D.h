#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of size (local units) centred on the offset; it turns with the object and stretches with its
// world scale on each axis.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    const Shape2D& KeptWorldShape() const override;
};

}  // namespace engine
