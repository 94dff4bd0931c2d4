#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

enum class EHAlign { Left, Center, Right };
enum class EVAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 32;  // pixel height of a line
    Color color = Color::White();
    EHAlign hAlign = EHAlign::Center;
    EVAlign vAlign = EVAlign::Middle;
    bool wrap = false;  // wrap at the box width
    bool bold = false;
};

// What a frame is drawn with. All coordinates are screen pixels, origin top-left, y down.
// The render pass converts world and UI space before it calls in here.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual Vec2 ScreenSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    virtual void FillRect(const Rect& r, Color c) = 0;
    virtual void DrawRect(const Rect& r, Color c, float thickness) = 0;
    virtual void FillCircle(Vec2 center, float radius, Color c) = 0;
    virtual void DrawCircle(Vec2 center, float radius, Color c, float thickness) = 0;
    // A simple polygon (convex or star-shaped around its first point), points in order.
    virtual void FillPolygon(std::span<const Vec2> points, Color c) = 0;
    virtual void DrawLine(Vec2 a, Vec2 b, Color c, float thickness) = 0;
    virtual void DrawText(std::string_view text, const Rect& box, const TextStyle& style) = 0;
    // The size of the text drawn at this line height, in the regular or the bold face: a bold caption
    // is wider, and a layout that measured it in the regular face would run past its box.
    virtual Vec2 MeasureText(std::string_view text, float size, bool bold) = 0;

    // Clip every following draw to r (screen pixels); nothing clears it.
    virtual void SetClip(std::optional<Rect> r) = 0;

    // Writes the last finished frame as PNG. False when there is no frame or the write failed.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // A frame went by without being drawn: the last finished frame no longer shows the game, so it
    // must not be written as if it did.
    virtual void ForgetLastFrame() {}
};

}  // namespace engine
