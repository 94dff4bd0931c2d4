#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

class Canvas;
class GameObject;
class IRenderBackend;

// The canvases' shared machinery: lays the root canvases out for the screen, draws every canvas tree
// in an overlay pass over the world, and finds what the pointer is over. UI world space is the screen
// in pixels with y up; screen space has y down.
class UISystem {
public:
    // Over the world; ad overlays and development panels take higher priorities.
    static constexpr int RENDER_PASS_PRIORITY = 100;

    // Fits the root canvases to the current screen; cheap when nothing changed.
    static void UpdateCanvases();
    // The overlay pass: root canvases by sortingOrder, each tree in hierarchy order.
    static void Draw(IRenderBackend& backend);
    // What the pass does on a frame that is not drawn: brings every element's place in step with its
    // anchors, as drawing does, and draws nothing.
    static void LayOut();

    // The raycast targets under a screen point, topmost first: later canvases and later siblings are on
    // top; inactive objects, disabled graphics, clipped parts and groups that do not block are skipped.
    static void RaycastAll(Vec2 screenPoint, std::vector<GameObject*>& hits);
    // The topmost one, or null.
    static GameObject* Raycast(Vec2 screenPoint);

    static Vec2 ScreenToWorldPoint(Vec2 screen);
    static Vec2 WorldToScreenPoint(Vec2 world);

    // The screen rectangle of a UI object under an enabled canvas; nothing for any other object.
    static std::optional<Rect> ScreenRectOf(const GameObject& go);

    // Root canvases that draw, in draw order.
    static const std::vector<Canvas*>& RootCanvases();

private:
    friend class Canvas;
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
};

}  // namespace engine
