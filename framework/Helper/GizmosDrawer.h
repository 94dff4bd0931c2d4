#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace Oxbrace {

// Debug drawing of arrows, crosses, rectangles, points and rays in world space, through
// DebugLineOverlay (development builds). Shapes show for one frame unless a duration is given. Where
// noted, the all-zero colour (0, 0, 0, 0) is drawn white.
struct GizmosDrawer {
    struct Ray {
        engine::Vec3 origin;
        engine::Vec3 direction;
    };

    // One ray arrowLength long from origin along direction; the head is DrawArrowEnd's job.
    static void DrawArrow(engine::Vec3 origin, engine::Vec3 direction, float arrowLength = 1,
                          float arrowHeadLength = 0.2f, engine::Color color = {});
    // Four head strokes from arrowEndPosition + direction, swept back from the direction by
    // arrowHeadAngle degrees up, down, left and right.
    static void DrawArrowEnd(engine::Vec3 arrowEndPosition, engine::Vec3 direction, engine::Color color,
                             float arrowHeadLength = 0.25f, float arrowHeadAngle = 20);
    // An X of crossSize in the x-y plane through spot.
    static void DrawCross(engine::Vec3 spot, float crossSize, engine::Color color = {});
    // The outline of the size.x by size.y rectangle centred on position, at z = position.z + size.z / 2.
    static void DrawRectangle(engine::Vec3 position, engine::Vec3 size, engine::Color color = {});
    // Editor handles only: nothing to draw in the running game.
    static void DrawRectangle(const engine::Rect& rectangle, engine::Color color = {});
    // An octahedron marker: its three axes, then its twelve edges.
    static void DrawPoint(engine::Vec3 position, float size = 0.1f, engine::Color color = {});
    static void DrawRay(const Ray& ray, float length = 1, engine::Color color = {}, float duration = 0,
                        bool depthTest = true);
    // The face of the box toward +z (a 2D frame shows nothing of the other edges); the colour as given.
    static void DrawCube(engine::Vec3 position, engine::Color color, engine::Vec3 size);
    // A wire circle of radius size (the sphere as the 2D frame sees it).
    static void DrawGizmoPoint(engine::Vec3 position, float size, engine::Color color);
    // A box of cubeSize centred at offset in the transform's space: its outline, or filled.
    static void DrawGizmoCube(const engine::Transform& transform, engine::Vec3 offset, engine::Vec3 cubeSize,
                              bool wireOnly = true, engine::Color color = engine::Color::White());
    // Editor handles only: nothing to draw in the running game. Bounds are world rectangles, as a
    // collider's or renderer's.
    static void DrawHandlesBounds(const engine::Rect& bounds, engine::Color color);
    // Editor handles only: nothing to draw in the running game.
    static void DrawSolidRectangle(engine::Vec3 position, engine::Vec3 size, engine::Color borderColor,
                                   engine::Color solidColor);
};

}  // namespace Oxbrace
