/*
 * Moves objects between frames and reads from one shared log which trigger messages each side
 * heard, in which order and in which frame. Components on the objects write to that log, and some
 * also deactivate, destroy or step from inside a handler, so contacts change while they are being
 * told. Many tests run a first frame just to give colliders a known place, since the next step
 * sweeps from there. Tables of cases start each case with FreshWorld, which replaces the world and
 * clears the log but leaves the layer matrix alone.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using V = std::vector<std::string>;

// Strikes the first collider it touches and goes back to its pool (is deactivated), as a shot does.
class Striker : public Component, public ITriggerHandler2D {
public:
    explicit Striker(std::vector<std::string>& log) : _log(&log) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        _log->push_back(Name() + ".Strike(" + other.Name() + ")");
        // Takes the striker out in the middle of the step, so contacts found for it earlier in the
        // same step must not be told any more.
        gameObject().SetActive(false);
    }

private:
    // Points to the fixture's log and does not own it. All components of a test share it, which
    // makes the order between objects visible.
    std::vector<std::string>* _log;
};

// Destroys whatever it touches.
class Destroyer : public Component, public ITriggerHandler2D {
public:
    explicit Destroyer(std::vector<std::string>& log) : _log(&log) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        _log->push_back(Name() + ".Destroy(" + other.Name() + ")");
        // The other object is just marked here and still exists while the rest of the step runs.
        GameObject::Destroy(other.gameObject());
    }

private:
    std::vector<std::string>* _log;
};

class TriggerContactTest : public PhysicsFixture {};

// Follows one pair through its whole life. The frame of the first touch gives Enter without Stay,
// later frames in touch give Stay, and the frame that parts them gives Exit without Stay.
TEST_F(TriggerContactTest, EnterThenStayThenExitOnBothObjects) {
    GameObject& mover = Make("M", {-3, 0});
    Collider2D& m = Circle(mover, 0.5f, true);
    Record(mover);
    GameObject& target = Make("T", {0, 0});
    Collider2D& t = Box(target, {1, 1});
    Record(target);

    Frame();
    MoveTo(mover, {-1.2f, 0});  // its whole path stays short of the box
    Frame();
    MoveTo(mover, {0, 0});
    Frame();
    EXPECT_TRUE(PhysicsSystem::IsTouching(m, t));
    // One pair is one contact, although both of its objects are told.
    EXPECT_EQ(PhysicsSystem::ContactCount(), 1u);
    // Stay comes once a frame whether or not anything moved: the first of these two frames has a
    // move, the second has none.
    MoveTo(mover, {0.3f, 0});
    Frame();
    Frame();
    // The sweep still starts in touch with the box, but the end of the frame decides: they are
    // apart, so the pair hears Exit.
    MoveTo(mover, {3, 0});
    Frame();
    EXPECT_FALSE(PhysicsSystem::IsTouching(m, t));
    EXPECT_EQ(PhysicsSystem::ContactCount(), 0u);
    Frame();
    EXPECT_EQ(log, (V{"F1", "F2", "F3", "M.Enter(T)", "T.Enter(M)", "F4", "M.Stay(T)", "T.Stay(M)", "F5",
                      "M.Stay(T)", "T.Stay(M)", "F6", "M.Exit(T)", "T.Exit(M)", "F7"}));
}

TEST_F(TriggerContactTest, ContactEndsWhenEitherSideLeaves) {
    struct Case {
        const char* what;
        std::function<void(GameObject& m, GameObject& t)> act;
        V after;  // the log from the act on, over two more frames
    };
    // Entries before "F3" were heard during the act itself, those after it in the next step. When
    // a collider is disabled its own side hears Exit first; when the step finds the end, the usual
    // order M before T holds.
    const Case cases[] = {
        // Disabling a collider tells both objects at once: both are still active.
        {"mover's collider disabled",
         [](GameObject& m, GameObject&) { m.GetComponent<Collider2D>()->SetEnabled(false); },
         V{"act", "M.Exit(T)", "T.Exit(M)", "F3", "F4"}},
        {"target's collider disabled",
         [](GameObject&, GameObject& t) { t.GetComponent<Collider2D>()->SetEnabled(false); },
         V{"act", "T.Exit(M)", "M.Exit(T)", "F3", "F4"}},
        // An inactive object hears nothing; its partner does.
        {"mover deactivated", [](GameObject& m, GameObject&) { m.SetActive(false); },
         V{"act", "T.Exit(M)", "F3", "F4"}},
        {"mover's parent deactivated",
         [](GameObject& m, GameObject&) { m.transform().Parent()->gameObject().SetActive(false); },
         V{"act", "T.Exit(M)", "F3", "F4"}},
        // A doomed object leaves at the next step; the partner still gets a live collider to look at.
        {"mover destroyed", [](GameObject& m, GameObject&) { GameObject::Destroy(m); },
         V{"act", "F3", "T.Exit(M)", "F4"}},
        {"no longer a trigger",
         [](GameObject& m, GameObject&) { m.GetComponent<Collider2D>()->isTrigger = false; },
         V{"act", "F3", "M.Exit(T)", "T.Exit(M)", "F4"}},
        {"layers set to ignore each other",
         [](GameObject&, GameObject&) { PhysicsLayers::IgnoreLayerCollision(UNITS, SHOTS); },
         V{"act", "F3", "M.Exit(T)", "T.Exit(M)", "F4"}},
        {"mover put on another layer",
         [](GameObject& m, GameObject&) {
             // This rule alone leaves the contact as it is, since M is still on Shots; it takes
             // effect through the change of layer on the next line.
             PhysicsLayers::IgnoreLayerCollision(SLOTS, UNITS);
             m.SetLayer(SLOTS);
         },
         V{"act", "F3", "M.Exit(T)", "T.Exit(M)", "F4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        // The matrix is static and survives FreshWorld, so rules set by an earlier case are undone
        // here.
        PhysicsLayers::IgnoreLayerCollision(UNITS, SHOTS, false);
        PhysicsLayers::IgnoreLayerCollision(SLOTS, UNITS, false);
        // M hangs under a parent so that one case can deactivate it from above.
        GameObject& holder = Make("Holder", {0, 0});
        GameObject& m = Make("M", {0, 0}, SHOTS, &holder.transform());
        Circle(m, 0.5f, true);
        Record(m);
        GameObject& t = Make("T", {0.5f, 0}, UNITS);
        Box(t, {1, 1});
        Record(t);
        // The first frame enters and the second stays, so each act meets a settled contact. This
        // is also why the expected logs go on with F3.
        Frame();
        Frame();
        // Drops the Enter and Stay lines, then marks the moment of the act so that the messages
        // sent at once can be told from the later ones.
        log.clear();
        log.push_back("act");
        c.act(m, t);
        Frames(2);
        EXPECT_EQ(log, c.after);
    }
}

// Turning a collider off and on again between two frames must not go unnoticed: the Exit is heard
// at once, before the next frame mark, and the following step enters anew instead of staying.
TEST_F(TriggerContactTest, AReenabledColliderEntersAgain) {
    GameObject& m = Make("M", {0, 0});
    Collider2D& collider = Circle(m, 0.5f, true);
    GameObject& t = Make("T", {0, 0});
    Box(t, {1, 1});
    Record(t);
    Frame();
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    Frame();
    // The same through the object: deactivating M ends the contact for T, and M comes back as a
    // newcomer.
    m.SetActive(false);
    m.SetActive(true);
    Frame();
    EXPECT_EQ(log, (V{"F1", "T.Enter(M)", "T.Exit(M)", "F2", "T.Enter(M)", "T.Exit(M)", "F3", "T.Enter(M)"}));
}

TEST_F(TriggerContactTest, PairsFollowTheTriggerFlagTheMatrixAndTheObject) {
    PhysicsLayers::IgnoreLayerCollision(UNITS, SLOTS);
    struct Case {
        const char* what;
        int layerA, layerB;
        bool triggerA, triggerB;
        bool sameObject;
        bool touch;
    };
    const Case cases[] = {
        {"trigger and solid", UNITS, SHOTS, true, false, false, true},
        {"two triggers", UNITS, SHOTS, true, true, false, true},
        {"two solids: no contacts are simulated", UNITS, SHOTS, false, false, false, false},
        {"layers that ignore each other", UNITS, SLOTS, true, false, false, false},
        {"same layer", UNITS, UNITS, true, false, false, true},
        {"two colliders on one object", UNITS, UNITS, true, false, true, false},
    };
    std::vector<std::pair<Collider2D*, Collider2D*>> pairs;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The pairs stand 10 apart, far more than their sizes, so a contact can arise just within
        // a pair.
        Vec2 at{0, 10.0f * static_cast<float>(i)};
        GameObject& a = Make(std::string("A") + std::to_string(i), at, c.layerA);
        GameObject& b = c.sameObject ? a : Make(std::string("B") + std::to_string(i), at, c.layerB);
        // Both colliders are centred on the same point, so shape never decides the outcome; flags,
        // layers and the object do. In the last case a and b are the same object.
        pairs.emplace_back(&Circle(a, 1, c.triggerA), &Box(b, {1, 1}, c.triggerB));
    }
    Frame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(PhysicsSystem::IsTouching(*pairs[i].first, *pairs[i].second), cases[i].touch);
    }
    // Three of the six cases touch. Counting them catches a stray contact between objects of
    // different cases.
    EXPECT_EQ(PhysicsSystem::ContactCount(), 3u);
}

TEST_F(TriggerContactTest, AFastMoverCannotPassThroughAThinTargetInOneFrame) {
    struct Case {
        const char* what;
        bool boxMover;
        float wallAngle;
        float pathY;
        Vec2 wallFrom, wallTo;
        bool hit;
    };
    // The wall is 0.02 thick and 1 high, so upright it ends at y 0.5. A circle of radius 0.1
    // reaches it from paths below 0.6: 0.55 grazes, 0.65 misses. In the moving cases both cross
    // their ways at the same pace: halfway the mover is at x 0 and the wall at y 0, which is a
    // hit, or at y -10, which is not.
    const Case cases[] = {
        {"circle", false, 0, 0, {0, 0}, {0, 0}, true},
        {"box", true, 0, 0, {0, 0}, {0, 0}, true},
        {"turned wall", false, 60, 0, {0, 0}, {0, 0}, true},
        {"grazing the wall's end", false, 0, 0.55f, {0, 0}, {0, 0}, true},
        {"just past the wall's end", false, 0, 0.65f, {0, 0}, {0, 0}, false},
        // The wall ends the frame far from the path; they met halfway through it.
        {"wall moving across the path", false, 0, 0, {0, -3}, {0, 3}, true},
        {"wall moving, passing behind", false, 0, 0, {0, -13}, {0, -7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        GameObject& mover = Make("P", {-10, c.pathY});
        if (c.boxMover)
            Box(mover, {0.2f, 0.2f}, true);
        else
            Circle(mover, 0.1f, true);
        GameObject& wall = Make("W", c.wallFrom);
        wall.transform().SetLocalRotationZ(c.wallAngle);
        Box(wall, {0.02f, 1});
        Record(wall);
        // Gives both colliders a known place, from which the next step sweeps them.
        Frame();
        MoveTo(mover, {10, c.pathY});
        // Both are moved before the step, so the sweep has to use their motion relative to each
        // other.
        MoveTo(wall, c.wallTo);
        Frame();
        // The mover ends the frame beyond the wall, so Enter and Exit both fall in that one frame.
        EXPECT_EQ(Heard(), (c.hit ? V{"W.Enter(P)", "W.Exit(P)"} : V{}));
    }
}

TEST_F(TriggerContactTest, AMoverMeetsWhatIsOnItsPathInOrderOfTime) {
    // The far unit joins first, so only the order along the path can put the near one first.
    GameObject& far = Make("Far", {5, 0});
    Box(far, {1, 1});
    Record(far);
    GameObject& near = Make("Near", {-3, 0});
    Box(near, {1, 1});
    Record(near);
    GameObject& shot = Make("P", {-10, 0});
    Circle(shot, 0.1f, true);
    // The Striker sits on the shot, which has no recorder; the units log what they hear
    // themselves.
    shot.AddComponent<Striker>(log);
    Frame();
    // The shot's centre meets Near at x -3.6 and Far at 4.4, at 0.32 and 0.72 of the path.
    // Contacts of one step are told in that order.
    MoveTo(shot, {10, 0});
    Frame();
    // One more frame shows that nothing about the far unit arrives late.
    Frame();
    // The shot leaves at its first strike: the near unit hears it go, the far one never meets it.
    EXPECT_EQ(log, (V{"F1", "F2", "Near.Enter(P)", "P.Strike(Near)", "Near.Exit(P)", "F3"}));
}

// Within one contact the object made first is told first, so the order of creation decides who
// acts before the other can.
TEST_F(TriggerContactTest, AHandlerMayDestroyTheOtherObject) {
    struct Case {
        const char* what;
        bool victimFirst;  // the victim's side of the contact is told first
        bool victimStrikesBack;
        V heard;
        bool victimSurvives;
    };
    const Case cases[] = {
        // The doomed victim hears nothing more; the killer hears it leave as it is torn down.
        {"victim told first", true, false,
         V{"F1", "U.Enter(K)", "K.Enter(U)", "K.Destroy(U)", "K.Exit(U)", "F2"}, false},
        {"killer told first", false, false, V{"F1", "K.Enter(U)", "K.Destroy(U)", "K.Exit(U)", "F2"}, false},
        // The killer is doomed before its turn, so it is not told and strikes no one.
        {"victim strikes first", true, true, V{"F1", "U.Enter(K)", "U.Destroy(K)", "U.Exit(K)", "F2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        // Wrapped in a lambda so it can run before or after K is made, as the case asks.
        auto makeVictim = [&] {
            GameObject& u = Make("U", {0.5f, 0});
            Box(u, {1, 1});
            Record(u);
            // Added after the recorder: the log shows that U heard the contact before U acts on
            // it. K is put together in the same order.
            if (c.victimStrikesBack) u.AddComponent<Destroyer>(log);
        };
        if (c.victimFirst) makeVictim();
        GameObject& k = Make("K", {0, 0});
        Circle(k, 0.5f, true);
        Record(k);
        k.AddComponent<Destroyer>(log);
        if (!c.victimFirst) makeVictim();
        Frames(2);
        EXPECT_EQ(log, c.heard);
        EXPECT_EQ(world->FindByPath("U") != nullptr, c.victimSurvives);
        // K is gone exactly when the victim struck back; together with the line above, one of the
        // two survives in each case.
        EXPECT_EQ(world->FindByPath("K") == nullptr, c.victimStrikesBack);
        // Tearing down either object must leave no contact behind that names it.
        EXPECT_EQ(PhysicsSystem::ContactCount(), 0u);
    }
}

TEST_F(TriggerContactTest, APlacedObjectIsNotSweptFromWhereItWas) {
    struct Case {
        const char* what;
        std::function<void(GameObject& m)> place;
        bool hit;
    };
    const Case cases[] = {
        {"moved",
         [](GameObject& m) {
             // The circle goes from x -5 to 5 in one frame, across the wall at 0.
             MoveTo(m, {5, 0});
         },
         true},
        {"marked as teleported",
         [](GameObject& m) {
             // Marked before the move; the next step then takes the collider where it finds it and
             // sweeps nothing.
             m.GetComponent<Collider2D>()->MarkTeleported();
             MoveTo(m, {5, 0});
         },
         false},
        // Taken from a pool: enabled, then placed, before its first step.
        {"re-enabled and placed",
         [](GameObject& m) {
             // Deactivating makes the collider forget the place it had in the first frame, so no
             // mark is needed here.
             m.SetActive(false);
             m.SetActive(true);
             MoveTo(m, {5, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        GameObject& m = Make("M", {-5, 0});
        Circle(m, 0.2f, true);
        GameObject& wall = Make("W", {0, 0});
        Box(wall, {0.1f, 2});
        Record(wall);
        // Without this step the mover would have no earlier place to be swept from, and the first
        // case could not hit.
        Frame();
        c.place(m);
        Frame();
        EXPECT_EQ(Heard(), (c.hit ? V{"W.Enter(M)", "W.Exit(M)"} : V{}));
    }
}

// A crowd of boxes placed at random, most of them overlapping others along both axes, on layers that
// meet and layers that meet nothing, some triggers, one on a NaN; then half of them are put somewhere
// else. Every pair that should touch does and no other, as checking every pair by hand finds, and each
// side of each pair hears whether it stayed in touch, came into touch or left it.
TEST_F(TriggerContactTest, InACrowdExactlyThePairsThatShouldTouchDo) {
    // Slots is set to ignore all four layers used here, itself included, so its boxes touch
    // nothing. Units ignore each other but still meet Shots and the default layer.
    PhysicsLayers::IgnoreLayerCollision(SLOTS, UNITS, true);
    PhysicsLayers::IgnoreLayerCollision(SLOTS, SHOTS, true);
    PhysicsLayers::IgnoreLayerCollision(SLOTS, SLOTS, true);
    PhysicsLayers::IgnoreLayerCollision(SLOTS, PhysicsLayers::DEFAULT_LAYER, true);
    PhysicsLayers::IgnoreLayerCollision(UNITS, UNITS, true);
    // A fixed seed gives the same crowd on each run, so a failure can be repeated.
    engine::Random::InitState(4242);
    const int layers[] = {UNITS, SHOTS, SLOTS, PhysicsLayers::DEFAULT_LAYER};
    auto anywhere = [] {
        // Braces evaluate from left to right, so x is drawn before y and the sequence does not
        // depend on the compiler.
        return Vec2{engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-4.0f, 4.0f)};
    };
    struct Placed {
        // Owned by the world of this round; the list is made anew after FreshWorld, so no pointer
        // outlives its collider.
        BoxCollider2D* box;
        Vec2 size;
        Rect before, after;
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FreshWorld();
        std::vector<Placed> placed;
        for (int i = 0; i < 80; ++i) {
            Vec2 at = anywhere();
            Vec2 size{engine::Random::Range(0.1f, 1.5f), engine::Random::Range(0.1f, 2.5f)};
            // Set after the draw, so the other boxes keep their places in the random sequence.
            // Index 7 is odd, and the loop below moves just the even ones, so the NaN is there in
            // both frames.
            if (i == 7) at.x = std::numeric_limits<float>::quiet_NaN();
            // The array has four entries, so the integer Range has to leave out its upper bound:
            // the index runs 0..3.
            GameObject& go = Make("b" + std::to_string(i), at, layers[engine::Random::Range(0, 4)]);
            BoxCollider2D& box = Box(go, size, engine::Random::Range(0, 2) == 0);
            Record(go);
            // After starts equal to before, so boxes that are not moved need no further care.
            placed.push_back({&box, size, Rect::FromCenter(at, size), Rect::FromCenter(at, size)});
        }
        Frame();
        // Drops the messages of the first frame, leaving just what the second one tells.
        log.clear();
        for (size_t i = 0; i < placed.size(); i += 2) {
            Vec2 to = anywhere();
            // Without the mark the boxes would be swept to their new places and meet others on the
            // way, contacts that the before and after rectangles know nothing of.
            placed[i].box->MarkTeleported();
            MoveTo(placed[i].box->gameObject(), to);
            placed[i].after = Rect::FromCenter(to, placed[i].size);
        }
        Frame();

        size_t stays = 0, enters = 0, exits = 0;
        for (size_t a = 0; a < placed.size(); ++a)
            for (size_t b = a + 1; b < placed.size(); ++b) {
                const Placed& p = placed[a];
                const Placed& q = placed[b];
                // The same rule the step follows, written out: at least one trigger, and layers
                // that do not ignore each other.
                const bool may =
                    (p.box->isTrigger || q.box->isTrigger) &&
                    PhysicsLayers::LayersCollide(p.box->gameObject().Layer(), q.box->gameObject().Layer());
                // Plain rectangles are enough for checking by hand because no box here is turned,
                // scaled or offset.
                const bool was = may && p.before.Overlaps(q.before), is = may && p.after.Overlaps(q.after);
                EXPECT_EQ(PhysicsSystem::IsTouching(*p.box, *q.box), is)
                    << p.box->Name() << " and " << q.box->Name();
                // Each condition adds 0 or 1, and a pair falls into at most one of the three
                // counts; a pair apart in both frames falls into none.
                stays += was && is, enters += !was && is, exits += was && !is;
            }
        // A guard on the test itself: with few pairs in touch, the comparison of counts would pass
        // while proving little.
        EXPECT_GT(stays, 20u) << "the crowd is too thin to tell";
        EXPECT_GT(enters + exits, 20u) << "too little moved to tell";
        size_t heardStays = 0, heardEnters = 0, heardExits = 0;
        for (const auto& line : Heard()) {
            heardStays += line.find(".Stay(") != std::string::npos;
            heardEnters += line.find(".Enter(") != std::string::npos;
            heardExits += line.find(".Exit(") != std::string::npos;
        }
        // Each box has a recorder, so each pair is heard twice, once from either side.
        EXPECT_EQ(heardStays, 2 * stays);
        EXPECT_EQ(heardEnters, 2 * enters);
        EXPECT_EQ(heardExits, 2 * exits);
    }
}

TEST_F(TriggerContactTest, AStepAskedForByAHandlerIsRefused) {
    struct Stepper : Component, ITriggerHandler2D {
        void OnTriggerEnter2D(Collider2D&) override { PhysicsSystem::Step(); }
    };
    GameObject& a = Make("A", {0, 0});
    Circle(a, 1, true);
    a.AddComponent<Stepper>();
    Box(Make("B", {0, 0}), {1, 1});
    Record(*world->FindByPath("B"));
    // Set up before the frames, since the error is reported while the first one runs.
    ErrorCatcher errors;
    // A touches B in the first frame, which calls the handler; in the second the pair stays, so
    // Enter, and with it the error, does not come again.
    Frames(2);
    EXPECT_EQ(errors.errors, V{"PhysicsSystem::Step was called from a trigger handler; the call is ignored"});
    // One Enter and one Stay show that the refused call did no work: a step run inside the handler
    // would have told B something more within F1.
    EXPECT_EQ(log, (V{"F1", "B.Enter(A)", "F2", "B.Stay(A)"}));
}

}  // namespace
}  // namespace physicstest
