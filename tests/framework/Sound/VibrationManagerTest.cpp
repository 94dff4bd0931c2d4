/*
 * Exercises the vibration switch on one manager in a bare world: a real change marks the record
 * and tells the listeners, and loading a record that changes the status tells them too.
 */
#include "framework/Vibration/VibrationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Oxbrace {
namespace {

class VibrationManagerTest : public testing::Test {
protected:
    VibrationManagerTest() {
        VibrationManager::OnStatusChanged.Add([this](bool status) { heard.push_back(status); });
    }

    // Members are built in this order, before the constructor body: the world must exist before an
    // object is created in it, and `heard` before a handler can write to it.
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    VibrationManager& manager =
        engine::GameObject::Create("VibrationManager").AddComponent<VibrationManager>();
    std::vector<bool> heard;
};

TEST_F(VibrationManagerTest, TheSwitchIsSavedAndAnnounced) {
    EXPECT_TRUE(manager.Status());
    manager.SetStatus(true);
    EXPECT_FALSE(manager.DataChanged());
    EXPECT_TRUE(heard.empty());

    manager.SetStatus(false);
    EXPECT_TRUE(manager.DataChanged());
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(manager.GetData(), R"({"status":false})");
    manager.Haptic(VibrationManager::EHapticType::HeavyImpact);  // nothing to feel on a desktop

    manager.SetData("");
    EXPECT_TRUE(manager.Status());
    manager.SetData(R"({"status":false})");
    EXPECT_FALSE(manager.Status());
    // The last two entries come from SetData, as each load flipped the status.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(manager.SaveKey(), "VibrationManager");
}

}  // namespace
}  // namespace Oxbrace
