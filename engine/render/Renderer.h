#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SortingLayerName.h"

namespace engine {

class Camera;

// Base of everything drawn in the world. Draw order: sorting layer rank, then sortingOrder, then the
// order in which the renderers were enabled.
class Renderer : public Component {
public:
    SortingLayerName sortingLayerName;
    int sortingOrder = 0;
    Color color = Color::White();

    virtual void Draw(IRenderBackend& backend, const Camera& camera) const = 0;
    // Where it lands on screen, for picking by scripts and the object tree.
    virtual std::optional<Rect> ScreenRect(const Camera& camera) const = 0;

    uint64_t EnableSequence() const { return _enableSequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    uint64_t _enableSequence = 0;
    size_t _drawIndex = 0;  // its entry in the draw list while enabled
};

}  // namespace engine
