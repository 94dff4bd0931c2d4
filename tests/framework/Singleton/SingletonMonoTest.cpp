/*
 * Checks singletons that are placed by hand and register themselves in Awake, and at the end the
 * plain Singleton that is constructed on first use. For the placed kind I() never creates: it
 * gives the registered instance or an empty result that throws when it is used. A second instance
 * marks its own object for destruction, which happens at the next step of the world. The tests
 * follow the registration through destruction, scene reloads and the end of the world.
 */
#include "framework/Singleton/SingletonMono.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/Singleton/Singleton.h"

namespace Oxbrace {
namespace {

class SoundBoard : public SingletonMono<SoundBoard> {
public:
    int ownAwakeSteps = 0;

protected:
    // The base call does the registering, so an override that left it out would never show up in
    // I(). It returns normally on a duplicate, and the lines after it run there as well.
    void Awake() override {
        SingletonMono::Awake();
        ++ownAwakeSteps;  // runs on a duplicate too
    }
};

// The new object is active, so the board wakes while it is being added and I() is already decided
// on return, without a step.
SoundBoard& MakeBoard(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<SoundBoard>();
}

class SingletonMonoTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::World> _world = std::make_unique<engine::World>();
};

TEST_F(SingletonMonoTest, SecondInstanceDestroysItsOwnObjectAndLeavesTheFirstRegistered) {
    SoundBoard& first = MakeBoard("first");
    SoundBoard& second = MakeBoard("second");
    // Taken before the step, since the reference to the board is not valid afterwards.
    engine::Ref<engine::GameObject> secondObject = second.gameObject();

    EXPECT_EQ(SoundBoard::I(), &first);
    EXPECT_EQ(second.ownAwakeSteps, 1);
    EXPECT_TRUE(second.gameObject().IsPendingDestroy());
    EXPECT_FALSE(first.gameObject().IsPendingDestroy());

    _world->Step();
    EXPECT_TRUE(engine::IsNull(secondObject));
    EXPECT_EQ(SoundBoard::I(), &first);
    EXPECT_TRUE(SoundBoard::IsSingletonAlive());
}

// However the registered instance goes, I() ends up empty, and a later instance takes its place.
TEST_F(SingletonMonoTest, RegisteredInstanceGoneLeavesIEmpty) {
    // Each case ends the same board in a different way, and the checks after it are shared.
    struct Case {
        const char* how;
        std::function<void(engine::World&, SoundBoard&)> end;
    };
    const Case cases[] = {
        {"object destroyed",
         [](engine::World&, SoundBoard& b) { engine::GameObject::Destroy(b.gameObject()); }},
        {"component destroyed", [](engine::World&, SoundBoard& b) { engine::GameObject::Destroy(b); }},
        {"parent destroyed",
         [](engine::World&, SoundBoard& b) {
             // The board is never destroyed directly here; it goes because its parent does.
             auto& parent = engine::GameObject::Create("parent");
             b.transform().SetParent(&parent.transform());
             engine::GameObject::Destroy(parent);
         }},
        {"scene unloaded", [](engine::World& w, SoundBoard&) { w.UnloadScene(w.ActiveScene().Name()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A world for each case, so that nothing left by the case before can decide the result.
        _world = std::make_unique<engine::World>();
        SoundBoard& board = MakeBoard("board");
        ASSERT_EQ(SoundBoard::I(), &board);
        c.end(*_world, board);
        _world->Step();
        EXPECT_EQ(SoundBoard::I(), nullptr);
        EXPECT_FALSE(SoundBoard::IsSingletonAlive());

        // Shows that the old registration does not block a new one, as a live instance would.
        SoundBoard& next = MakeBoard("next");
        EXPECT_EQ(SoundBoard::I(), &next);
    }
}

// A call that needs the manager fails loudly, naming it, when there is none: before it wakes and once it
// is gone. Asking first stays quiet.
TEST_F(SingletonMonoTest, ACallThroughIWithoutAnInstanceThrowsNamingTheType) {
    // Used both before the first board and after the last, because the two states must look the
    // same to a caller.
    auto expectNamedFailure = [](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(SoundBoard::IsSingletonAlive());
        // I() returns a wrapper that converts to a pointer. The conversion gives null quietly,
        // while going through -> or * throws when there is no instance.
        EXPECT_EQ(static_cast<SoundBoard*>(SoundBoard::I()), nullptr);
        try {
            ++SoundBoard::I()->ownAwakeSteps;
            ADD_FAILURE() << "no failure";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("SoundBoard::I(): no SoundBoard is alive"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_THROW((void)*SoundBoard::I(), std::logic_error);
    };
    expectNamedFailure("before any instance");
    SoundBoard& board = MakeBoard("board");
    ++SoundBoard::I()->ownAwakeSteps;
    // One step from Awake and one from the call through I(), which shows that the call reached
    // this board.
    EXPECT_EQ(board.ownAwakeSteps, 2);
    engine::GameObject::Destroy(board.gameObject());
    _world->Step();
    expectNamedFailure("after it was destroyed");
}

TEST_F(SingletonMonoTest, DestroyedWorldLeavesNoDanglingInstance) {
    MakeBoard("board");
    ASSERT_TRUE(SoundBoard::IsSingletonAlive());
    _world.reset();
    EXPECT_EQ(SoundBoard::I(), nullptr);

    _world = std::make_unique<engine::World>();
    // A new world starts without an instance; the board of the old one is not carried over.
    EXPECT_FALSE(SoundBoard::IsSingletonAlive());
    SoundBoard& fresh = MakeBoard("fresh");
    EXPECT_EQ(SoundBoard::I(), &fresh);
}

// Reloading the scene that holds a manager builds the new scene while the old one's objects still
// wait for the end of the frame: the new manager must take over rather than destroy itself.
TEST_F(SingletonMonoTest, ReloadingTheManagersSceneKeepsAManager) {
    _world->RegisterScene("Main", [](engine::Scene&) { MakeBoard("SoundBoard"); });
    _world->LoadScene("Main");
    _world->Step();
    SoundBoard* old = SoundBoard::I();
    ASSERT_NE(old, nullptr);

    _world->LoadScene("Main");
    // Read before the step, while the old board still exists, so the two addresses are sure to
    // differ. The old pointer is only compared and never followed.
    SoundBoard* reloaded = SoundBoard::I();
    EXPECT_NE(reloaded, old);
    _world->Step();
    // The old board is destroyed in this step, after the new one registered, and its going must
    // not clear the new registration.
    EXPECT_EQ(SoundBoard::I(), reloaded);
    EXPECT_TRUE(SoundBoard::IsSingletonAlive());
}

// The instance is registered when it wakes, that is when its object first becomes active.
TEST_F(SingletonMonoTest, InstanceOnInactiveObjectRegistersWhenActivated) {
    auto& holder = engine::GameObject::Create("holder");
    // Has to come before the component is added, because on an active object the board would wake
    // at once.
    holder.SetActive(false);
    SoundBoard& board = holder.AddComponent<SoundBoard>();
    EXPECT_EQ(SoundBoard::I(), nullptr);
    holder.SetActive(true);
    EXPECT_EQ(SoundBoard::I(), &board);
}

// The constructor is private, so the friend line is what lets Singleton build it and keeps other
// code from making a second one.
class OfferBook : public Singleton<OfferBook> {
public:
    // Counts over the whole process, as the instance itself is kept and not tied to a world.
    static inline int constructed = 0;
    int offers = 0;

private:
    friend class Singleton<OfferBook>;
    OfferBook() { ++constructed; }
};

TEST(SingletonTest, MadeOnceOnFirstUseAndKept) {
    OfferBook* book = OfferBook::I();
    ASSERT_NE(book, nullptr);
    book->offers = 3;
    EXPECT_EQ(OfferBook::I(), book);
    // The 3 written through the first pointer is read through a new call, so both reach the same
    // object and not an equal copy.
    EXPECT_EQ(OfferBook::I()->offers, 3);
    EXPECT_EQ(OfferBook::constructed, 1);
}

}  // namespace
}  // namespace Oxbrace
