#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

class IRenderBackend;

enum class ESpriteShape { Rect, RoundedRect, Circle, Named, Picture };

// A drawing of its own that fills a sprite's rectangle, such as the miniature of a battlefield. Images
// clip it to their rectangle.
class SpritePicture {
public:
    virtual ~SpritePicture() = default;
    virtual void Draw(IRenderBackend& backend, const Rect& screen, Color tint) const = 0;
};

// A picture drawn from a shape instead of an image file: a plain or rounded rectangle, an ellipse
// filling the rectangle, a registered named shape ("star", "diamond", "triangle", "hexagon",
// "heart", "plus"), or a drawing of its own.
struct Sprite {
    ESpriteShape shape = ESpriteShape::Rect;
    std::string name;              // Named: the registered shape
    Color color = Color::White();  // multiplied with the image's colour, so an icon can carry its own
    Vec2 nativeSize{100, 100};     // canvas units
    float cornerRadius = 16;       // RoundedRect, canvas units
    std::shared_ptr<const SpritePicture> picture;  // Picture

    static Sprite Plain(Color color = Color::White());
    static Sprite Rounded(float cornerRadius, Color color = Color::White());
    static Sprite Circle(Color color = Color::White());
    static Sprite Shape(std::string name, Color color = Color::White());
    static Sprite Picture(std::shared_ptr<const SpritePicture> picture, Color color = Color::White());

    // Fills the screen rectangle with the shape in colour c, turned about the rectangle's centre by
    // `rotation` radians in screen coordinates (positive is clockwise as seen).
    void Draw(IRenderBackend& backend, const Rect& screen, Color c, float pixelsPerUnit,
              float rotation = 0) const;
    // Whether a rotation turns the drawing at all (below a ten-thousandth of a radian it is drawn straight).
    static bool IsTurned(float rotation) { return std::fabs(rotation) > 1e-4f; }
    // The shape's outline in screen pixels, one point per corner, star-shaped around the rectangle's
    // centre (every ray from the centre crosses it once).
    void Outline(const Rect& screen, float pixelsPerUnit, std::vector<Vec2>& out) const;

    // Where fans start, relative to the centre (see Sprite.cpp).
    static const Vec2 FAN_NUDGE;

    // A shape's outline in the unit square (y down), star-shaped around (0.5, 0.5).
    using ShapeOutline = std::vector<Vec2>;
    static void RegisterShape(const std::string& name, ShapeOutline outline);
    static bool HasShape(const std::string& name);

private:
    void DrawTurned(IRenderBackend& backend, const Rect& screen, Color c, float pixelsPerUnit,
                    float rotation) const;
    static void FillFan(IRenderBackend& backend, Vec2 center, Color c);
};

}  // namespace engine
