/*
 * Presses and releases on a large zone become log entries, "tap" or "swipe:" with the direction's
 * number, and the tests compare that log with what a move should give. Input goes through the
 * platform queue, one frame per event, or straight into the zone's handlers when two releases must
 * fall in one frame. The mapping from angle to direction is also checked alone, as a static
 * function.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "framework/UtilsComponent/SwipeZone.h"
#include "tests/framework/UtilsComponent/UtilsFixture.h"

namespace utilstest {
namespace {

using Dir = Oxbrace::SwipeZone::ESwipeDirection;

class SwipeZoneTest : public UtilsFixture {
protected:
    SwipeZoneTest() {
        canvas = &MakeCanvas();
        Image& image = MakeImage("Zone", *canvas, {}, {1000, 1800});
        zone = &image.gameObject().AddComponent<Oxbrace::SwipeZone>();
        zone->OnZonePressed.Add([this] { log.push_back("tap"); });
        zone->OnZoneSwiped.Add(
            [this](Dir d) { log.push_back("swipe:" + std::to_string(static_cast<int>(d))); });
        FrameOf(1.0 / 60.0);
        start = Center(*zone);
    }
    Oxbrace::SwipeZone* zone = nullptr;
    Vec2 start;
    std::vector<std::string> log;
};

// Moves in screen pixels (y down on screen, so a negative y is a swipe up).
TEST_F(SwipeZoneTest, ReleasesAreSwipesTapsOrNothingByDistance) {
    struct Case {
        Vec2 move;
        std::vector<std::string> expected;
    };
    // Less than 10 pixels is a tap, 10 to 50 inclusive is nothing, and 51 is already a swipe.
    // Screen y is flipped for the angle, so {200, -100} lies at about 27 degrees and goes right.
    const std::vector<Case> cases = {
        {{0, 0}, {"tap"}},
        {{9.9f, 0}, {"tap"}},
        {{10, 0}, {}},
        {{30, 0}, {}},
        {{50, 0}, {}},
        {{0, -51}, {"swipe:1"}},
        {{0, 120}, {"swipe:2"}},
        {{-80, 10}, {"swipe:3"}},
        {{200, -100}, {"swipe:4"}},
    };
    for (const Case& c : cases) {
        log.clear();
        PressAt(start);
        ReleaseAt(start + c.move);
        EXPECT_EQ(log, c.expected) << "move " << c.move.x << ", " << c.move.y;
    }
}

TEST_F(SwipeZoneTest, AnglesMapToDirectionsWithTheLowerEdgeOfEachQuarterIncluded) {
    struct Case {
        float angle;
        Dir expected;
    };
    // From 315 the circle wraps back into Right. NaN compares false with any bound and must give
    // None, not a direction.
    const std::vector<Case> cases = {
        {0, Dir::Right},       {44.99f, Dir::Right},       {45, Dir::Up},        {134.99f, Dir::Up},
        {135, Dir::Left},      {225, Dir::Down},           {314.99f, Dir::Down}, {315, Dir::Right},
        {359.99f, Dir::Right}, {std::nanf(""), Dir::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Oxbrace::SwipeZone::AngleToSwipeDirection(c.angle), c.expected) << c.angle;
}

TEST_F(SwipeZoneTest, ASecondReleaseInTheSameFrameIsIgnored) {
    PointerEventData data;
    data.position = start;
    zone->OnPointerDown(data);
    data.position = start + Vec2{0, -100};
    // No frame runs between the two releases, so the first must end the press by itself or the log
    // would hold two swipes.
    zone->OnPointerUp(data);
    zone->OnPointerUp(data);
    EXPECT_EQ(log, std::vector<std::string>{"swipe:1"});
    EXPECT_EQ(zone->SwipeDirection(), Dir::Up);
    EXPECT_NEAR(zone->Angle(), 90, 1e-3);
}

}  // namespace
}  // namespace utilstest
