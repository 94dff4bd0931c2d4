#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle, for drawing and for the pointer alike
// (a scroll view's viewport).
class RectMask2D : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
