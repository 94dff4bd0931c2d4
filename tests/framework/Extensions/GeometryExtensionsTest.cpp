/*
 * Checks the vector, rectangle and colour helpers with tables of inputs and hand-worked results.
 * The helpers are called on plain values, so these tests need no world or fixture and can run in
 * any order. Angles are signed degrees measured counterclockwise from the positive x axis, whereas
 * Rotate turns the other way for a positive angle.
 */
#include <gtest/gtest.h>

#include "framework/Extensions/ColorExtension.h"
#include "framework/Extensions/RectExtension.h"
#include "framework/Extensions/VectorExtension.h"

namespace Oxbrace {
namespace {

TEST(VectorExtension, AnglesOfStepsAndDirections) {
    struct Case {
        engine::Vec2 p, q;
        float degrees;
    };
    // The angle belongs to the step from p to q: (1, 1) to (0, 1) is the step (-1, 0), hence 180.
    // Steps pointing down give negative angles, so (-1, -1) is -135 and not 225.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 0},    {{0, 0}, {0, 1}, 90}, {{1, 1}, {0, 1}, 180},
        {{0, 0}, {0, -2}, -90}, {{2, 3}, {3, 4}, 45}, {{0, 0}, {-1, -1}, -135},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GetAngleInDegree(c.p, c.q), c.degrees, 1e-4f);
        EXPECT_NEAR(GetAngleInRadian(c.p, c.q), c.degrees * 0.017453292f, 1e-5f);
        // The 3D forms ignore z.
        EXPECT_NEAR(GetAngleInDegree(engine::Vec3{c.p.x, c.p.y, 5}, engine::Vec3{c.q.x, c.q.y, -9}),
                    c.degrees, 1e-4f);
        // The form with one argument takes a direction, so the difference of the points must give
        // the same angle as the points themselves.
        EXPECT_NEAR(GetAngleInDegree(c.q - c.p), c.degrees, 1e-4f);
    }
    EXPECT_NEAR(GetAngleInDegree(engine::Vec3{0, 3, 7}), 90, 1e-4f);
}

TEST(VectorExtension, RotateTurnsClockwise) {
    struct Case {
        engine::Vec2 v;
        float angle;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {{1, 0}, 90, {0, -1}},  {{0, 1}, 90, {1, 0}}, {{1, 0}, -90, {0, 1}},
        {{2, 0}, 180, {-2, 0}}, {{3, 4}, 0, {3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(engine::NearlyEqual(Rotate(c.v, c.angle), c.expected)) << c.angle;
        // The 3D form turns x and y only; the 7 in z has to come through unchanged.
        const engine::Vec3 turned = Rotate(engine::Vec3{c.v.x, c.v.y, 7}, c.angle);
        EXPECT_TRUE(engine::NearlyEqual(turned, engine::Vec3{c.expected.x, c.expected.y, 7})) << c.angle;
    }
}

TEST(RectExtension, IntersectsCountsSharedEdgesAndCorners) {
    const engine::Rect unit(0, 0, 1, 1);
    struct Case {
        engine::Rect other;
        bool expected;
    };
    // Rectangles are given as x, y, width, height. The one at x = -2 with width 1.5 ends at -0.5,
    // short of the unit square's left edge at 0.
    const Case cases[] = {
        {{0.5f, 0.5f, 1, 1}, true},          // overlapping
        {{0.25f, 0.25f, 0.5f, 0.5f}, true},  // inside
        {{-1, -1, 3, 3}, true},              // around
        {{1, 0, 1, 1}, true},                // shares the right edge
        {{0, -1, 1, 1}, true},               // shares the bottom edge
        {{1, 1, 1, 1}, true},                // shares a corner
        {{1.01f, 0, 1, 1}, false},
        {{0, 1.01f, 1, 1}, false},
        {{-2, 0, 1.5f, 1}, false},
        {{0, -2, 1, 1.5f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Intersects(unit, c.other), c.expected) << c.other.x << "," << c.other.y;
        EXPECT_EQ(Intersects(c.other, unit), c.expected) << "symmetric " << c.other.x << "," << c.other.y;
    }
}

TEST(ColorExtension, WithAlphaReplacesOnlyAlpha) {
    EXPECT_EQ(WithAlpha(engine::Color(0.1f, 0.2f, 0.3f, 0.4f), 0.9f), engine::Color(0.1f, 0.2f, 0.3f, 0.9f));
    EXPECT_EQ(WithAlpha(engine::Color(1, 1, 1, 1), 0), engine::Color(1, 1, 1, 0));
}

}  // namespace
}  // namespace Oxbrace
