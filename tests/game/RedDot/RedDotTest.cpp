#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/RedDot/RedDotListener.h"
#include "game/RedDot/RedDotManager.h"
#include "tests/engine/core/CoreFixture.h"

namespace Quillfen {
namespace {

class RedDotTest : public coretest::CoreFixture {
protected:
    RedDotTest() {
        RedDotManager::Reset();
        changeKey = RedDotManager::OnRedDotStatusChanged.Add(
            [this](ERedDotType type, bool status) { changes.emplace_back(type, status); });
    }
    ~RedDotTest() override {
        RedDotManager::OnRedDotStatusChanged.Remove(changeKey);
        RedDotManager::Reset();
    }

    std::vector<std::pair<ERedDotType, bool>> changes;
    engine::ListenerKey changeKey;
};

TEST_F(RedDotTest, TheRegistryRaisesOnlyRealChanges) {
    EXPECT_FALSE(RedDotManager::GetRedDotStatus(ERedDotType::Map));  // never set
    RedDotManager::SetRedDotStatus(ERedDotType::Map, false);         // same as the missing entry
    RedDotManager::SetRedDotStatus(ERedDotType::Map, true);
    RedDotManager::SetRedDotStatus(ERedDotType::Map, true);
    RedDotManager::SetRedDotStatus(ERedDotType::Skill, true);
    RedDotManager::SetRedDotStatus(ERedDotType::Map, false);
    using C = std::pair<ERedDotType, bool>;
    EXPECT_EQ(changes, (std::vector<C>{
                           {ERedDotType::Map, true}, {ERedDotType::Skill, true}, {ERedDotType::Map, false}}));
    EXPECT_FALSE(RedDotManager::GetRedDotStatus(ERedDotType::Map));
    EXPECT_TRUE(RedDotManager::GetRedDotStatus(ERedDotType::Skill));
}

// A badge watching Skill and Map: on while either is on, checked again on each change of a watched
// badge, deaf to the others and to everything while it is switched off.
TEST_F(RedDotTest, AListenerShowsTheDotWhileAnyWatchedBadgeIsOn) {
    auto& badge = engine::GameObject::Create("badge").AddComponent<RedDotListener>(
        std::vector<ERedDotType>{ERedDotType::Skill, ERedDotType::Map});
    std::vector<bool> checks;
    badge.OnCheckedRedDotStats.Add([&](bool on) { checks.push_back(on); });
    RedDotManager::SetRedDotStatus(ERedDotType::Map, true);  // before it is enabled
    Frame();
    ASSERT_EQ(checks, std::vector<bool>{true});  // checked when enabled

    struct Step {
        ERedDotType type;
        bool status;
        std::vector<bool> checksAfter;  // the checks this step adds
    };
    const Step steps[] = {
        {ERedDotType::Skill, true, {true}},   {ERedDotType::Map, false, {true}},  // Skill still on
        {ERedDotType::Achievement, true, {}}, {ERedDotType::Skill, false, {false}},
        {ERedDotType::Skill, false, {}},  // no change, no event
    };
    for (const Step& s : steps) {
        checks.clear();
        RedDotManager::SetRedDotStatus(s.type, s.status);
        EXPECT_EQ(checks, s.checksAfter) << static_cast<int>(s.type) << " " << s.status;
    }

    checks.clear();
    badge.gameObject().SetActive(false);
    RedDotManager::SetRedDotStatus(ERedDotType::Map, true);
    EXPECT_TRUE(checks.empty());
    badge.gameObject().SetActive(true);
    EXPECT_EQ(checks, std::vector<bool>{true});
}

}  // namespace
}  // namespace Quillfen
