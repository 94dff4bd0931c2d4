#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "game/Core/GameCamera.h"
#include "tests/engine/core/CoreFixture.h"

namespace Quillfen {
namespace {

class GameCameraTest : public coretest::CoreFixture {
protected:
    GameCameraTest() {
        engine::TweenManager::Reset();
        savedWidth = engine::Screen::Width();
        savedHeight = engine::Screen::Height();
    }
    ~GameCameraTest() override {
        engine::TweenManager::Reset();
        engine::Screen::SetSize(savedWidth, savedHeight);
    }

    GameCamera& MakeCamera() {
        auto& go = engine::GameObject::Create("Main Camera");
        cam = &go.AddComponent<engine::Camera>();
        auto& gameCamera = go.AddComponent<GameCamera>(GameCamera::Parts{
            .cam = cam, .normalPhoneData = {8, 7}, .tallPhoneData = {9, 7.5f}, .ipadPhoneData = {6.5f, 6}});
        Frame();  // Start
        return gameCamera;
    }
    void RunGameSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
    }

    engine::Camera* cam = nullptr;
    int savedWidth = 0, savedHeight = 0;
};

TEST_F(GameCameraTest, ScreenShapeChoosesTheSizes) {
    struct Case {
        int width, height;
        float defaultSize;
    };
    const Case cases[] = {
        {1080, 2160, 9},                      // exactly 2.0: tall
        {1080, 2400, 9},    {1080, 1920, 8},  // 16:9 is just above the tablet limit: a normal phone
        {1536, 2048, 6.5f},                   // 4:3 tablet
        {1000, 1775, 6.5f},                   // exactly 1.775: tablet-like
        {1000, 1800, 8},                      // between the two
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        GameCamera& gameCamera = MakeCamera();
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.defaultSize) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(gameCamera.CurCameraSizeData().defaultSize, c.defaultSize);
        engine::GameObject::Destroy(gameCamera.gameObject());
        Frame();
    }
}

TEST_F(GameCameraTest, ZoomsOnGameTimeWithSineEases) {
    engine::Screen::SetSize(1000, 1800);
    GameCamera& gameCamera = MakeCamera();
    engine::Time::SetTimeScale(2);
    gameCamera.ZoomIn(1);
    Frame();                // the tween takes its start
    RunGameSeconds(0.25f);  // half a second of game time
    // Easing in: less than half the way at half the time.
    EXPECT_GT(cam->orthographicSize, 7.5f);
    EXPECT_LT(cam->orthographicSize, 8.0f);
    RunGameSeconds(0.3f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);

    gameCamera.ZoomOut(1);
    Frame();
    RunGameSeconds(0.25f);
    EXPECT_GT(cam->orthographicSize, 7.5f);  // easing out: past half the way at half the time
    RunGameSeconds(0.3f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
    engine::Time::SetTimeScale(1);
}

// A give-up during the zoom-in must end at the home size, not where the old zoom would have left it.
TEST_F(GameCameraTest, ANewZoomDropsTheRunningOne) {
    engine::Screen::SetSize(1000, 1800);
    GameCamera& gameCamera = MakeCamera();
    gameCamera.ZoomIn(1);
    RunGameSeconds(0.3f);
    gameCamera.ZoomOut(0);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
    RunGameSeconds(1.5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);

    gameCamera.ZoomIn(1);
    RunGameSeconds(0.3f);
    gameCamera.ZoomOut(2);
    RunGameSeconds(2.5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
}

}  // namespace
}  // namespace Quillfen
