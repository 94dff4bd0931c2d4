#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonDataLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine {
namespace {

// The sample figure in a world, drawn through a camera that shows 10 x 10 units on a 500 x 500 screen.
class SkeletonAnimationTest : public coretest::CoreFixture {
protected:
    SkeletonAnimationTest() : _savedScreen(Screen::Size()) {
        Screen::SetSize(500, 500);
        GameObject::Create("camera").AddComponent<Camera>().orthographicSize = 5;
        data = SkeletonDataLoader::Load("looks/sample_figure.json");
        GameObject& go = GameObject::Create("figure");
        figure = &go.AddComponent<SkeletonAnimation>();
        figure->startingAnimation = "Idle";
        figure->SetSkeletonData(data);
        figure->GetAnimationState().onEvent.Add([this](const std::string& name) { events.push_back(name); });
    }
    ~SkeletonAnimationTest() override {
        Screen::SetSize(static_cast<int>(_savedScreen.x), static_cast<int>(_savedScreen.y));
    }

    std::vector<DrawCall> Render() {
        RenderSystem::Render(backend);
        auto calls = backend.LastFrame();
        return {calls.begin(), calls.end()};
    }
    // The screen points of the sword, the figure's one polygon with five corners.
    std::vector<Vec2> Sword() {
        for (const DrawCall& c : Render())
            if (c.kind == DrawCall::EKind::FillPolygon && c.points.size() == 5)
                return {c.points.begin(), c.points.end()};
        return {};
    }

    std::shared_ptr<const SkeletonData> data;
    SkeletonAnimation* figure = nullptr;
    HeadlessRenderBackend backend{{500, 500}};
    std::vector<std::string> events;

private:
    Vec2 _savedScreen;
};

TEST_F(SkeletonAnimationTest, PlaysItsStartingAnimationAndDrawsEveryVisiblePart) {
    Frame();
    EXPECT_EQ(figure->GetAnimationState().CurrentAnimationName(), "Idle");
    EXPECT_TRUE(figure->GetAnimationState().Current()->loop);  // the look's own flag

    size_t visible = 0;
    // One draw call is expected for each visible part, and hidden parts must add none.
    for (const auto& p : data->parts) visible += p.visible ? 1 : 0;
    EXPECT_EQ(Render().size(), visible);
    auto box = figure->ScreenRect(*Camera::Main());
    ASSERT_TRUE(box.has_value());
    // Standing on the origin, at the screen's centre, about 1.46 units (73 px) tall.
    EXPECT_NEAR(box->y + box->height, 250 + 0.07f * 50, 1);
    EXPECT_NEAR(box->height, 73, 4);
}

TEST_F(SkeletonAnimationTest, AnAttackMovesTheFigureAndRaisesItsHitsOnGameTime) {
    Frame();
    // The resting sword is the baseline, taken before the attack is set.
    std::vector<Vec2> rest = Sword();
    ASSERT_EQ(rest.size(), 5u);
    figure->GetAnimationState().SetAnimation("Attack", false);
    Frames(9);  // 0.15 s: the arm raised high
    std::vector<Vec2> raised = Sword();
    ASSERT_EQ(raised.size(), 5u);
    // Screen y grows downwards, so a raised tip has the smaller value; 20 pixels are 0.4 units
    // here.
    EXPECT_LT(raised[3].y, rest[3].y - 20) << "the sword's tip should be well above where it rested";
    EXPECT_TRUE(events.empty());
    // Together with the nine frames above this makes 60, one second of game time, by which both
    // hits have passed.
    Frames(51);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "hit"}));
}

TEST_F(SkeletonAnimationTest, PlaybackFollowsTheGameClockUnlessToldOtherwise) {
    Frame();
    figure->GetAnimationState().SetAnimation("Attack", false);
    // With the game clock stopped, 120 frames must raise nothing. The attack is still at its start
    // when unscaledTime is set, so the next 60 frames bring both hits.
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_TRUE(events.empty());
    figure->unscaledTime = true;
    Frames(60);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SkeletonAnimationTest, FlipAndTintChangeHowItIsDrawn) {
    Frame();
    std::vector<Vec2> right = Sword();
    figure->flipX = true;
    Frame();
    std::vector<Vec2> left = Sword();
    ASSERT_EQ(left.size(), right.size());
    for (size_t i = 0; i < left.size(); ++i) {
        // Mirrored about the figure's origin at x = 250 (Idle moves the arm a little between frames).
        EXPECT_NEAR(left[i].x - 250, -(right[i].x - 250), 1.0f);
        EXPECT_NEAR(left[i].y, right[i].y, 1.0f);
    }

    // The tint's green is 0 and its alpha 0.5, so no part may keep any green or be more opaque
    // than half, whatever its own colour. No frame runs in between, so the colour must take effect
    // at drawing time.
    figure->color = Color(1, 0, 0, 0.5f);
    for (const DrawCall& c : Render()) {
        EXPECT_EQ(c.color.g, 0);
        EXPECT_LE(c.color.a, 0.5f);
    }
    figure->color = Color::Clear();
    // A fully transparent figure should produce no draw calls at all, rather than invisible ones.
    EXPECT_TRUE(Render().empty());
}

