/*
 * Runs the engine without a window for UI tests: it builds a fresh world and application per test,
 * makes canvases and elements, and feeds pointer events through the platform. Each pointer helper
 * queues one event and then runs a frame, so its effects can be checked as soon as it returns.
 * Time, input, event and screen state is global, so it is reset around every test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/HeadlessPlatform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

// A headless application on a 540 x 1170 screen: a canvas scaled from 1080 x 1920 by 0.5, so one
// canvas unit is half a pixel. Frames run the real loop, so UI events come before Update.
class UIFixture : public testing::Test {
protected:
    // 540 / 1080 gives the scale of 0.5, so the canvas measures 1080 x 2340 units.
    static constexpr Vec2 SCREEN{540, 1170};

    explicit UIFixture(Vec2 screen = SCREEN) : platform(screen) {
        // The global state is cleared before the world and application exist, and the fixed seed
        // makes random values repeat from run to run.
        Time::Reset();
        Input::Reset();
        EventSystem::Reset();
        Random::InitState(7);
        world = std::make_unique<World>();
        app = std::make_unique<Application>(platform, *world, Application::Options{});
    }
    ~UIFixture() override {
        // The application was given a reference to the world, so it goes first. Both are destroyed
        // here, not with the members, so that nothing of theirs runs after the resets below.
        app.reset();
        world.reset();
        // A test may have passed its own screen size to the constructor; the next one must not
        // inherit it.
        Screen::SetSize(static_cast<int>(SCREEN.x), static_cast<int>(SCREEN.y));
        Time::Reset();
        Input::Reset();
        EventSystem::Reset();
    }

    RectTransform& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject& go = GameObject::Create<RectTransform>(name);
        go.AddComponent<Canvas>().sortingOrder = sortingOrder;
        go.AddComponent<CanvasScaler>();
        return Rt(go);
    }
    // An element centred on its parent's centre, pos and size in canvas units.
    RectTransform& MakeRect(const std::string& name, Transform& parent, Vec2 pos = {},
                            Vec2 size = {100, 100}) {
        RectTransform& rt = Rt(GameObject::Create<RectTransform>(name, &parent));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
    Image& MakeImage(const std::string& name, Transform& parent, Vec2 pos = {}, Vec2 size = {100, 100}) {
        return MakeRect(name, parent, pos, size).gameObject().AddComponent<Image>();
    }
    // The reference cast throws std::bad_cast if the object has a plain Transform.
    static RectTransform& Rt(GameObject& go) { return dynamic_cast<RectTransform&>(go.transform()); }
    static RectTransform& Rt(Component& c) { return dynamic_cast<RectTransform&>(c.transform()); }
    static Vec2 Center(const Component& c) {
        return dynamic_cast<RectTransform&>(c.transform()).ScreenRect().Center();
    }

    void Frame() { app->RunFrame(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Only queues the event; it takes effect when a frame runs.
    void Push(PlatformEvent::Kind kind, Vec2 at) {
        PlatformEvent e;
        e.kind = kind;
        e.position = at;
        platform.Push(e);
    }
    void Down(Vec2 at) {
        Push(PlatformEvent::Kind::PointerDown, at);
        Frame();
    }
    void Move(Vec2 at) {
        Push(PlatformEvent::Kind::PointerMove, at);
        Frame();
    }
    void Up(Vec2 at) {
        Push(PlatformEvent::Kind::PointerUp, at);
        Frame();
    }
    void Click(Vec2 at) {
        Down(at);
        Up(at);
    }
    // Moves there in even steps, one frame each.
    void MoveIn(Vec2 from, Vec2 to, int steps) {
        // Starts at 1, so `from` itself is not sent, and the last step lands on `to`: 100 pixels
        // in 4 steps gives 25, 50, 75 and 100.
        for (int i = 1; i <= steps; ++i)
            Move(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    HeadlessRenderBackend& Backend() { return platform.Backend(); }

    HeadlessPlatform platform;
    std::unique_ptr<World> world;
    std::unique_ptr<Application> app;
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, const std::string& what,
                           float eps = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.width, expected.width, eps) << what;
    EXPECT_NEAR(actual.height, expected.height, eps) << what;
}

}  // namespace uitest
