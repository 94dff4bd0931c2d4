#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"

namespace engine {

// Orthographic camera looking down -z at its transform's xy. The size is half the visible height in
// world units; the width follows the screen's aspect.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromBytes(30, 34, 48);
    int depth = 0;  // the lowest depth draws first; Main() is the lowest enabled one

    static Camera* Main();

    // World to screen as the camera stands now, for many points in a row.
    struct ScreenMap {
        Vec2 eye;
        float ppu;
        float halfWidth, halfHeight;
        Vec2 operator()(Vec2 world) const {
            return {halfWidth + (world.x - eye.x) * ppu, halfHeight - (world.y - eye.y) * ppu};
        }
    };
    ScreenMap WorldToScreen() const {
        return {transform().Position().XY(), PixelsPerUnit(), Screen::Width() / 2.0f,
                Screen::Height() / 2.0f};
    }
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen()(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    float PixelsPerUnit() const { return static_cast<float>(Screen::Height()) / (2 * orthographicSize); }
    Rect WorldBounds() const;  // the visible world rectangle

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
