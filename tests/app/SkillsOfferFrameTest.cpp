/*
 * Plays the skills offer button in the built battle scene on three screen shapes and checks on
 * each of 1,800 frames that its rectangle stays inside. The test parameter is the screen's width
 * and height, set before the scene is built. The same loop records how far the rectangle's corner
 * travels, so a button that merely stands still on screen fails too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/SkillsOfferScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/Main/GameLayers.h"
#include "game/UI/Offer/SkillsOfferButton.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/Main/MainSceneKit.h"

namespace {

class SkillsOfferFrame : public coretest::CoreFixture,
                         public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The screen size is static and outlives the test, so it is put back here, where a failed
    // ASSERT cannot skip it.
    ~SkillsOfferFrame() override { engine::Screen::SetSize(1080, 1920); }
};

// The skills offer button roams the battle screen for as long as it shows: it bounces off the frame's
// walls, so it never leaves the screen, whatever the screen's shape.
TEST_P(SkillsOfferFrame, TheButtonBouncesAboutAndStaysWholeOnScreen) {
    const auto [width, height] = GetParam();
    engine::Screen::SetSize(width, height);
    Quillfen::GameLayers::Define();
    Quillfen::testing_main::CompleteGameScene();
    engine::GameObject& owner = engine::GameObject::Create("SkillsOffer");
    app::SkillsOfferScene::Build(owner);
    Frame();
    engine::GameObject* canvas = world->FindByPath("BattleCanvas");
    ASSERT_NE(canvas, nullptr);
    engine::Transform* found = canvas->transform().Find("skillsOfferButton");
    ASSERT_NE(found, nullptr);
    engine::GameObject* go = &found->gameObject();
    auto* rect = go->GetComponent<engine::RectTransform>();
    go->GetComponent<Quillfen::SkillsOfferButton>()->Show();
    // Each bound starts beyond any real coordinate, so the first frame sets all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 60 * 30; ++i) {
        Frame();
        const engine::Rect at = rect->ScreenRect();
        // One pixel of slack on each side: at a width of 540 the right edge may reach 541.
        ASSERT_GE(at.x, -1) << "frame " << i;
        ASSERT_GE(at.y, -1) << "frame " << i;
        ASSERT_LE(at.x + at.width, width + 1) << "frame " << i;
        ASSERT_LE(at.y + at.height, height + 1) << "frame " << i;
        minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
    }
    // Half a minute of bouncing sweeps much of the frame both ways.
    EXPECT_GT(maxX - minX, width / 3.0f);
    // This is the travel of the corner, so the button's own size adds nothing: at 1080 by 1920 it
    // must exceed 360 px across and 480 px in height.
    EXPECT_GT(maxY - minY, height / 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, SkillsOfferFrame,
                         testing::Values(std::pair{540, 1170}, std::pair{1080, 1920}, std::pair{1200, 900}));

}  // namespace
