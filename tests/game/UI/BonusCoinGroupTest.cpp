/*
 * Checks that the label driven by BonusCoinGroup follows the bonus coin count of BonusLevelManager
 * only while the group's object is active. The fixture puts the manager and an inactive group into
 * a fresh world. The test then sets counts and toggles the object, reading the label after each
 * step.
 */
#include "game/UI/Menu/BonusCoinGroup.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/BonusLevel/BonusLevelManager.h"

namespace Quillfen {
namespace {

class BonusCoinGroupTest : public testing::Test {
protected:
    BonusCoinGroupTest() {
        world = std::make_unique<engine::World>();
        bonus = &engine::GameObject::Create("BonusLevelManager").AddComponent<BonusLevelManager>();
        engine::GameObject& go = engine::GameObject::Create("bonusCoinGroup");
        // Switched off before the components are added, so the group does not follow the count
        // until the test activates it.
        go.SetActive(false);
        text = &go.AddComponent<engine::Label>();
        group = &go.AddComponent<BonusCoinGroup>(text);
    }
    ~BonusCoinGroupTest() override {
        // The static event outlives the world, so it is emptied here or its listeners would carry
        // over into the next test.
        world.reset();
        BonusLevelManager::OnCurCoinBunusChanged.Clear();
    }

    std::unique_ptr<engine::World> world;
    BonusLevelManager* bonus = nullptr;
    BonusCoinGroup* group = nullptr;
    engine::Label* text = nullptr;
};

TEST_F(BonusCoinGroupTest, TheTextFollowsTheCountWhileShown) {
    bonus->SetCurCoinBonus(766);
    group->gameObject().SetActive(true);
    EXPECT_EQ(text->text, "766");  // what was collected before it showed

    struct Step {
        int coins;
        const char* shown;
    };
    // 9999 is still written out, 12345 is shortened to one decimal, and 2'050'000 reads 2M with no
    // decimal at all.
    for (const Step& s : {Step{9999, "9999"}, Step{12345, "12.3K"}, Step{2'050'000, "2M"}, Step{0, "0"}}) {
        bonus->SetCurCoinBonus(s.coins);
        EXPECT_EQ(text->text, s.shown) << s.coins;
    }

    group->gameObject().SetActive(false);
    bonus->SetCurCoinBonus(383);
    EXPECT_EQ(text->text, "0");  // hidden: not listening
    group->gameObject().SetActive(true);
    EXPECT_EQ(text->text, "383");
}

}  // namespace
}  // namespace Quillfen
