/*
 * Checks vector helpers for swapping, rounding, random values, rotation and segment intersection.
 * The random tests reseed the engine's shared generator and compare against draws made by hand, so
 * they depend on the order and number of draws as well as on the values. The rotation tests cover
 * a flat turn, one given by Euler angles and one given by a quaternion, with inputs that would
 * expose a wrong direction or order.
 */
#include "framework/Helper/VectorHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace Oxbrace {
namespace {

// A fixed seed makes the random sequence the same on each run, and seeding again with it replays
// that sequence from the start.
constexpr uint32_t SEED = 4242;

TEST(VectorHelper, SwapExchangesAnyTwoVariables) {
    std::string a = "left", b = "right";
    VectorHelper::Swap(a, b);
    EXPECT_EQ(a, "right");
    EXPECT_EQ(b, "left");
    engine::Vec2 p{1, 2}, q{3, 4};
    VectorHelper::Swap(p, q);
    EXPECT_EQ(p, (engine::Vec2{3, 4}));
    EXPECT_EQ(q, (engine::Vec2{1, 2}));
}

TEST(VectorHelper, RoundVectorRoundsHalvesToEven) {
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and 2.5 to 2.
    EXPECT_EQ(VectorHelper::RoundVector(engine::Vec3{0.5f, 1.5f, 2.5f}), (engine::Vec3{0, 2, 2}));
    EXPECT_EQ(VectorHelper::RoundVector(engine::Vec3{-2.5f, 3.5f, -0.4f}), (engine::Vec3{-2, 4, 0}));
    EXPECT_EQ(VectorHelper::RoundVector(engine::Vec3{1.49f, -1.51f, 7}), (engine::Vec3{1, -2, 7}));
    EXPECT_EQ(VectorHelper::RoundVector(engine::Vec2{2.5f, -3.5f}), (engine::Vec2{2, -4}));
}

TEST(VectorHelper, RandomVectorDrawsXThenYThenZ) {
    const engine::Vec3 lo{-1, 10, 100}, hi{1, 20, 200};
    engine::Random::InitState(SEED);
    const float x = engine::Random::Range(lo.x, hi.x);
    const float y = engine::Random::Range(lo.y, hi.y);
    const float z = engine::Random::Range(lo.z, hi.z);
    // This extra draw marks the generator's position. If the helper made more or fewer than three
    // draws, its next value would no longer match.
    const float after = engine::Random::Value();

    engine::Random::InitState(SEED);
    EXPECT_EQ(VectorHelper::RandomVector(lo, hi), (engine::Vec3{x, y, z}));
    EXPECT_EQ(engine::Random::Value(), after);

    // The 2D form makes the same three draws, the last one for a z of 0.
    engine::Random::InitState(SEED);
    EXPECT_EQ(VectorHelper::RandomVector(lo.XY(), hi.XY()), (engine::Vec2{x, y}));
    EXPECT_EQ(engine::Random::Value(), after);
}

TEST(VectorHelper, RandomDirectionsAreUnitVectorsInTheFirstQuadrant) {
    engine::Random::InitState(SEED);
    // A sample of 200 from a fixed seed; components are checked to be non-negative, so the
    // directions cover a quadrant in 2D and an octant in 3D, not the whole circle or sphere.
    for (int i = 0; i < 200; ++i) {
        const engine::Vec2 d2 = VectorHelper::GetRandomDirVector2();
        const engine::Vec3 d3 = VectorHelper::GetRandomDirVector3();
        EXPECT_NEAR(d2.Length(), 1, 1e-5f);
        EXPECT_NEAR(d3.Length(), 1, 1e-5f);
        EXPECT_TRUE(d2.x >= 0 && d2.y >= 0);
        EXPECT_TRUE(d3.x >= 0 && d3.y >= 0 && d3.z >= 0);
    }
}

TEST(VectorHelper, RotationsAreCounterClockwise) {
    struct Case {
        engine::Vec3 point, pivot;
        float angle;
        engine::Vec3 expected;
    };
    const Case cases[] = {
        {{2, 1, 5}, {1, 1, 0}, 90, {1, 2, 0}},  // z of the result is 0
        {{2, 0, 0}, {0, 0, 0}, 180, {-2, 0, 0}},
        {{3, 3, 3}, {3, 3, 3}, 45, {3, 3, 0}},
        {{1, 0, 0}, {0, 0, 0}, -90, {0, -1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(
            engine::NearlyEqual(VectorHelper::RotatePointAroundPivot(c.point, c.pivot, c.angle), c.expected))
            << c.angle;

    EXPECT_TRUE(engine::NearlyEqual(VectorHelper::RotateVector2({1, 0}, 90), {0, 1}));
    EXPECT_TRUE(engine::NearlyEqual(VectorHelper::RotateVector2({1, 1}, -90), {1, -1}));
    // Compared with plain equality, so an angle of 0 may not introduce even a rounding error.
    EXPECT_EQ(VectorHelper::RotateVector2({0.3f, -7.1f}, 0), (engine::Vec2{0.3f, -7.1f}))
        << "exactly unchanged";
}

TEST(VectorHelper, ApproximatelyAndCross) {
    // 1.05f - 1.0f is not exactly 0.05f in float arithmetic, so the tolerance gets a little slack.
    // The case with tolerance 0 below shows that the limit itself is included.
    EXPECT_TRUE(VectorHelper::Approximately(1.0f, 1.05f, 0.05f + 1e-6f));
    EXPECT_FALSE(VectorHelper::Approximately(1.0f, 1.2f, 0.1f));
    EXPECT_TRUE(VectorHelper::Approximately(-3, -3, 0));
    // The value is a.x * b.y - a.y * b.x: positive when the second vector lies counter-clockwise
    // of the first, and 0 for parallel ones, as in 2 * 2 - 4 * 1.
    EXPECT_FLOAT_EQ(VectorHelper::CrossProduct2D({1, 0}, {0, 1}), 1);
    EXPECT_FLOAT_EQ(VectorHelper::CrossProduct2D({0, 1}, {1, 0}), -1);
    EXPECT_FLOAT_EQ(VectorHelper::CrossProduct2D({2, 4}, {1, 2}), 0);
}

TEST(VectorHelper, IntersectLineSegments2D) {
    struct Case {
        const char* what;
        engine::Vec2 a0, a1, b0, b1;
        bool meets;
        engine::Vec2 at;
    };
    // Shared end points count as a meeting. For collinear segments the answer is the middle of the
    // overlap: 0 to 2 and 1 to 3 share 1 to 2, so the point is 1.5, whichever way the second one
    // runs. A segment of zero length is treated as a point that may lie on the other.
    const Case cases[] = {
        {"crossing", {0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},
        {"diagonals", {0, 0}, {4, 4}, {0, 4}, {4, 0}, true, {2, 2}},
        {"touching at an end", {0, 0}, {2, 0}, {2, 0}, {2, 5}, true, {2, 0}},
        {"would cross if longer", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false, {0, 0}},
        {"second too short", {0, 0}, {2, 0}, {1, 1}, {1, 0.5f}, false, {0, 0}},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true, {1.5f, 0}},
        {"collinear, second reversed", {0, 0}, {2, 0}, {3, 0}, {1, 0}, true, {1.5f, 0}},
        {"collinear, one inside", {0, 0}, {4, 0}, {1, 0}, {2, 0}, true, {1.5f, 0}},
        {"collinear, apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {0, 0}},
        {"parallel lines", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},
        {"a point on the second", {1, 0}, {1, 0}, {0, 0}, {2, 0}, true, {1, 0}},
        {"a point off the second", {1, 1}, {1, 1}, {0, 0}, {2, 0}, false, {0, 0}},
        {"a point beyond the second", {5, 0}, {5, 0}, {0, 0}, {2, 0}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        // The start value appears in no expected result, so a miss must actively write (0, 0)
        // instead of leaving the argument untouched.
        engine::Vec2 at{-99, -99};
        EXPECT_EQ(VectorHelper::IntersectLineSegments2D(c.a0, c.a1, c.b0, c.b1, at), c.meets) << c.what;
        EXPECT_TRUE(engine::NearlyEqual(at, c.at)) << c.what << ": " << at.x << "," << at.y;
    }
}

TEST(VectorHelper, RotatePointAroundPivotByEulerAnglesTurnsAboutZThenXThenY) {
    struct Case {
        engine::Vec3 point, pivot, euler, expected;
    };
    // The single-axis rows fix the sign of each turn: about y, +x goes to -z, and about x, +y goes
    // to +z. The row with both x and z then fixes their order, because turning about x first would
    // leave (1, 0, 0) in place and end at (0, 1, 0).
    const Case cases[] = {
        {{2, 1, 5}, {1, 1, 0}, {0, 0, 90}, {1, 2, 5}},  // the 2D turn, keeping z
        {{1, 0, 0}, {}, {0, 90, 0}, {0, 0, -1}},         {{0, 1, 0}, {}, {90, 0, 0}, {0, 0, 1}},
        {{1, 0, 0}, {}, {90, 0, 90}, {0, 0, 1}},  // z first: x to y, then x tips y onto z
        {{3, 4, 5}, {3, 4, 5}, {10, 20, 30}, {3, 4, 5}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(
            engine::NearlyEqual(VectorHelper::RotatePointAroundPivot(c.point, c.pivot, c.euler), c.expected))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
}

// A turn given as a rotation, about any axis; the Euler form above goes through the same rotation.
TEST(VectorHelper, RotatePointAroundPivotByARotation) {
    const engine::Vec3 pivot{1, 2, 3};
    // A third of a turn about the diagonal moves each axis onto the next one, so the offset (2, 0,
    // 0) becomes (0, 2, 0) and a point on z lands on x.
    const engine::Quaternion third = engine::Quaternion::AngleAxis(120, {1, 1, 1});  // x to y to z to x
    EXPECT_TRUE(
        engine::NearlyEqual(VectorHelper::RotatePointAroundPivot(pivot + engine::Vec3{2, 0, 0}, pivot, third),
                            pivot + engine::Vec3{0, 2, 0}));
    EXPECT_TRUE(engine::NearlyEqual(VectorHelper::RotatePointAroundPivot({0, 0, 1}, {}, third), {1, 0, 0}));
    EXPECT_TRUE(engine::NearlyEqual(
        VectorHelper::RotatePointAroundPivot({4, -1, 2}, pivot, engine::Quaternion::Identity()), {4, -1, 2}));
    // Two turns in one: the right-hand one first.
    const engine::Quaternion both =
        engine::Quaternion::AngleAxis(90, {1, 0, 0}) * engine::Quaternion::AngleAxis(90, {0, 0, 1});
    // The z turn takes x to y and the x turn then takes y to z. In the opposite order the point
    // would end at (0, 1, 0).
    EXPECT_TRUE(engine::NearlyEqual(VectorHelper::RotatePointAroundPivot({1, 0, 0}, {}, both), {0, 0, 1}));
}

}  // namespace
}  // namespace Oxbrace
