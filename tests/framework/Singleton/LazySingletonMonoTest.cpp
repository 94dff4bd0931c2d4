/*
 * Checks singletons that come into being when I() is first read: it looks for an instance in the
 * world, makes a named object if there is none, and returns null when there is no world. Each test
 * has a world of its own, and an instance ends with its world. Since I() creates, a test that
 * wants to know whether an instance exists has to ask IsSingletonAlive() first. Duplicates and
 * destroyed objects go only when the world steps.
 */
#include "framework/Singleton/LazySingletonMono.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/Singleton/LazyPersistentSingletonMono.h"
#include "framework/Singleton/ReadableTypeName.h"

namespace Oxbrace {
namespace {

// Has no TypeName of its own, so its object is named after the class, "[Courier]".
class Courier : public LazySingletonMono<Courier> {};

// Its own TypeName replaces the class name in the object's name, giving "[Town Herald]".
class Herald : public LazySingletonMono<Herald> {
public:
    static std::string TypeName() { return "Town Herald"; }
};

class Keeper : public LazyPersistentSingletonMono<Keeper> {};

// Compares whole names, so "[Courier]" counts objects the singleton made and not one placed under
// another name.
size_t CountNamed(const engine::World& world, const std::string& name) {
    size_t n = 0;
    for (const auto& go : world.Objects())
        if (go->Name() == name) ++n;
    return n;
}

class LazySingletonMonoTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::World> _world = std::make_unique<engine::World>();
};

TEST_F(LazySingletonMonoTest, FirstReadMakesExactlyOneNamedObject) {
    size_t before = _world->ObjectCount();
    Courier* courier = Courier::I();
    ASSERT_NE(courier, nullptr);
    EXPECT_EQ(courier->gameObject().Name(), "[Courier]");
    EXPECT_EQ(Courier::I(), courier);
    EXPECT_EQ(_world->ObjectCount(), before + 1);
    // A step must not make the instance take itself for a duplicate.
    _world->Step();
    EXPECT_EQ(Courier::I(), courier);
    EXPECT_FALSE(courier->gameObject().IsPendingDestroy());

    Herald* herald = Herald::I();
    ASSERT_NE(herald, nullptr);
    EXPECT_EQ(herald->gameObject().Name(), "[Town Herald]");
}

TEST_F(LazySingletonMonoTest, FindsAnInstancePlacedInTheSceneInsteadOfMakingOne) {
    _world->RegisterScene(
        "Town", [](engine::Scene&) { engine::GameObject::Create("placed").AddComponent<Courier>(); });
    _world->LoadScene("Town");
    Courier* courier = Courier::I();
    ASSERT_NE(courier, nullptr);
    EXPECT_EQ(courier->gameObject().Name(), "placed");
    EXPECT_EQ(CountNamed(*_world, "[Courier]"), 0u);
}

TEST_F(LazySingletonMonoTest, SecondPlacedInstanceDestroysItself) {
    Courier* first = Courier::I();
    auto& second = engine::GameObject::Create("second").AddComponent<Courier>();
    // The plain reference is no longer valid once the step has destroyed the object; the Ref can
    // still be asked and then reads as null.
    engine::Ref<engine::GameObject> secondObject = second.gameObject();
    _world->Step();
    EXPECT_TRUE(engine::IsNull(secondObject));
    EXPECT_EQ(Courier::I(), first);
}

TEST_F(LazySingletonMonoTest, DestroyedInstanceIsGoneUntilTheNextRead) {
    Courier* first = Courier::I();
    engine::GameObject::Destroy(first->gameObject());
    _world->Step();
    // Asked before I() is read again, because that read would make a new instance.
    EXPECT_FALSE(Courier::IsSingletonAlive());

    Courier* second = Courier::I();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Courier::IsSingletonAlive());
    EXPECT_EQ(CountNamed(*_world, "[Courier]"), 1u);
}

TEST_F(LazySingletonMonoTest, NewWorldGetsItsOwnInstance) {
    Courier::I();
    _world.reset();
    EXPECT_FALSE(Courier::IsSingletonAlive());
    EXPECT_EQ(Courier::I(), nullptr);  // no world to make it in

    _world = std::make_unique<engine::World>();
    Courier* fresh = Courier::I();
    ASSERT_NE(fresh, nullptr);
    // The static access must follow the new world and not hold on to the one that is gone.
    EXPECT_EQ(&fresh->gameObject().GetWorld(), _world.get());
}

TEST_F(LazySingletonMonoTest, PersistentInstanceSurvivesSceneLoads) {
    _world->RegisterScene("A", [](engine::Scene&) {});
    _world->RegisterScene("B", [](engine::Scene&) {});
    _world->LoadScene("A");
    Keeper* keeper = Keeper::I();
    ASSERT_NE(keeper, nullptr);
    // Objects in the survivor scene stay when another scene is loaded, so the keeper is there from
    // its first read.
    EXPECT_EQ(&keeper->gameObject().GetScene(), &_world->SurvivorScene());

    // A duplicate placed in a scene stays where it is and goes.
    auto& duplicate = engine::GameObject::Create("dup").AddComponent<Keeper>();
    // Only the registered instance belongs in the survivor scene; a duplicate moved there would
    // outlast its own scene.
    EXPECT_NE(&duplicate.gameObject().GetScene(), &_world->SurvivorScene());

    _world->LoadScene("B");
    _world->Step();
    EXPECT_EQ(Keeper::I(), keeper);
    EXPECT_EQ(CountNamed(*_world, "[Keeper]"), 1u);
    EXPECT_EQ(CountNamed(*_world, "dup"), 0u);
}

TEST(ReadableTypeNameTest, DropsQualifiers) {
    struct Case {
        const char* demangled;
        const char* readable;
    };
    // Qualifiers go inside template arguments too. In the Outer case the "::" follows a closing
    // bracket, so the enclosing template is dropped with its arguments and only "Inner" remains.
    const Case cases[] = {
        {"Invoker", "Invoker"},
        {"Oxbrace::Invoker", "Invoker"},
        {"(anonymous namespace)::Invoker", "Invoker"},
        {"a::b::Box<a::Item, int>", "Box<Item, int>"},
        {"a::Outer<a::X<int> >::Inner", "Inner"},
        {"Box<(anonymous namespace)::Item>", "Box<Item>"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripQualifiers(c.demangled), c.readable) << c.demangled;
    // Courier sits in an unnamed namespace inside Oxbrace, so this runs the stripping on a real
    // type name.
    EXPECT_EQ(ReadableTypeName<Courier>(), "Courier");
}

}  // namespace
}  // namespace Oxbrace
