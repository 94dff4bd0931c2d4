/*
 * Checks the transform helpers: setters for single components of position, scale and rotation,
 * child counting, deep searches and the removal of children. Parents with their own position, turn
 * and scale make world and local results differ, so a setter working in the wrong space is caught.
 * Searches and removals use the string match types to compare names. Removal is followed by the
 * end of a frame on the fixture's world before the remaining children are compared.
 */
#include "framework/Extensions/TranformExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace Oxbrace {
namespace {

// Has no behaviour; it only gives DestroyAllChildren a component type by which to spare a child.
class Marker : public engine::Component {};

class TranformExtensionTest : public ::testing::Test {
protected:
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    }
    // Lists the names in child order and leaves out children already marked as destroyed, even if
    // the parent still holds them.
    static std::vector<std::string> ChildNames(const engine::GameObject& obj) {
        std::vector<std::string> names;
        for (const engine::Transform* child : obj.transform().Children())
            if (!child->gameObject().IsDestroyed()) names.push_back(child->gameObject().Name());
        return names;
    }

    engine::World _world;
};

TEST_F(TranformExtensionTest, SettersReplaceOneComponentOfTheNamedVector) {
    // A moved, turned and scaled parent tells the world setters apart from the local ones.
    engine::GameObject& parent = Make("parent");
    parent.transform().SetLocalPosition({10, 20, 30});
    // With a quarter turn and a scale of 2, a world step of 3 along x becomes a local step of 1.5
    // along y. A world setter that wrote to the local vector would therefore give a clearly
    // different result.
    parent.transform().SetLocalRotationZ(90);
    parent.transform().SetLocalScale({2, 2, 1});
    engine::Transform& tf = Make("child", &parent).transform();
    const engine::Vec3 local{1, 2, 3};
    const engine::Vec3 scale{4, 5, 6};

    // One row describes one setter: apply calls it, read fetches the vector it should affect, and
    // expected works out the result from that vector's value beforehand. World positions thus need
    // not be calculated by hand.
    struct Case {
        const char* what;
        void (*apply)(engine::Transform&);
        engine::Vec3 (*read)(const engine::Transform&);
        engine::Vec3 (*expected)(engine::Vec3 before);
    };
    // These capture nothing, so they convert to the plain function pointers that Case holds.
    auto pos = [](const engine::Transform& t) { return t.Position(); };
    auto loc = [](const engine::Transform& t) { return t.LocalPosition(); };
    auto scl = [](const engine::Transform& t) { return t.LocalScale(); };
    const Case cases[] = {
        {"SetPosX", [](engine::Transform& t) { SetPosX(t, 7); }, pos,
         [](engine::Vec3 v) {
             return engine::Vec3{7, v.y, v.z};
         }},
        {"SetPosY", [](engine::Transform& t) { SetPosY(t, 7); }, pos,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, 7, v.z};
         }},
        {"SetPosZ", [](engine::Transform& t) { SetPosZ(t, 7); }, pos,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, v.y, 7};
         }},
        {"AddPosX", [](engine::Transform& t) { AddPosX(t, 3); }, pos,
         [](engine::Vec3 v) {
             // The Add rows build on the old value where the Set rows replace it; in both, the
             // other two components must stay as they were.
             return engine::Vec3{v.x + 3, v.y, v.z};
         }},
        {"AddPosY", [](engine::Transform& t) { AddPosY(t, -3); }, pos,
         [](engine::Vec3 v) {
             // A negative amount shows that the Add helpers also move backwards.
             return engine::Vec3{v.x, v.y - 3, v.z};
         }},
        {"AddPosZ", [](engine::Transform& t) { AddPosZ(t, 3); }, pos,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, v.y, v.z + 3};
         }},
        {"SetLocalPosX", [](engine::Transform& t) { SetLocalPosX(t, 7); }, loc,
         [](engine::Vec3 v) {
             return engine::Vec3{7, v.y, v.z};
         }},
        {"SetLocalPosY", [](engine::Transform& t) { SetLocalPosY(t, 7); }, loc,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, 7, v.z};
         }},
        {"SetLocalPosZ", [](engine::Transform& t) { SetLocalPosZ(t, 7); }, loc,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, v.y, 7};
         }},
        {"AddLocalPosX", [](engine::Transform& t) { AddLocalPosX(t, 3); }, loc,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x + 3, v.y, v.z};
         }},
        {"AddLocalPosY", [](engine::Transform& t) { AddLocalPosY(t, 3); }, loc,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, v.y + 3, v.z};
         }},
        {"AddLocalPosZ", [](engine::Transform& t) { AddLocalPosZ(t, -3); }, loc,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, v.y, v.z - 3};
         }},
        {"SetLocalScaleX", [](engine::Transform& t) { SetLocalScaleX(t, -1); }, scl,
         [](engine::Vec3 v) {
             // A negative scale must be stored as given, since it is used for mirroring.
             return engine::Vec3{-1, v.y, v.z};
         }},
        {"SetLocalScaleY", [](engine::Transform& t) { SetLocalScaleY(t, 9); }, scl,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, 9, v.z};
         }},
        {"SetLocalScaleZ", [](engine::Transform& t) { SetLocalScaleZ(t, 9); }, scl,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, v.y, 9};
         }},
        {"AddLocalScaleX", [](engine::Transform& t) { AddLocalScaleX(t, 0.5f); }, scl,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x + 0.5f, v.y, v.z};
         }},
        {"AddLocalScaleY", [](engine::Transform& t) { AddLocalScaleY(t, 0.5f); }, scl,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, v.y + 0.5f, v.z};
         }},
        {"AddLocalScaleZ", [](engine::Transform& t) { AddLocalScaleZ(t, 0.5f); }, scl,
         [](engine::Vec3 v) {
             return engine::Vec3{v.x, v.y, v.z + 0.5f};
         }},
    };
    for (const Case& c : cases) {
        // The cases share one transform, so position and scale are reset before each; otherwise a
        // change would carry over into the next case.
        tf.SetLocalPosition(local);
        tf.SetLocalScale(scale);
        // Must be read after the reset and before the setter runs, as the expected vector is
        // derived from it.
        const engine::Vec3 before = c.read(tf);
        c.apply(tf);
        // World positions pass through the parent's turn and scale and back, so small rounding
        // errors are allowed.
        EXPECT_TRUE(engine::NearlyEqual(c.read(tf), c.expected(before), 1e-3f))
            << c.what << ": " << c.read(tf).x << "," << c.read(tf).y << "," << c.read(tf).z;
    }
}

