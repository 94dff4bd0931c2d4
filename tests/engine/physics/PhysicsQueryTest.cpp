/*
 * Asks Physics2D for rays and overlaps against a board of colliders whose places are known, and
 * compares names, order and distances with values worked out by hand. The fixture's constructor
 * builds the board anew for each test, and the expected lists of overlaps follow the order in
 * which it makes the colliders. Later tests change the colliders between queries to show that
 * answers follow the current state without a physics step. The last ones cover the caller's result
 * buffers and refused arguments.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

// Keeps the order of the query's results, so comparing these lists checks order as well as
// content.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders) names.push_back(c->Name());
    return names;
}

// A small board of colliders, each placed so that a naive test (no offset, no rotation, no scale,
// no layer filter) would give a different answer:
//   Box      units, size 2x1 with offset (1, 0): spans x 0..2, y -0.5..0.5
//   Circle   slots, radius 0.5 with offset (0, 1) at (5, 0): centred at (5, 1)
//   Turned   default, 2x2 turned 45 degrees at (0, 5): a diamond
//   Round    default, radius 0.5 under a parent scaled (2, 3) at (10, 0): radius 1.5
//   Stretched default, 1x1 under the same kind of parent at (10, 10): 2x3
//   Trigger  units, a trigger circle of radius 1 at (-5, 0)
//   Off      a disabled 20x20 box, and Asleep, the same on an inactive object: never found
class PhysicsQueryTest : public PhysicsFixture {
protected:
    // The order of creation is part of the expectations: a query that touches both Box and Circle
    // is expected to list Box first. Objects made without a layer argument are on the default
    // layer, so a Units or Slots mask leaves them out.
    PhysicsQueryTest() {
        Box(Make("Box", {0, 0}, UNITS), {2, 1}, false, {1, 0});
        Circle(Make("Circle", {5, 0}, SLOTS), 0.5f, false, {0, 1});
        GameObject& turned = Make("Turned", {0, 5});
        // Turned by 45 degrees, the square of half size 1 reaches sqrt(2) = 1.414 from its centre
        // along x and y, so it spans y 3.586 to 6.414, while its faces stay at distance 1.
        turned.transform().SetLocalRotationZ(45);
        Box(turned, {2, 2});
        GameObject& roundParent = Make("RoundParent", {10, 0});
        // The unequal scale shows which axis a circle follows: 0.5 * 3 = 1.5, the larger one,
        // where x alone would give 1.
        roundParent.transform().SetLocalScale({2, 3, 1});
        Circle(Make("Round", {0, 0}, 0, &roundParent.transform()), 0.5f);
        GameObject& stretchedParent = Make("StretchedParent", {10, 10});
        stretchedParent.transform().SetLocalScale({2, 3, 1});
        Box(Make("Stretched", {0, 0}, 0, &stretchedParent.transform()), {1, 1});
        Circle(Make("Trigger", {-5, 0}, UNITS), 1, true);
        // This box and Asleep's cover -10..10 on both axes, so a query near the origin that failed
        // to leave them out would report them at once.
        Box(Make("Off", {0, 0}, UNITS), {20, 20}).SetEnabled(false);
        GameObject& asleep = Make("Asleep", {0, 0}, UNITS);
        Box(asleep, {20, 20});
        asleep.SetActive(false);
    }
};

TEST_F(PhysicsQueryTest, RaysMeetTheRightColliderAtTheRightPlace) {
    // Component of a unit vector at 45 degrees, used for the ray at the turned box and for the
    // normal it gets back.
    const float s = std::sqrt(0.5f);
    const LayerMask units = PhysicsLayers::GetMask({"Units"}), slots = PhysicsLayers::GetMask({"Slots"});
    struct Case {
        const char* what;
        Vec2 origin, direction;
        float distance;
        LayerMask mask;
        const char* expected;  // nullptr: no hit
        float hitDistance;
        Vec2 normal;
    };
    // Distances come from the board. Turned: from (-2, 7) to the centre (0, 5) is 2.8284, less 1
    // for the face, 1.8284. Round: from y -5 to the lower edge at -1.5 is 3.5. Stretched spans x
    // 9..11 and y 8.5..11.5, giving 4 from x 5 and 2.5 from y 14. A ray that starts inside reports
    // distance 0 and a normal against its direction.
    const Case cases[] = {
        {"box face past its offset", {-2, 0}, {1, 0}, 100, units, "Box", 2, {-1, 0}},
        {"direction need not be unit", {-2, 0}, {7, 0}, 100, units, "Box", 2, {-1, 0}},
        {"circle at its offset", {3, 1}, {1, 0}, 100, slots, "Circle", 1.5f, {-1, 0}},
        {"mask leaves the circle out", {3, 1}, {1, 0}, 100, units, nullptr, 0, {}},
        {"too short", {3, 1}, {1, 0}, 1.4f, slots, nullptr, 0, {}},
        {"exactly long enough", {3, 1}, {1, 0}, 1.5f, slots, "Circle", 1.5f, {-1, 0}},
        {"starts inside", {1, 0}, {0, 1}, 100, units, "Box", 0, {0, -1}},
        {"turned box face", {-2, 7}, {s, -s}, 100, PhysicsLayers::ALL_LAYERS, "Turned", 2.8284f - 1, {-s, s}},
        {"scaled circle", {10, -5}, {0, 1}, 100, PhysicsLayers::ALL_LAYERS, "Round", 3.5f, {0, -1}},
        {"scaled box", {5, 10}, {1, 0}, 100, PhysicsLayers::ALL_LAYERS, "Stretched", 4, {-1, 0}},
        {"scaled box, y", {10, 14}, {0, -1}, 100, PhysicsLayers::ALL_LAYERS, "Stretched", 2.5f, {0, 1}},
        {"triggers are hit", {-8, 0}, {1, 0}, 100, units, "Trigger", 2, {-1, 0}},
        {"heading away", {3, 0}, {1, 0}, 100, units, nullptr, 0, {}},
        {"disabled and inactive are not there", {-2, 3}, {1, 0}, 100, units, nullptr, 0, {}},
        {"zero direction picks what holds the origin", {1.5f, 0.25f}, {0, 0}, 50, units, "Box", 0, {}},
        {"zero direction over nothing", {2.5f, 0}, {0, 0}, 50, units, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        // The message reads the hit, but gtest evaluates it just when the expectation fails, and
        // then there is a hit to read. The continue keeps the checks below from using an empty
        // result.
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value()) << "hit " << hit->collider->Name();
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->Name(), c.expected);
        EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f);
        EXPECT_TRUE(NearlyEqual(hit->normal, c.normal)) << hit->normal.x << ", " << hit->normal.y;
        // The distance is in world units along the normalized direction. For the direction (7, 0)
        // the point is (-2, 0) + (1, 0) * 2 = (0, 0); without normalizing it would land at x 12.
        EXPECT_TRUE(NearlyEqual(hit->point, c.origin + c.direction.Normalized() * c.hitDistance));
        // The fraction is the share of the distance allowed, not of the direction's length: a hit
        // at 2 with a limit of 100 gives 0.02.
        EXPECT_NEAR(hit->fraction, c.hitDistance / c.distance, 1e-5f);
    }
}

TEST_F(PhysicsQueryTest, RaycastAllAndNonAllocGiveTheNearestFirst) {
    // Box was made before Trigger, so only sorting can put Trigger first.
    auto all = Physics2D::RaycastAll({-8, 0}, {1, 0}, 20, PhysicsLayers::GetMask({"Units"}));
    // From x -8 the Trigger's near edge at -6 is 2 away and the Box's at 0 is 8 away, which is 8 /
    // 20 = 0.4 of the ray. The size is asserted because the lines below index into the result.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->Name(), "Trigger");
    EXPECT_NEAR(all[0].distance, 2, 1e-5f);
    EXPECT_EQ(all[1].collider->Name(), "Box");
    EXPECT_NEAR(all[1].distance, 8, 1e-5f);
    EXPECT_NEAR(all[1].fraction, 0.4f, 1e-5f);

    // With room for one hit, the slot must go to the nearest on the path, not to the first one
    // found: Box and Round lie on this ray too.
    RaycastHit2D one[1];
    EXPECT_EQ(Physics2D::RaycastNonAlloc({-8, 0}, {1, 0}, one, 20), 1);
    EXPECT_EQ(one[0].collider->Name(), "Trigger");
    RaycastHit2D three[3];
    // Going left from x 12 the ray meets Round's edge at 11.5, Box's at 2 and Trigger's at -4.
    // Circle's lowest point is at y 0.5, so the ray along y 0 passes under it.
    ASSERT_EQ(Physics2D::RaycastNonAlloc({12, 0}, {-1, 0}, three), 3);
    EXPECT_EQ(three[0].collider->Name(), "Round");
    EXPECT_EQ(three[1].collider->Name(), "Box");
    EXPECT_EQ(three[2].collider->Name(), "Trigger");
    // An empty buffer is a valid argument and gives a count of 0, even though this ray has
    // colliders on it.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({-8, 0}, {1, 0}, std::span<RaycastHit2D>{}), 0);
}

TEST_F(PhysicsQueryTest, OverlapsRespectShapesOffsetsAndMasks) {
    using V = std::vector<std::string>;
    const LayerMask all = PhysicsLayers::ALL_LAYERS;
    const LayerMask units = PhysicsLayers::GetMask({"Units"}), slots = PhysicsLayers::GetMask({"Slots"});
    struct Case {
        const char* what;
        std::function<std::vector<Collider2D*>()> query;
        V expected;
    };
    // The queries are stored as lambdas that capture the masks by reference and run in the loop
    // below, so one table can mix points, boxes and circles.
    const Case cases[] = {
        {"point inside the offset box",
         [&] {
             return Physics2D::OverlapPointAll({1, 0}, all);
         },
         V{"Box"}},
        {"point on the corner counts",
         [&] {
             // This is Box's upper right corner exactly: the border belongs to the shape.
             return Physics2D::OverlapPointAll({2, 0.5f}, all);
         },
         V{"Box"}},
        {"point just outside",
         [&] {
             return Physics2D::OverlapPointAll({2.01f, 0}, all);
         },
         V{}},
        {"point under the box's unmoved place",
         [&] {
             // Without its offset Box would span x -1..1 and hold this point.
             return Physics2D::OverlapPointAll({-0.5f, 0}, all);
         },
         V{}},
        {"circle at its offset, masked out",
         [&] {
             return Physics2D::OverlapPointAll({5, 1}, units);
         },
         V{}},
        {"circle at its offset",
         [&] {
             return Physics2D::OverlapPointAll({5, 1}, slots);
         },
         V{"Circle"}},
        {"inside the diamond",
         [&] {
             // A point is in the diamond while |dx| + |dy| is at most 1.414; here it is 0.6 + 0.6
             // = 1.2.
             return Physics2D::OverlapPointAll({0.6f, 5.6f}, all);
         },
         V{"Turned"}},
        {"in the diamond's bounds, outside it",
         [&] {
             // Here 0.9 + 0.9 = 1.8 is too much, although each offset alone is within the 1.414 of
             // the bounds.
             return Physics2D::OverlapPointAll({0.9f, 5.9f}, all);
         },
         V{}},
        {"box touching two",
         [&] {
             // The query spans x 2..5 and y -0.5..0.5. It shares just an edge with Box at x 2 and
             // a single point, (5, 0.5), with Circle, so touching has to count as overlap.
             return Physics2D::OverlapBoxAll({3.5f, 0}, {3, 1}, 0, all);
         },
         V{"Box", "Circle"}},
        {"turned box inside the trigger",
         [&] {
             // The small box lies wholly within the circle and no outlines cross, so a test that
             // looks for crossing edges alone would miss it.
             return Physics2D::OverlapBoxAll({-5, 0}, {0.1f, 0.1f}, 45, all);
         },
         V{"Trigger"}},
        {"box between colliders",
         [&] {
             return Physics2D::OverlapBoxAll({3, 3}, {1, 1}, 0, all);
         },
         V{}},
        // Two unit squares whose axis-aligned bounds overlap but whose turned shapes do not.
        {"turned box by a turned box",
         [&] {
             // Along the diagonal the centres are 1.55 * 1.414 = 2.19 apart, while Turned reaches
             // 1 and the query 0.5, so they are separate. Along x the bounds reach 1.414 + 0.707 =
             // 2.12, more than the 1.55 between the centres.
             return Physics2D::OverlapBoxAll({1.55f, 6.55f}, {1, 1}, 45, all);
         },
         V{}},
        {"circle touching the box's edge",
         [&] {
             // The circle's top is at y -0.5, exactly Box's lower corner at (0, -0.5).
             return Physics2D::OverlapCircleAll({0, -1}, 0.5f, all);
         },
         V{"Box"}},
        {"circle in the box's corner gap",
         [&] {
             // The corner (2, 0.5) is sqrt(0.3 * 0.3 + 0.3 * 0.3) = 0.424 from the centre: a
             // radius of 0.4 falls short though its bounds overlap the box, and 0.45 in the next
             // case reaches it.
             return Physics2D::OverlapCircleAll({2.3f, 0.8f}, 0.4f, all);
         },
         V{}},
        {"circle reaching the corner",
         [&] {
             return Physics2D::OverlapCircleAll({2.3f, 0.8f}, 0.45f, all);
         },
         V{"Box"}},
        {"circle against the scaled circle",
         [&] {
             // The centres are 2 apart and the radii sum to 1.5 + 0.6 = 2.1. Had Round been scaled
             // by x alone, 1 + 0.6 would not reach.
             return Physics2D::OverlapCircleAll({12, 0}, 0.6f, all);
         },
         V{"Round"}},
        {"first only",
         [&] {
             // The single form returns a pointer, null when nothing is touched. Both Box and
             // Circle touch this query, and Box was made first.
             Collider2D* c = Physics2D::OverlapBox({3.5f, 0}, {3, 1}, 0, all);
             return c ? std::vector<Collider2D*>{c} : std::vector<Collider2D*>{};
         },
         V{"Box"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(c.query()), c.expected);
    }
    ASSERT_NE(Physics2D::OverlapPoint({5, 1}), nullptr);
    // No mask is passed, so the default has to include the Slots layer.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1})->Name(), "Circle");
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1}, units), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({-5, 0}, 0.1f)->Name(), "Trigger");
}

// A collider's shape is kept while nothing it stands on changed: every change that moves, turns or
// stretches it, above it in the tree or in its own numbers, gives the shape a collider made after the
// change has, to the bit.
TEST_F(PhysicsQueryTest, AColliderShapeFollowsEveryChangeAboveItAndOfItsOwn) {
    struct Case {
        const char* name;
        std::function<void(GameObject& top, GameObject& middle, GameObject& self)> change;
    };
    const std::vector<Case> cases = {
        {"itself moved",
         [](GameObject&, GameObject&, GameObject& self) {
             MoveTo(self, {0.3f, -2});
         }},
        {"its parent moved",
         [](GameObject&, GameObject& middle, GameObject&) {
             MoveTo(middle, {5, 1});
         }},
        {"the top turned",
         [](GameObject& top, GameObject&, GameObject&) { top.transform().SetLocalRotationZ(30); }},
        {"its parent stretched",
         [](GameObject&, GameObject& middle, GameObject&) {
             middle.transform().SetLocalScale({2, 0.5f, 1});
         }},
        {"the top squashed flat",
         [](GameObject& top, GameObject&, GameObject&) {
             // Minus zero equals zero under ==, so a wrong sign in the kept shape shows just
             // because the comparison below is made on bits.
             top.transform().SetLocalScale({-0.0f, 1, 1});
         }},
        {"put under another parent",
         [](GameObject& top, GameObject&, GameObject& self) {
             self.transform().SetParent(&top.transform(), false);
         }},
        {"its offset changed",
         [](GameObject&, GameObject&, GameObject& self) {
             // The fields are assigned directly, with no call on the collider that could announce
             // it, so WorldShape has to notice the new numbers by itself.
             self.GetComponent<BoxCollider2D>()->offset = {0.5f, 0.25f};
             self.GetComponent<CircleCollider2D>()->offset = {0.5f, 0.25f};
         }},
        {"its size changed",
         [](GameObject&, GameObject&, GameObject& self) {
             self.GetComponent<BoxCollider2D>()->size = {3, 0.5f};
             self.GetComponent<CircleCollider2D>()->radius = 2;
         }},
    };
    // Compares exact bits rather than floats: 0 and -0 count as different, and a NaN would match
    // itself.
    auto bits = [](const Shape2D& s) {
        return std::vector<uint32_t>{
            std::bit_cast<uint32_t>(s.center.x),   std::bit_cast<uint32_t>(s.center.y),
            std::bit_cast<uint32_t>(s.axisX.x),    std::bit_cast<uint32_t>(s.axisX.y),
            std::bit_cast<uint32_t>(s.halfSize.x), std::bit_cast<uint32_t>(s.halfSize.y),
            std::bit_cast<uint32_t>(s.radius)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two trees alike: the first has its shapes worked out before the change, the second only after.
        auto tree = [&](bool readBefore) {
            GameObject& top = Make("top", {1, 2});
            top.transform().SetLocalRotationZ(10);
            GameObject& middle = Make("middle", {-1, 0.5f}, PhysicsLayers::DEFAULT_LAYER, &top.transform());
            middle.transform().SetLocalScale({1.5f, 1.5f, 1});
            GameObject& self = Make("self", {0.5f, 0.5f}, PhysicsLayers::DEFAULT_LAYER, &middle.transform());
            BoxCollider2D& box = Box(self, {1, 2}, false, {0.1f, 0});
            CircleCollider2D& circle = Circle(self, 0.5f, false, {0.1f, 0});
            // Reading the shapes is the whole point here and the results are dropped: it gives the
            // collider a shape to keep, which the change must then make stale.
            if (readBefore) box.WorldShape(), circle.WorldShape();
            c.change(top, middle, self);
            return std::pair{bits(box.WorldShape()), bits(circle.WorldShape())};
        };
        // Both trees stand in the same world under the same names, which does no harm because the
        // changes work through references and not by lookup.
        const auto kept = tree(true), fresh = tree(false);
        EXPECT_EQ(kept.first, fresh.first) << "the box";
        EXPECT_EQ(kept.second, fresh.second) << "the circle";
        // Throws away the world with both trees, and on the first pass the board too. The values
        // compared above are copies of bits, so nothing still points into the old world.
        FreshWorld();
    }
}

TEST_F(PhysicsQueryTest, CollidersLeaveQueriesWhenDisabledDeactivatedOrDoomed) {
    // Of the enabled colliders just Box holds this point, so the list is either empty or Box
    // alone.
    auto boxAt = [] { return Names(Physics2D::OverlapPointAll({1, 0})); };
    using V = std::vector<std::string>;
    GameObject& box = *world->FindByPath("Box");
    // Asking for the base class finds the box collider, whatever its concrete type.
    Collider2D& collider = *box.GetComponent<Collider2D>();

    collider.SetEnabled(false);
    EXPECT_EQ(boxAt(), V{});
    collider.SetEnabled(true);
    EXPECT_EQ(boxAt(), V{"Box"});
    box.SetActive(false);
    EXPECT_EQ(boxAt(), V{});
    box.SetActive(true);
    EXPECT_EQ(boxAt(), V{"Box"});
    // Moving is seen at once, without a physics step.
    MoveTo(box, {0, -3});
    EXPECT_EQ(boxAt(), V{});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, -3})), V{"Box"});
    // The object lives on until the frame runs, so the query itself has to leave out doomed
    // objects.
    GameObject::Destroy(box);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, -3})), V{})
        << "an object waiting for its end is not found";
    // The frame carries out the destruction; box and collider must not be used after this line.
    Frame();
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, -3})), V{});
}

TEST_F(PhysicsQueryTest, OverlapBoxNonAllocStopsAtTheResultLimit) {
    std::vector<Collider2D*> crates;
    for (int i = 0; i < 5; ++i)
        crates.push_back(&Box(Make("Crate" + std::to_string(i), {20.0f + i, -10}, SHOTS), {0.5f, 0.5f}));
    // A disabled crate in the middle has to be skipped without leaving a gap in the results or
    // using up a slot.
    crates[1]->SetEnabled(false);
    Collider2D* const sentinel = nullptr;
    const LayerMask shots = PhysicsLayers::GetMask({"Shots"});
    struct Case {
        size_t capacity;
        int count;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, 0, {}},
        {1, 1, {"Crate0"}},
        {3, 3, {"Crate0", "Crate2", "Crate3"}},
        {10, 4, {"Crate0", "Crate2", "Crate3", "Crate4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        // One slot more than the query is given, so that a write just past the span lands in
        // memory the test owns and can look at.
        std::vector<Collider2D*> results(c.capacity + 1, sentinel);
        // The query spans x 17..27 and y -11..-9 and so covers all five crates; the capacity and
        // the disabled crate alone decide the count.
        int count =
            Physics2D::OverlapBoxNonAlloc({22, -10}, {10, 2}, 0, std::span(results).first(c.capacity), shots);
        ASSERT_EQ(count, c.count);
        // Cuts the list to the results and the slot after them, so back() is the first slot that
        // should be untouched. With capacity 10 and 4 hits that is slot 4, still inside the span:
        // unused room must not be written either.
        results.resize(static_cast<size_t>(count) + 1);
        EXPECT_EQ(results.back(), sentinel) << "wrote past its count";
        results.pop_back();
        EXPECT_EQ(Names(results), c.names);
    }
    Collider2D* circleHits[2];
    // The circle spans x 21.7..22.3. Crate2 spans 21.75..22.25, and its neighbours end at 21.25
    // and begin at 22.75. Just the first slot is read afterwards, as the second is never set.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({22, -10}, 0.3f, circleHits, shots), 1);
    EXPECT_EQ(circleHits[0]->Name(), "Crate2");
}

TEST_F(PhysicsQueryTest, BadArgumentsAreRejectedWithTheQueryNamed) {
    const float nan = std::nanf("");
    // The same value is accepted as a distance but refused as part of a point or a direction.
    const float inf = Physics2D::INFINITE_DISTANCE;
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Between them the calls pass a NaN or an infinity in a point, direction, distance or angle,
    // and a negative distance, size or radius.
    const Case cases[] = {
        {"Raycast",
         [&] {
             Physics2D::Raycast({nan, 0}, {1, 0});
         }},
        {"Raycast",
         [&] {
             Physics2D::Raycast({0, 0}, {inf, 0});
         }},
        {"RaycastAll",
         [&] {
             Physics2D::RaycastAll({0, 0}, {1, 0}, -1);
         }},
        {"RaycastNonAlloc",
         [&] {
             RaycastHit2D hit[1];
             Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, hit, nan);
         }},
        {"OverlapPoint",
         [&] {
             Physics2D::OverlapPoint({0, inf});
         }},
        {"OverlapBox",
         [&] {
             Physics2D::OverlapBox({0, 0}, {-1, 1}, 0);
         }},
        {"OverlapBoxNonAlloc",
         [&] {
             Collider2D* out[1];
             Physics2D::OverlapBoxNonAlloc({0, 0}, {1, 1}, nan, out);
         }},
        {"OverlapCircle",
         [&] {
             Physics2D::OverlapCircle({0, 0}, -0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            // The colon after the name makes the match exact: an error naming
            // Physics2D::RaycastAll does not pass for Raycast, nor one naming OverlapBox for
            // OverlapBoxNonAlloc.
            EXPECT_NE(std::string(e.what()).find(std::string("Physics2D::") + c.name + ":"),
                      std::string::npos)
                << e.what();
        }
    }
    // An endless ray is the default, not an error.
    EXPECT_TRUE(Physics2D::Raycast({-100, 0}, {1, 0}, inf).has_value());
}

}  // namespace
}  // namespace physicstest
