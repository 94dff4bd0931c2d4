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

    Vec2 WorldToScreenPoint(Vec2 world) const {
        Vec2 eye = transform().Position().XY();
        float ppu = PixelsPerUnit();
        return {Screen::Width() / 2.0f + (world.x - eye.x) * ppu,
                Screen::Height() / 2.0f - (world.y - eye.y) * ppu};
    }
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    float PixelsPerUnit() const { return static_cast<float>(Screen::Height()) / (2 * orthographicSize); }
    Rect WorldBounds() const;  // the visible world rectangle

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
