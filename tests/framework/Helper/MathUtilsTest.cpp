/*
 * Checks angle, range, projection and rounding helpers against small tables of inputs with known
 * answers. Each table mixes ordinary values with the edges where such helpers tend to go wrong,
 * such as zero vectors, halves and very large numbers.
 */
#include "framework/Helper/MathUtils.h"

#include <gtest/gtest.h>

namespace Oxbrace {
namespace {

// For a = (1, 0) and b = (0, 1) the turn from b at 90 degrees on to a at 360 is 270. Identical
// directions must give 0, as a result of 360 would fail the comparison.
TEST(MathUtils, AngleBetween2DMeasuresTheCounterClockwiseTurnFromBToA) {
    struct Case {
        engine::Vec2 a, b;
        float degrees;
    };
    const Case cases[] = {
        {{1, 0}, {1, 0}, 0},
        {{1, 0}, {0, 1}, 270},
        {{0, 1}, {1, 0}, 90},
        {{0, -1}, {1, 0}, 270},
        {{-1, 0}, {1, 0}, 180},
        {{1, 1}, {1, 0}, 45},
        {{3, 0}, {0, 0.5f}, 270},  // lengths do not matter
        {{0, 0}, {1, 0}, 0},       // a zero vector has no direction
        {{1, 0}, {0, 0}, 0},
        {{1e30f, 0}, {0, 1e30f}, 270},  // long vectors must not overflow to a
                                        // wrong angle
        {{1e-20f, 0}, {0, 1e-20f}, 0},  // too short to measure
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MathUtils::AngleBetween2D(c.a, c.b), c.degrees, 1e-3f)
            << "(" << c.a.x << "," << c.a.y << ") vs (" << c.b.x << "," << c.b.y << ")";
}

TEST(MathUtils, Remap) {
    // 5 is half of the way from 0 to 10, so the result is 100 + 0.5 * 100 = 150.
    EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathUtils::Remap(20, 0, 10, 100, 200), 300) << "not clamped";
    EXPECT_FLOAT_EQ(MathUtils::Remap(-5, 0, 10, 100, 200), 50);
    EXPECT_FLOAT_EQ(MathUtils::Remap(2, 0, 4, 1, -1), 0) << "onto a falling range";
}

TEST(MathUtils, ClampAngleTakesOffOneTurnThenClamps) {
    struct Case {
        float angle, minimum, maximum, expected;
    };
    // At most one turn is taken off: -1000 becomes -640, not -280, and 725 becomes 365, which is
    // then clamped to 360. Exactly -360 is left alone.
    const Case cases[] = {
        {-400, -90, 90, -40}, {725, 0, 360, 360},      {400, 0, 360, 40},       {45, -90, 90, 45},
        {120, -90, 90, 90},   {-360, -720, 720, -360}, {-1000, -1000, 0, -640},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathUtils::ClampAngle(c.angle, c.minimum, c.maximum), c.expected) << c.angle;
}

TEST(MathUtils, DirectionsFromAngles) {
    struct Case {
        float angle;
        engine::Vec3 heading, direction2D;
    };
    // The two forms use different zero directions. The heading starts at +z and turns towards +x,
    // while the 2D direction starts at +x and turns towards +y.
    const Case cases[] = {
        {0, {0, 0, 1}, {1, 0, 0}},
        {90, {1, 0, 0}, {0, 1, 0}},
        {180, {0, 0, -1}, {-1, 0, 0}},
        {-90, {-1, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(engine::NearlyEqual(MathUtils::DirectionFromAngle(c.angle), c.heading)) << c.angle;
        EXPECT_TRUE(engine::NearlyEqual(MathUtils::DirectionFromAngle2D(c.angle), c.direction2D)) << c.angle;
    }
}

TEST(MathUtils, ProjectPointOnLineStaysOnTheSegment) {
    struct Case {
        engine::Vec3 point, start, end, projected;
        float distance;
    };
    // Points past an end are held to that end, and the distance is measured from there: (-3, 4)
    // projects to the origin, giving the 3-4-5 triangle and 5 rather than 4.
    const Case cases[] = {
        {{1, 2, 0}, {0, 0, 0}, {4, 0, 0}, {1, 0, 0}, 2},
        {{-3, 4, 0}, {0, 0, 0}, {4, 0, 0}, {0, 0, 0}, 5},  // before the start
        {{7, -4, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}, 5},  // beyond the end
        {{1, 1, 1}, {0, 0, 0}, {0, 0, 2}, {0, 0, 1}, 1.41421356f},
        {{3, 4, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 5},  // a zero-length segment is its start
        {{2, 2, 0}, {4, 0, 0}, {0, 4, 0}, {2, 2, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(engine::NearlyEqual(MathUtils::ProjectPointOnLine(c.point, c.start, c.end), c.projected))
            << c.point.x << "," << c.point.y << "," << c.point.z;
        EXPECT_NEAR(MathUtils::DistanceBetweenPointAndLine(c.point, c.start, c.end), c.distance, 1e-4f);
    }
}

TEST(MathUtils, NormalizeFloatRoundsHalvesToEven) {
    struct Case {
        float value;
        int places;
        float expected;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 rounds to 12 and 37.5 to
    // 38. Negative places round left of the point, so 1234.5 at -2 becomes 12 hundreds.
    const Case cases[] = {
        {0.125f, 2, 0.12f},    {0.375f, 2, 0.38f},  {2.5f, 0, 2}, {3.5f, 0, 4},      {-2.5f, 0, -2},
        {1.23456f, 3, 1.235f}, {1234.5f, -2, 1200}, {7, 2, 7},    {1e30f, 2, 1e30f},  // far outside the
                                                                                      // 32-bit range: still
                                                                                      // the value, not a
                                                                                      // wrapped integer
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(c.value, c.places), c.expected)
            << c.value << " to " << c.places;
}

}  // namespace
}  // namespace Oxbrace
