#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

// Scales a root canvas so that a layout made for the reference resolution fits the screen.
class CanvasScaler final : public Component {
public:
    enum class EScreenMatchMode {
        MatchWidthOrHeight,  // a blend, in log space, of the width and height ratios
        Expand,              // the smaller ratio: the whole reference layout stays visible
        Shrink,              // the larger ratio: the reference layout fills the screen, cropped
    };

    static constexpr Vec2 REFERENCE_RESOLUTION{1080, 1920};

    Vec2 referenceResolution = REFERENCE_RESOLUTION;
    // Expand keeps a portrait 1080 x 1920 layout whole on tall phones and on landscape windows alike.
    EScreenMatchMode screenMatchMode = EScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.5f;  // MatchWidthOrHeight: 0 follows the width, 1 the height

    float ScaleFactorFor(Vec2 screenSize) const;

protected:
    void OnEnable() override;
};

}  // namespace engine