TEST_F(TranformExtensionTest, RotationSettersWorkOnWorldAndLocalAngles) {
    engine::GameObject& parent = Make("parent");
    parent.transform().SetLocalRotationZ(30);
    engine::Transform& tf = Make("child", &parent).transform();

    SetEulerAngleZ(tf, 90);
    EXPECT_NEAR(tf.RotationZ(), 90, 1e-3f);
    // The world angle is the parent's plus the local one, so 90 under a parent at 30 leaves 60
    // locally.
    EXPECT_NEAR(tf.LocalRotationZ(), 60, 1e-3f);
    AddEulerAngleZ(tf, 10);
    EXPECT_NEAR(tf.RotationZ(), 100, 1e-3f);
    SetLocalEulerAngleZ(tf, 5);
    EXPECT_NEAR(tf.LocalRotationZ(), 5, 1e-3f);
    AddLocalEulerAngleZ(tf, -15);
    // 5 - 15 is read back as -10 and not as 350; with the parent's 30 the world angle becomes 20.
    EXPECT_NEAR(tf.LocalRotationZ(), -10, 1e-3f);
    EXPECT_NEAR(tf.RotationZ(), 20, 1e-3f);

    // Turns about x and y follow the same rule and leave the z turn alone.
    parent.transform().SetLocalEulerAngles({10, 0, 30});
    SetEulerAngleX(tf, 40);
    // The parent now has 10 about x, so a world angle of 40 leaves 30.
    EXPECT_NEAR(tf.LocalEulerAngles().x, 30, 1e-3f);
    AddLocalEulerAngleY(tf, 15);
    AddEulerAngleY(tf, 5);
    // Replaces the 30 from above; the world form below then adds 2 to it, which gives the local 3
    // expected at the end.
    SetLocalEulerAngleX(tf, 1);
    AddEulerAngleX(tf, 2);
    // Overrides what the two additions about y have built up, so the world angle is exactly the 50
    // given here.
    SetEulerAngleY(tf, 50);
    EXPECT_NEAR(tf.LocalEulerAngles().x, 3, 1e-3f);
    EXPECT_NEAR(tf.EulerAngles().y, 50, 1e-3f);
    // Still the parent's 30 and the local -10 from the first half, untouched by the turns about
    // the other axes.
    EXPECT_NEAR(tf.RotationZ(), 20, 1e-3f);
}

TEST_F(TranformExtensionTest, MirroringByScaleKeepsTheOtherAxes) {
    engine::Transform& tf = Make("unit").transform();
    // Three different values, so that a setter writing to the wrong axis, or to several, would
    // show.
    tf.SetLocalScale({1.5f, 2, 3});
    SetLocalScaleX(tf, -1);
    EXPECT_EQ(tf.LocalScale(), (engine::Vec3{-1, 2, 3}));
}

