#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class EShape { Rectangle, Circle, Polygon, Line };

// A filled or outlined shape in the object's local space, following its transform.
class ShapeRenderer : public Renderer {
public:
    EShape shape = EShape::Rectangle;
    Vec2 size{1, 1};           // rectangle size; circle diameter in x
    Vec2 offset{};             // local centre
    std::vector<Vec2> points;  // polygon corners or line ends, local, relative to offset
    bool filled = true;
    float thickness = 2;  // outline and line width in pixels

    void Draw(IRenderBackend& backend, const Camera& camera) const override;
    std::optional<Rect> ScreenRect(const Camera& camera) const override;

private:
    // Screen corners of the shape's outline (rectangle, polygon or line).
    void ScreenPoints(const Camera& camera, std::vector<Vec2>& out) const;
};

}  // namespace engine
