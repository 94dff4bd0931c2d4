#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite stretched over the element's rectangle, optionally filled only in part (health bars,
// loading bars, cool-down dials).
class Image : public Graphic {
public:
    enum class EType { Simple, Filled };
    enum class EFillMethod { Horizontal, Vertical, Radial360 };

    // fillOrigin values, by method.
    static constexpr int ORIGIN_LEFT = 0, ORIGIN_RIGHT = 1;                                     // Horizontal
    static constexpr int ORIGIN_BOTTOM = 0, ORIGIN_TOP = 1;                                     // Vertical
    static constexpr int RADIAL_BOTTOM = 0, RADIAL_RIGHT = 1, RADIAL_TOP = 2, RADIAL_LEFT = 3;  // Radial360

    Sprite sprite;
    EType type = EType::Simple;
    EFillMethod fillMethod = EFillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Only Filled images use it; kept within 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    void Draw(UIDrawContext& context) override;

private:
    void DrawLinearFill(UIDrawContext& context, Color c) const;
    void DrawRadialFill(UIDrawContext& context, Color c) const;
    // The whole sprite over the element's rectangle, seen only within `shown` (and the context's clip).
    void DrawWholeWithin(UIDrawContext& context, const Rect& shown, Color c) const;

    float _fillAmount = 1;
};

}  // namespace engine
