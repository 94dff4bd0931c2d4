/*
 * Sweeps one shape along a motion past another that stands still, and compares the span of contact
 * with values worked out by hand. Enter and exit are fractions of the motion, and they may lie
 * outside 0..1 when the shapes already touch at the start. No result at all means the shapes never
 * touch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Shape2D.h"

namespace physicstest {
namespace {

using engine::Shape2D;
using engine::Vec2;

TEST(Shape2DTest, SweepFindsWhenAMovingShapeTouchesAnother) {
    const float inf = INFINITY;
    struct Case {
        const char* what;
        Shape2D moving;
        Vec2 motion;
        Shape2D still;
        bool touches;
        float enter, exit;  // checked when touches
    };
    // For the thin box the circle touches while its centre is within 0.5 + 0.01 of x 0; from -5
    // over a motion of 10 that is 4.49 / 10 to 5.51 / 10. The clipped corner is 0.566 from the
    // path, so a radius of 0.6 covers sqrt(0.36 - 0.32) = 0.2 of it on each side of the middle:
    // 0.2 / 5.657 = 0.0354 around 0.5.
    const Case cases[] = {
        {"circle through a thin box",
         Shape2D::Circle({-5, 0}, 0.5f),
         {10, 0},
         Shape2D::Box({0, 0}, {0.02f, 1}, 0),
         true,
         0.449f,
         0.551f},
        {"circles head on",
         Shape2D::Circle({-4, 0}, 1),
         {8, 0},
         Shape2D::Circle({0, 0}, 1),
         true,
         0.25f,
         0.75f},
        {"circles overlapping and parting",
         Shape2D::Circle({0, 0}, 1),
         {4, 0},
         Shape2D::Circle({1, 0}, 1),
         true,
         -0.25f,
         0.75f},
        {"still and overlapping: always",
         Shape2D::Circle({0, 0}, 1),
         {0, 0},
         Shape2D::Box({0.5f, 0}, {1, 1}, 0),
         true,
         -inf,
         inf},
        {"still and apart: never",
         Shape2D::Circle({3, 0}, 1),
         {0, 0},
         Shape2D::Box({0, 0}, {1, 1}, 0),
         false,
         0,
         0},
        // Along x + y = 1.8, which keeps 0.566 from the box's corner: inside the box's bounds grown by
        // the radius, but outside its rounded corner.
        {"circle past a corner",
         Shape2D::Circle({-1.1f, 2.9f}, 0.5f),
         {4, -4},
         Shape2D::Box({0, 0}, {1, 1}, 0),
         false,
         0,
         0},
        {"bigger circle clips the corner",
         Shape2D::Circle({-1.1f, 2.9f}, 0.6f),
         {4, -4},
         Shape2D::Box({0, 0}, {1, 1}, 0),
         true,
         0.4646f,
         0.5354f},
        {"box through a turned thin box",
         Shape2D::Box({-5, 0}, {0.2f, 0.2f}, 0),
         {10, 0},
         Shape2D::Box({0, 0}, {0.02f, 2}, 45),
         true,
         0.4786f,
         0.5214f},
        {"turned boxes meeting tip to tip",
         Shape2D::Box({-3, 1.3f}, {1, 1}, 45),
         {6, 0},
         Shape2D::Box({0, 0}, {1, 1}, 45),
         true,
         0.4810f,
         0.5190f},
        // Their bounds overlap; the turned squares themselves do not.
        {"turned boxes apart",
         Shape2D::Box({1.2f, 1.2f}, {1, 1}, 45),
         {0, 0},
         Shape2D::Box({0, 0}, {1, 1}, 45),
         false,
         0,
         0},
        {"box past a circle",
         Shape2D::Box({-5, 1.2f}, {1, 1}, 0),
         {10, 0},
         Shape2D::Circle({0, 0}, 0.5f),
         false,
         0,
         0},
        {"box over a circle",
         Shape2D::Box({-5, 0.9f}, {1, 1}, 0),
         {10, 0},
         Shape2D::Circle({0, 0}, 0.5f),
         true,
         0.42f,
         0.58f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The motion belongs to the shape the call is made on; the one passed in stays where it
        // is.
        auto span = c.moving.Sweep(c.still, c.motion);
        // Asserted, so that a wrong answer ends the test before the span is read.
        ASSERT_EQ(span.has_value(), c.touches);
        if (!span) continue;
        // Infinite ends need an exact comparison: inf - inf is NaN, which no tolerance accepts.
        if (std::isinf(c.enter)) {
            EXPECT_EQ(span->enter, c.enter);
            EXPECT_EQ(span->exit, c.exit);
        } else {
            EXPECT_NEAR(span->enter, c.enter, 1e-3f);
            EXPECT_NEAR(span->exit, c.exit, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace physicstest