TEST_F(SkeletonAnimationTest, ANewLookReplacesTheFigureAndItsTrack) {
    Frame();
    auto other =
        SkeletonDataLoader::Parse(R"({ "parts": [ { "name": "dot", "shape": "circle", "size": 0.2 } ],
        "animations": { "Idle": { "duration": 1, "loop": true } } })",
                                  "dot");
    int ended = 0;
    figure->GetAnimationState().onEnd.Add([&](const TrackEntry&) { ++ended; });
    figure->SetSkeletonData(other);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(figure->GetAnimationState().CurrentAnimationName(), "Idle");
    Frame();
    EXPECT_EQ(Render().size(), 1u);
}

// A figure wholly off the screen draws nothing and is not even posed, yet its animation plays on: its
// hits still land. Wherever it stands about the screen's edges, in whatever pose of any animation (a look
// that swings a long, growing arm included), a figure left undrawn has its whole posed box off the screen.
TEST_F(SkeletonAnimationTest, AFigureOffTheScreenDrawsNothingWhileItsAnimationGoesOn) {
    auto reaching = SkeletonDataLoader::Parse(
        R"({ "parts": [ { "name": "arm", "size": [0.2, 1], "center": [0, 0.5] },
                        { "name": "hand", "parent": "arm", "shape": "circle", "size": 0.4, "offset": [0, 1] } ],
        "animations": { "Swing": { "duration": 1, "loop": true, "keys": {
          "arm": [ { "t": 0, "rotation": 0, "scale": 1 }, { "t": 0.5, "rotation": 180, "scale": [1, 3],
                     "offset": [0.5, -1] }, { "t": 1, "rotation": 360, "scale": 1 } ],
          "hand": [ { "t": 0, "x": 0 }, { "t": 0.5, "x": 1.5, "scale": 2 }, { "t": 1, "x": 0 } ] } } } })",
        "reaching");
    const Rect screen{0, 0, 500, 500};
    for (const auto& [look, animation] : {std::pair{data, "Attack"}, std::pair{reaching, "Swing"}}) {
        figure->startingAnimation = animation;
        figure->SetSkeletonData(look);
        int drawn = 0, undrawn = 0;
        for (int frame = 0; frame < 240; ++frame) {
            // Round the screen's edges, from well inside to well outside.
            const float along = -9 + 0.075f * static_cast<float>(frame),
                        across = 4.2f + 0.25f * static_cast<float>(frame % 80);
            for (Vec3 at : {Vec3{along, across, 0}, Vec3{along, -across, 0}, Vec3{across, along, 0},
                            Vec3{-across, along, 0}}) {
                figure->transform().SetPosition(at);
                Frame();
                if (!Render().empty()) {
                    ++drawn;
                    continue;
                }
                ++undrawn;
                const std::optional<Rect> box = figure->ScreenRect(*Camera::Main());
                ASSERT_TRUE(box.has_value());
                EXPECT_FALSE(box->Overlaps(screen))
                    << animation << " at (" << at.x << ", " << at.y << "), frame " << frame
                    << ": undrawn, yet it reaches (" << box->x << ", " << box->y << ", " << box->width
                    << " x " << box->height << ")";
            }
        }
        EXPECT_GT(drawn, 20) << animation;
        EXPECT_GT(undrawn, 20) << animation;
    }

    // Far off, its attack still raises its hits.
    figure->startingAnimation = "Idle";
    figure->SetSkeletonData(data);
    figure->transform().SetPosition({100, 0, 0});
    Frame();
    events.clear();
    figure->GetAnimationState().SetAnimation("Attack", false);
    Frames(60);
    EXPECT_TRUE(Render().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "hit"}));
}

}  // namespace
}  // namespace engine
