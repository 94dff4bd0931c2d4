#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line or box of text in the world, centred on its transform.
class TextRenderer : public Renderer {
public:
    std::string text;
    float fontSize = 0.5f;  // line height in world units
    Vec2 boxSize{4, 1};     // world units
    EHAlign hAlign = EHAlign::Center;
    EVAlign vAlign = EVAlign::Middle;
    bool wrap = false;
    bool bold = false;

    void Draw(IRenderBackend& backend, const Camera& camera) const override;
    std::optional<Rect> ScreenRect(const Camera& camera) const override;

private:
    // Its box on screen at this scale of its own and this many pixels a world unit.
    Rect BoxOnScreen(const Camera& camera, Vec3 scale, float ppu) const;
};

}  // namespace engine