TEST_F(TranformExtensionTest, GetChildCountWithAndWithoutInactiveChildren) {
    engine::GameObject& root = Make("root");
    Make("a", &root);
    Make("b", &root).SetActive(false);
    engine::GameObject& c = Make("c", &root);
    // Must not be counted: only direct children are.
    Make("grandchild", &c);
    root.SetActive(false);  // the children's own flags count, not the hierarchy's
    // a, b and c are counted here; without inactive children b drops out and 2 remain.
    EXPECT_EQ(GetChildCount(root.transform(), true), 3);
    EXPECT_EQ(GetChildCount(root.transform(), false), 2);
}

TEST_F(TranformExtensionTest, DeepSearchesFindByMatchTypeInTheirOwnOrder) {
    // root
    //   panel
    //     deep
    //       closeButton     (depth 3, first in pre-order)
    //   other
    //     backButton        (depth 2, shallower)
    engine::GameObject& root = Make("root");
    engine::GameObject& panel = Make("panel", &root);
    engine::GameObject& deep = Make("deep", &panel);
    engine::GameObject& closeButton = Make("closeButton", &deep);
    engine::GameObject& other = Make("other", &root);
    engine::GameObject& backButton = Make("backButton", &other);
    // backButton lies below this object, so the first case also shows that a search goes on
    // through an inactive parent.
    other.SetActive(false);  // inactive children are searched too

    struct Case {
        const char* name;
        EStringMatchType type;
        // The expected results of the two searches; null means that nothing must be found.
        engine::GameObject* bfs;
        engine::GameObject* dfs;
    };
    // "Button" is contained in two names, which tells the searches apart. Breadth first finishes
    // depth 2 and meets backButton there; depth first follows panel and deep down to closeButton
    // before it comes to other. Names with a single match give the same object both ways.
    const Case cases[] = {
        {"Button", EStringMatchType::Contains, &backButton, &closeButton},
        {"closebutton", EStringMatchType::Contains_IgnoreCase, &closeButton, &closeButton},
        {"closebutton", EStringMatchType::Exactly, nullptr, nullptr},
        {"CLOSEBUTTON", EStringMatchType::Exactly_IgnoreCase, &closeButton, &closeButton},
        {"deep", EStringMatchType::Exactly, &deep, &deep},
        {"root", EStringMatchType::Exactly, nullptr, nullptr},  // never the parent itself
        {"missing", EStringMatchType::Contains, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        engine::Transform* bfs = FindDeepChildBFS(root.transform(), c.name, c.type);
        engine::Transform* dfs = FindDeepChildDFS(root.transform(), c.name, c.type);
        EXPECT_EQ(bfs ? &bfs->gameObject() : nullptr, c.bfs) << "BFS " << c.name;
        EXPECT_EQ(dfs ? &dfs->gameObject() : nullptr, c.dfs) << "DFS " << c.name;
    }
    // A missing name finds nothing, even with a match type as loose as Contains.
    EXPECT_EQ(FindDeepChildBFS(root.transform(), std::nullopt, EStringMatchType::Contains), nullptr);
    EXPECT_EQ(FindDeepChildDFS(root.transform(), std::nullopt, EStringMatchType::Contains), nullptr);
}

TEST_F(TranformExtensionTest, DestroyAllChildrenSparesByNameAndByComponent) {
    engine::GameObject& root = Make("root");
    // The order of creation is the order of the children, and the index lookups below rely on it:
    // 0 is item1 and 3 is tagged.
    for (const char* name : {"item1", "keepMe", "item2", "tagged", "item3"}) Make(name, &root);
    root.transform().GetChild(3)->gameObject().AddComponent<Marker>();
    // The life record is held separately so that the grandchild's end can be checked without
    // touching the object after it has been destroyed.
    const auto grandchildLife = Make("inner", &root.transform().GetChild(0)->gameObject()).Life();

    // Either condition spares a child: keepMe stays by its name, tagged by its component, and the
    // three items go.
    DestroyAllChildren<Marker>(root.transform(), "keep", EStringMatchType::Contains);
    _world.EndFrame();
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"keepMe", "tagged"}));
    EXPECT_FALSE(grandchildLife->alive) << "a destroyed child takes its own children with it";

    // Without a component type the marker no longer protects tagged, while "keepme" still spares
    // keepMe because case is ignored.
    DestroyAllChildren(root.transform(), "keepme", EStringMatchType::Exactly_IgnoreCase);
    _world.EndFrame();
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"keepMe"}));

    // With no name given nothing is spared, so the last child goes too.
    DestroyAllChildren(root.transform());
    _world.EndFrame();
    EXPECT_TRUE(ChildNames(root).empty());
    // The parent passed in is never among the things removed here.
    EXPECT_FALSE(root.IsDestroyed());
}

}  // namespace
}  // namespace Oxbrace
