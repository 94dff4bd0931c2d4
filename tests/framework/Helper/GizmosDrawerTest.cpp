/*
 * Draws shapes through the gizmo helper and reads back what the line overlay recorded. Most tests
 * compare the stored segments or colours directly. One goes further and steps frames with a camera
 * present, to see which lines reach the render backend and for how long. The overlay is static, so
 * the fixture turns it on and empties it before a test, then restores it afterwards.
 */
#include "framework/Helper/GizmosDrawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "framework/Helper/DebugLineOverlay.h"
#include "tests/engine/ui/UIFixture.h"

namespace Oxbrace {
namespace {

using engine::Color;
using engine::Vec3;
using Shape = DebugLineOverlay::Shape;

struct Segment {
    Vec3 from, to;
};

class GizmosDrawerTest : public uitest::UIFixture {
protected:
    GizmosDrawerTest() {
        DebugLineOverlay::SetEnabled(true);
        DebugLineOverlay::Clear();
    }
    ~GizmosDrawerTest() override {
        DebugLineOverlay::Clear();
        // The overlay goes back to the state that the build type calls for, which also undoes the
        // test that switches it off.
        DebugLineOverlay::SetEnabled(engine::Device::IsDevelopmentBuild());
    }
    static std::vector<Segment> Segments() {
        std::vector<Segment> out;
        // Shapes of another kind are skipped, so tests that must count them read Shapes()
        // themselves.
        for (const Shape& s : DebugLineOverlay::Shapes())
            if (s.kind == DebugLineOverlay::EShape::Line) out.push_back({s.points[0], s.points[1]});
        return out;
    }
    static void ExpectSegments(const std::vector<Segment>& expected, const std::string& what) {
        const std::vector<Segment> actual = Segments();
        // The fatal check returns here on a size mismatch, which keeps the loop below from
        // indexing past the end of expected. Segments are matched in drawing order and direction,
        // so swapped end points fail as well.
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_TRUE(engine::NearlyEqual(actual[i].from, expected[i].from))
                << what << " #" << i << " from";
            EXPECT_TRUE(engine::NearlyEqual(actual[i].to, expected[i].to)) << what << " #" << i << " to";
        }
    }
};

TEST_F(GizmosDrawerTest, ShapesAreMadeOfTheSegmentsTheyDescribe) {
    const float c30 = std::cos(30 * engine::DEG2RAD), s30 = std::sin(30 * engine::DEG2RAD);
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::vector<Segment> expected;
    };
    const std::vector<Case> cases = {
        {"arrow",
         [] {
             // The direction is reduced to unit length before the length is applied: (0, 5, 0)
             // with length 2 ends at (1, 1 + 2, 0). A zero direction, as in the next case, draws
             // nothing.
             GizmosDrawer::DrawArrow({1, 1, 0}, {0, 5, 0}, 2);
         },
         {{{1, 1, 0}, {1, 3, 0}}}},
        {"arrow without a direction",
         [] {
             GizmosDrawer::DrawArrow({1, 1, 0}, {}, 2);
         },
         {}},
        {"arrow head swept back from +x",
         [] {
             // Four strokes start at the tip (1, 0, 0). Each has length 1 and leans 30 degrees off
             // the reversed direction, two of them in the xy plane and two in the xz plane.
             GizmosDrawer::DrawArrowEnd({}, {1, 0, 0}, Color::White(), 1, 30);
         },
         {{{1, 0, 0}, {1 - c30, s30, 0}},
          {{1, 0, 0}, {1 - c30, -s30, 0}},
          {{1, 0, 0}, {1 - c30, 0, s30}},
          {{1, 0, 0}, {1 - c30, 0, -s30}}}},
        {"cross",
         [] {
             GizmosDrawer::DrawCross({0, 0, 3}, 2);
         },
         {{{-1, -1, 3}, {1, 1, 3}}, {{-1, 1, 3}, {1, -1, 3}}}},
        {"rectangle",
         [] {
             // The outline lies at the centre's z plus half the depth, 1 + 2/2 = 2, with x at plus
             // and minus 2 and y at plus and minus 1.
             GizmosDrawer::DrawRectangle(Vec3{0, 0, 1}, Vec3{4, 2, 2});
         },
         {{{2, 1, 2}, {-2, 1, 2}},
          {{-2, 1, 2}, {-2, -1, 2}},
          {{-2, -1, 2}, {2, -1, 2}},
          {{2, -1, 2}, {2, 1, 2}}}},
        {"rectangle from a Rect draws nothing",
         [] {
             GizmosDrawer::DrawRectangle(engine::Rect{0, 0, 1, 1});
         },
         {}},
        {"handle bounds draw nothing",
         [] {
             GizmosDrawer::DrawHandlesBounds(engine::Rect{-1, -1, 2, 2}, engine::Color::White());
         },
         {}},
        {"ray",
         [] {
             GizmosDrawer::DrawRay({{1, 0, 0}, {0, 1, 0}}, 3);
         },
         {{{1, 0, 0}, {1, 3, 0}}}},
        {"gizmo cube turned with its transform",
         [] {
             engine::GameObject& go = engine::GameObject::Create("box");
             go.transform().SetPosition({10, 0, 0});
             go.transform().SetRotationZ(90);
             // The centre is local to the transform, so the corner (2, 1) turns to (-1, 2) and
             // then moves by 10 to (9, 2). The depth of 2 does not shift this outline away from z
             // = 0.
             GizmosDrawer::DrawGizmoCube(go.transform(), {1, 0, 0}, {2, 2, 2});
         },
         // corners (2, 1), (0, 1), (0, -1), (2, -1) turned a quarter about the object at (10, 0)
         {{{9, 2, 0}, {9, 0, 0}},
          {{9, 0, 0}, {11, 0, 0}},
          {{11, 0, 0}, {11, 2, 0}},
          {{11, 2, 0}, {9, 2, 0}}}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, since segments otherwise pile up within a frame.
        DebugLineOverlay::Clear();
        c.draw();
        ExpectSegments(c.expected, c.what);
    }
}

TEST_F(GizmosDrawerTest, APointIsAnOctahedronOfFifteenEdges) {
    GizmosDrawer::DrawPoint({0, 0, 0}, 1);
    const std::vector<Segment> segments = Segments();
    // An octahedron with corners 1 away from its centre has 12 edges of length sqrt(2), and its 3
    // diagonals of length 2 bring the total to 15.
    ASSERT_EQ(segments.size(), 15u);
    for (const Segment& s : segments) {
        const float length = (s.to - s.from).Length();
        EXPECT_TRUE(std::fabs(length - 2) < 1e-5f || std::fabs(length - std::sqrt(2.0f)) < 1e-5f) << length;
    }
}

TEST_F(GizmosDrawerTest, TheAllZeroColourIsDrawnWhiteWhereItStandsForNoColour) {
    const Color none{0, 0, 0, 0};
    GizmosDrawer::DrawCross({}, 1, none);
    GizmosDrawer::DrawCube({}, none, {1, 1, 1});  // the cube keeps the colour it is given
    const auto& shapes = DebugLineOverlay::Shapes();
    // The cross adds two shapes and the cube four, so index 0 belongs to the cross and index 2 is
    // the first one of the cube.
    ASSERT_EQ(shapes.size(), 6u);
    EXPECT_EQ(shapes[0].color, Color::White());
    EXPECT_EQ(shapes[2].color, none);
}

TEST_F(GizmosDrawerTest, LinesShowForOneFrameOrForTheirDurationThroughTheMainCamera) {
    engine::GameObject& cam = engine::GameObject::Create("Main Camera");
    cam.AddComponent<engine::Camera>();
    Frame();
    // This ray has no duration and lasts for one frame; the green one below is given 0.05 s.
    GizmosDrawer::DrawRay({{0, 0, 0}, {1, 0, 0}}, 2, Color(1, 0, 0, 1));
    GizmosDrawer::DrawRay({{0, 0, 0}, {0, 1, 0}}, 2, Color(0, 1, 0, 1), 0.05f);
    // Asks the backend again on each call, so it must be used after the frame it is meant to
    // describe.
    auto lines = [this] {
        std::vector<engine::DrawCall> found;
        for (const engine::DrawCall& call : Backend().LastFrame())
            if (call.kind == engine::DrawCall::EKind::DrawLine) found.push_back(call);
        return found;
    };
    Frame();
    ASSERT_EQ(lines().size(), 2u);
    const engine::Camera& camera = *cam.GetComponent<engine::Camera>();
    // A length of 2 along x ends at world (2, 0), and the backend receives that point already
    // converted to screen coordinates.
    EXPECT_TRUE(engine::NearlyEqual(lines()[0].points[1], camera.WorldToScreenPoint({2, 0})));
    Frame();
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].color, Color(0, 1, 0, 1));
    Frames(3);  // 0.05 s is three frames at 60 a second
    EXPECT_TRUE(lines().empty());
}

TEST_F(GizmosDrawerTest, NothingIsKeptWhileTheOverlayIsOff) {
    DebugLineOverlay::SetEnabled(false);
    // Drawing while disabled must drop the shapes at once instead of holding them until the
    // overlay is switched on.
    GizmosDrawer::DrawPoint({}, 1);
    EXPECT_TRUE(DebugLineOverlay::Shapes().empty());
}

}  // namespace
}  // namespace Oxbrace
