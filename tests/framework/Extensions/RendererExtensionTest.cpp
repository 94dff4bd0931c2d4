/*
 * Checks that alpha can be set without touching the colour, and whether a shape counts as visible
 * from a camera. SetUp fixes the screen size and camera so that the view has known bounds, and Box
 * places shapes in or around them. The screen size outlives the fixture's own objects, so TearDown
 * puts the old one back.
 */
#include "framework/Extensions/RendererExtension.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"

namespace Oxbrace {
namespace {

class RendererExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        _savedScreen = engine::Screen::Size();
        // The width is half the height; together with the orthographic size this makes the view
        // half as wide as it is high.
        engine::Screen::SetSize(500, 1000);
        _camera = &engine::GameObject::Create("camera").AddComponent<engine::Camera>();
        _camera->orthographicSize = 5;  // 10 units high, 5 wide: x in -2.5..2.5, y in -5..5
    }
    void TearDown() override {
        // Size gives floats while SetSize is called with whole pixels, hence the casts.
        engine::Screen::SetSize(static_cast<int>(_savedScreen.x), static_cast<int>(_savedScreen.y));
    }

    engine::ShapeRenderer& Box(engine::Vec3 position, engine::Vec2 size) {
        engine::GameObject& obj = engine::GameObject::Create("box");
        obj.transform().SetPosition(position);
        auto& shape = obj.AddComponent<engine::ShapeRenderer>();
        shape.size = size;
        return shape;
    }

    engine::World _world;
    engine::Camera* _camera = nullptr;
    engine::Vec2 _savedScreen;
};

TEST_F(RendererExtensionTest, SetAlphaKeepsTheColour) {
    engine::ShapeRenderer& box = Box({0, 0, 0}, {1, 1});
    box.color = engine::Color(0.1f, 0.2f, 0.3f, 1);
    SetAlpha(box, 0.25f);
    EXPECT_EQ(box.color, engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
}

TEST_F(RendererExtensionTest, VisibleWhenAnyPartIsInView) {
    struct Case {
        const char* what;
        engine::Vec3 position;
        engine::Vec2 size;
        bool visible;
    };
    // A box reaches half its size to each side of its position: at x = 2.5 it spans 2 to 3 and
    // crosses the edge, at x = 4 it starts at 3.5, beyond 2.5. The 50 by 50 box has no corner in
    // view, so testing corners alone would miss it.
    const Case cases[] = {
        {"centred", {0, 0, 0}, {1, 1}, true},
        {"covering the view", {0, 0, 0}, {50, 50}, true},
        {"straddling the right edge", {2.5f, 0, 0}, {1, 1}, true},
        {"straddling the top edge", {0, 5.2f, 0}, {1, 1}, true},
        {"right of the view", {4, 0, 0}, {1, 1}, false},
        {"below the view", {0, -6, 0}, {1, 1}, false},
        {"far away", {100, 100, 0}, {1, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsVisibleFromCamera(Box(c.position, c.size), *_camera), c.visible) << c.what;

    // The position that was out of view in the last case is now in the middle, so the bounds must
    // come from where the camera stands.
    _camera->transform().SetPosition({100, 100, -10});
    EXPECT_TRUE(IsVisibleFromCamera(Box({100, 100, 0}, {1, 1}), *_camera)) << "follows the camera";
}

}  // namespace
}  // namespace Oxbrace
