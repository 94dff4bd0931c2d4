#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace engine {
class IRenderBackend;
}

namespace Oxbrace {

// World-space debug shapes drawn over the world (under the UI) through the main camera. A shape
// without a duration shows in the next drawn frame only; one with a duration stays for that many real
// seconds. Only x and y reach the screen: the renderer is 2D. Off in release builds, where adding a
// shape costs a branch.
class DebugLineOverlay {
public:
    static constexpr int RENDER_PASS_PRIORITY = 50;  // above the world, below the UI (100)

    enum class EShape { Line, WireCircle, FilledPolygon };

    struct Shape {
        EShape kind = EShape::Line;
        std::vector<engine::Vec3> points;  // a line's two ends, a circle's centre, a polygon's corners
        float radius = 0;
        engine::Color color;
        bool depthTest = true;  // kept for callers; a 2D frame has no depth to test against
        double expiresAt = 0;   // real seconds
    };

    static bool Enabled();
    static void SetEnabled(bool enabled);

    static void AddLine(engine::Vec3 from, engine::Vec3 to, engine::Color color, float duration = 0,
                        bool depthTest = true);
    static void AddWireCircle(engine::Vec3 center, float radius, engine::Color color);
    static void AddFilledPolygon(std::vector<engine::Vec3> corners, engine::Color color);

    // What will be drawn next, oldest first.
    static const std::vector<Shape>& Shapes() { return _shapes; }
    static void Clear() { _shapes.clear(); }

private:
    static void Add(Shape shape, float duration);
    static void EnsurePass();
    static void Draw(engine::IRenderBackend& backend);

    static inline std::vector<Shape> _shapes;
    static inline bool _enabled = false;
    static inline bool _enabledChosen = false;
    static inline int _passId = -1;
};

}  // namespace Oxbrace
