/*
 * Builds small object trees and checks how far two helpers reach: a layer change goes down the
 * whole subtree, while an activity change stops at the direct children. Make hangs a new object
 * under the given parent, or at the top level when the parent is null. GoogleTest constructs the
 * fixture anew for each test, so each one starts with its own world.
 */
#include "framework/Extensions/GameObjectExtension.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"

namespace Oxbrace {
namespace {

class GameObjectExtensionTest : public ::testing::Test {
protected:
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    }

    engine::World _world;
};

TEST_F(GameObjectExtensionTest, SetLayerRecursivelyReachesTheWholeSubtree) {
    engine::GameObject& root = Make("root");
    engine::GameObject& a = Make("a", &root);
    engine::GameObject& aa = Make("aa", &a);
    engine::GameObject& b = Make("b", &root);
    // Switched off so that the loop below also proves that an inactive object gets the layer.
    b.SetActive(false);
    engine::GameObject& outsider = Make("outsider");

    SetLayerRecursively(root, 5);
    for (engine::GameObject* obj : {&root, &a, &aa, &b}) EXPECT_EQ(obj->Layer(), 5) << obj->Name();
    EXPECT_EQ(outsider.Layer(), 0);
}

TEST_F(GameObjectExtensionTest, SetActiveChildsSetsOnlyDirectChildren) {
    engine::GameObject& root = Make("root");
    engine::GameObject& a = Make("a", &root);
    engine::GameObject& aa = Make("aa", &a);
    engine::GameObject& b = Make("b", &root);

    SetActiveChilds(root, false);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    // aa keeps its own flag and is inactive only through its parent a.
    EXPECT_TRUE(aa.ActiveSelf());
    EXPECT_FALSE(aa.ActiveInHierarchy());

    SetActiveChilds(root, true);
    EXPECT_TRUE(a.ActiveSelf() && b.ActiveSelf() && aa.ActiveInHierarchy());
}

}  // namespace
}  // namespace Oxbrace
