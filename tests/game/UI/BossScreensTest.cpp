/*
 * Drives the boss popup, the warning screen and the chest reward through their button handlers and
 * checks the view parts, the boss record, the profile and the boards behind them. The fixture
 * loads the boss table, builds the record on it and completes the scene. A test then decides which
 * bosses are cleared and claimed, opens the popup and presses its parts. Animations and coin
 * flights are awaited by stepping frames up to a limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ViewRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/BossMode/BossModeConfigSO.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Main/Define.h"
#include "game/UI/BossMode/BossItemView.h"
#include "game/UI/BossMode/BossModePopup.h"
#include "game/UI/BossMode/BossWarningPopup.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

using EStatus = BossModeData::EStatus;
using UIName = Define::UIName;

// The boss screens with their real templates over the miniature game scene: the shipped boss table
// (K4, V5, K6, V7, K8), a fresh boss record and the view manager.
class BossScreensTest : public testing_flow::FlowFixture {
protected:
    BossScreensTest() {
        // Each step feeds the next: the table has its unit config before it loads, and it is
        // loaded before the record is built on it.
        bosses.SetUnitConfigSO(&units);
        bosses.Load();
        {
            engine::World::BuildScope build(*world);
            record = &engine::GameObject::Create("BossModeManager").AddComponent<BossModeManager>(&bosses);
        }
        record->SetData("");
        Quillfen::testing_main::CompleteMainScene();
        Frame();
    }
    ~BossScreensTest() override {
        // The status event is static and would keep its listeners for the next test, so it is
        // emptied once the world that held them is gone.
        world.reset();
        BossModeManager::OnBossStatusChanged.Clear();
    }

    BossModePopup& Open() {
        auto* popup = ui->Open<BossModePopup>(UIName::BOSS_MODE_POPUP);
        EXPECT_NE(popup, nullptr);
        Frames(60);  // it has popped in
        return *popup;
    }
    // A press as the player can make it: only on a shown, usable button.
    static void Press(engine::Button& button) {
        // A failed ASSERT returns from this helper alone: the press is skipped and the failure
        // recorded, but the calling test carries on.
        ASSERT_TRUE(button.gameObject().ActiveInHierarchy()) << button.gameObject().Name() << " is hidden";
        ASSERT_TRUE(button.interactable) << button.gameObject().Name() << " is shut";
        button.onClick();
    }
    // One button serves the closed and the open chest, so the tests can press it in either state.
    static engine::Button& Chest(BossModePopup& popup) {
        return *popup.transform().Find("card/chestButton")->gameObject().GetComponent<engine::Button>();
    }
    // A missing part counts as not shown. ActiveInHierarchy takes the parents into account, so an
    // active part under an inactive parent is not shown either.
    static bool Shown(const engine::Component* part) {
        return part && part->gameObject().ActiveInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
    // The pictures and captions of the chest's contents that are on screen.
    static int ShownRewardParts(BossModePopup& popup) {
        std::vector<engine::Graphic*> parts;
        // The last argument, false, leaves inactive objects out. That is why an opened chest
        // counts 0 parts where a closed one counts 4.
        popup.transform()
            .Find("card/rewards")
            ->gameObject()
            .GetComponentsInChildren<engine::Graphic>(parts, false);
        return static_cast<int>(parts.size());
    }
    // Callers that need only the answer leave the second argument null; the others get the view
    // itself through it.
    bool ViewShown(const char* id, Oxbrace::BaseUIView** view = nullptr) const {
        return ui->IsSpecificViewShown(id, view);
    }
    // The condition is checked before each frame, so one that already holds costs no frames, and
    // once more at the end, so one met by the very last frame still counts.
    template <class Fn>
    bool RunUntil(Fn done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    // Replaces the whole record through its JSON form, so a test states two id lists and leaves
    // the status of each boss to the manager. Call it before Open, because the popup picks its
    // first boss from the record.
    void Record(const std::vector<std::string>& cleared, const std::vector<std::string>& claimed) {
        BossModeManager::SaveData data;
        data.clearedBossIds = cleared;
        data.claimedBossIds = claimed;
        record->SetData(engine::json::ToJson(data));
    }
    // Searches the queues of both families, so the caller need not know which one the unit belongs
    // to.
    int Queued(const char* unitId) const {
        int count = 0;
        for (auto type : {EUnitType::Melee, EUnitType::Ranged})
            for (const std::string& id : profile->GetFreeUnitQueue(type)) count += id == unitId ? 1 : 0;
        return count;
    }
    // Empty cells and units without data are passed over.
    int OnBoard(const char* unitId) const {
        int count = 0;
        for (const auto& unit : playerGrid->GetAllUnits())
            if (unit && unit->UnitData() && unit->UnitData()->id == unitId) ++count;
        return count;
    }

    BossModeConfigSO bosses;
    BossModeManager* record = nullptr;
};

// Where the list opens and what it shows there, by the record.
TEST_F(BossScreensTest, TheListOpensOnTheBossThatMattersAndShowsItsState) {
    struct Case {
        const char* name;
        std::vector<std::string> cleared, claimed;
        int index;
        // The two usable flags each cover three things that must agree: whether the arrow reacts,
        // its tint, and whether the neighbouring boss on that side is drawn.
        bool fight, highlight, chestOpen, leftUsable, rightUsable;
        const char* coinText;
    };
    // The order of choice shows in the middle rows. With V5 cleared but unclaimed the popup opens
    // at index 1 although K4 at index 0 is still unbeaten, so a waiting chest outranks a fight.
    // With K4 cleared and claimed, index 1 is chosen again, this time as the first unbeaten boss,
    // and the fight is offered.
    const Case cases[] = {
        {"a new profile starts at the first boss", {}, {}, 0, true, false, false, false, true, "2500"},
        {"a chest waiting comes first", {"V5"}, {}, 1, false, true, false, true, true, "5000"},
        {"then the first boss to beat", {"K4"}, {"K4"}, 1, true, false, false, true, true, "5000"},
        {"all done: the last boss, its chest open, nothing on offer",
         {"K4", "V5", "K6", "V7", "K8"},
         {"K4", "V5", "K6", "V7", "K8"},
         4,
         false,
         false,
         true,
         true,
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is rewritten before the popup opens, and the popup is closed at the end of
        // each round, so every case gets a new opening based on its own record.
        Record(c.cleared, c.claimed);
        BossModePopup& popup = Open();
        EXPECT_TRUE(record->IsPopupOpened());
        EXPECT_EQ(popup.CurBossIndex(), c.index);
        EXPECT_EQ(Shown(&viewtest::Part<engine::Button>(popup, "fightButton")), c.fight);
        EXPECT_EQ(Shown(&viewtest::PartObject(popup, "chestHighlightVFX")), c.highlight);
        EXPECT_EQ(Shown(&viewtest::PartObject(popup, "chestOpen")), c.chestOpen);
        EXPECT_EQ(Shown(&viewtest::PartObject(popup, "chestClose")), !c.chestOpen);
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "coinRewardText").text, c.coinText);
        EXPECT_EQ(ShownRewardParts(popup), c.chestOpen ? 0 : 4) << "coin icon and amount, unit and its count";
        EXPECT_EQ(viewtest::Part<engine::Button>(popup, "leftButton").interactable, c.leftUsable);
        EXPECT_EQ(viewtest::Part<engine::Button>(popup, "rightButton").interactable, c.rightUsable);
        EXPECT_EQ(viewtest::Part<engine::Image>(popup, "leftButton").sprite.color,
                  (c.leftUsable ? ui::palette::Accent : ui::palette::Locked));
        EXPECT_EQ(viewtest::Part<engine::Image>(popup, "rightButton").sprite.color,
                  (c.rightUsable ? ui::palette::Accent : ui::palette::Locked));
        EXPECT_EQ(Shown(&viewtest::Part<BossItemView>(popup, "leftBoss")), c.leftUsable);
        EXPECT_EQ(Shown(&viewtest::Part<BossItemView>(popup, "rightBoss")), c.rightUsable);
        const std::string& bossId = bosses.BossModeDatas()[static_cast<size_t>(c.index)].bossId;
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "bossNameText").text,
                  units.GetUnitData(bossId)->displayName);
        ui->Close(popup);
    }
}

// Browsing offers the fight of every boss not yet beaten and hides it on a beaten one; the arrows stop
// at the ends.
TEST_F(BossScreensTest, BrowsingFollowsEachBossStatus) {
    // K4 at index 0 and K6 at index 2 are beaten; V5, V7 and K8 at 1, 3 and 4 are not. The walk
    // goes up from 2 to 4 and back down to 0, so it visits both kinds and reaches each end of the
    // list.
    Record({"K4", "K6"}, {"K4"});
    BossModePopup& popup = Open();
    ASSERT_EQ(popup.CurBossIndex(), 2);  // K6's chest waits
    const struct {
        engine::Button* arrow;
        int index;
        bool fight;
    } steps[] = {
        {&viewtest::Part<engine::Button>(popup, "rightButton"), 3, true},
        {&viewtest::Part<engine::Button>(popup, "rightButton"), 4, true},
        {&viewtest::Part<engine::Button>(popup, "leftButton"), 3, true},
        {&viewtest::Part<engine::Button>(popup, "leftButton"), 2, false},
        {&viewtest::Part<engine::Button>(popup, "leftButton"), 1, true},
        {&viewtest::Part<engine::Button>(popup, "leftButton"), 0, false},
    };
    for (const auto& step : steps) {
        Press(*step.arrow);
        EXPECT_EQ(popup.CurBossIndex(), step.index);
        EXPECT_EQ(Shown(&viewtest::Part<engine::Button>(popup, "fightButton")), step.fight)
            << "at " << step.index;
        // Compared by address: the popup has to show the table's own entry for this index, not a
        // copy of it.
        ASSERT_EQ(popup.ShownBoss(), &bosses.BossModeDatas()[static_cast<size_t>(step.index)]);
    }
    EXPECT_FALSE(viewtest::Part<engine::Button>(popup, "leftButton").interactable);
    // Calls the handler directly, since Press would refuse a button that is not interactable.
    viewtest::Part<engine::Button>(popup, "leftButton")
        .onClick();  // even a press that slips through stays at the first boss
    EXPECT_EQ(popup.CurBossIndex(), 0);
}

// The fight button sets the boss army up on the enemy board, once, and the warning plays through:
// the title blinks with the boss hidden, then the boss shows, then the screen goes on its own.
TEST_F(BossScreensTest, FightSetsTheBossArmyUpAndTheWarningPlaysThrough) {
    int spawns = 0;
    // Counts only spawns made for boss mode, so an army spawned for another mode does not disturb
    // the expected 1.
    GameManager::OnSpawnedEnemy.Add([&](EGameMode mode) { spawns += mode == EGameMode::Boss ? 1 : 0; });
    BossModePopup& popup = Open();
    engine::Button& fight = viewtest::Part<engine::Button>(popup, "fightButton");
    Press(fight);
    // Read before any further frame runs. Taken later, all the phase times below would come out
    // short.
    const double start = engine::Time::Seconds();  // the frame the press landed in opened the warning
    fight.onClick();                               // a second press while it closes

    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(game->GameMode.Value(), EGameMode::Boss);
    // The mode is already Boss while the state is still Home: the press prepares the enemy board
    // but does not begin the battle.
    EXPECT_EQ(game->GameState.Value(), EGameState::Home);
    EXPECT_EQ(game->CurBossModeData.bossId, "K4");
    const BossModeData& first = bosses.BossModeDatas().front();
    // The grid comparison covers the whole army; the slot check after it pins the boss itself to
    // slot index 2.
    EXPECT_FALSE(enemyGrid->GetGridData().IsDifferent(first.enemyGridData)) << first.enemyGridStr;
    EXPECT_EQ(enemyGrid->Slots()[2]->Unit()->UnitData()->id, "K4");

    Oxbrace::BaseUIView* view = nullptr;
    ASSERT_TRUE(ViewShown(UIName::BOSS_WARNING_POPUP, &view));
    // The assertion above ends the test if the warning is not shown, so the pointer is set by now.
    // The cast relies on that id belonging to a BossWarningPopup.
    auto& warning = *static_cast<BossWarningPopup*>(view);
    EXPECT_EQ(viewtest::Part<engine::Label>(warning, "nameText").text, units.GetUnitData("K4")->displayName);
    EXPECT_TRUE(Shown(&viewtest::Part<engine::Image>(warning, "warningTitle")));
    EXPECT_FALSE(Shown(&viewtest::PartObject(warning, "bossView")));
    EXPECT_TRUE(RunUntil([&] { return !ViewShown(UIName::BOSS_MODE_POPUP); }, 60));

    // Seconds from the warning's start until each phase ends: 2 s of blinking, 1.5 s of sparks, 2 s of
    // the boss; a frame either way.
    auto secondsUntil = [&](auto done) {
        // Ten seconds of frames is a ceiling, not the expected wait. Times are measured from the
        // common start and therefore add up: 2, then 2 + 1.5 = 3.5, then 3.5 + 2 = 5.5.
        RunUntil(done, 10 * 60);
        return engine::Time::Seconds() - start;
    };
    // A phase can only be seen to end on a frame boundary, so the tolerance is one frame of 1/60 s
    // plus a little for rounding.
    const double frame = 1.0 / 60 + 1e-6;
    EXPECT_NEAR(secondsUntil([&] { return !Shown(&viewtest::Part<engine::Image>(warning, "warningTitle")); }),
                2.0, frame);
    EXPECT_FALSE(Shown(&viewtest::PartObject(warning, "bossView"))) << "the boss shows only after the sparks";
    EXPECT_EQ(viewtest::Part<engine::Image>(warning, "warningTitle").color.a, 1)
        << "the blink ends on a visible title";
    EXPECT_NEAR(secondsUntil([&] { return Shown(&viewtest::PartObject(warning, "bossView")); }), 3.5, frame);
    EXPECT_NEAR(secondsUntil([&] { return !ViewShown(UIName::BOSS_WARNING_POPUP); }), 5.5, frame);
    EXPECT_EQ(game->GameMode.Value(), EGameMode::Boss) << "the fight itself starts from the home menu";
}

// The chest of an unbeaten boss shows what it holds; a beaten boss's chest pays its unit and coins
// once, the coins flying in five, and the screen lets go when they have landed.
TEST_F(BossScreensTest, TheChestPaysOnceAndOnlyAfterItsBossFell) {
    BossModePopup& first = Open();
    const int coin = profile->Coin();
    // K4 is unbeaten here, so the press opens the reward details instead of paying. The checks
    // that follow make sure nothing was claimed, no reward screen opened and no coins moved.
    Press(Chest(first));
    EXPECT_TRUE(Shown(&viewtest::PartObject(first, "rewardDetail")));
    EXPECT_FALSE(record->IsClaimedReward("K4"));
    EXPECT_FALSE(ViewShown(UIName::BOSS_MODE_REWARD_POPUP));
    EXPECT_EQ(profile->Coin(), coin);
    ui->Close(first);

    struct Case {
        const char* name;
        bool fullBoard;
    };
    // Both rounds share one profile and one record, so their order matters: the first clears and
    // claims K4, which leaves V5 as the waiting chest on which the second round opens.
    for (const Case c : {Case{"on a board with room", false}, Case{"on a full board", true}}) {
        SCOPED_TRACE(c.name);
        const std::string bossId = c.fullBoard ? "V5" : "K4";
        const char* unitId = c.fullBoard ? "K4" : "V3";  // the chests' units
        const int reward = c.fullBoard ? 5000 : 2500;
        // Three rows of five K1 leave no free cell, so the unit from this chest has to go to the
        // free queue instead of the board.
        if (c.fullBoard) SetPlayerBoard("K1,K1,K1,K1,K1 K1,K1,K1,K1,K1 K1,K1,K1,K1,K1");
        record->ClearBoss(bossId);
        BossModePopup& popup = Open();
        ASSERT_EQ(popup.ShownBoss()->bossId, bossId);
        // Taken after the board is set up, so the checks compare differences and units from the
        // earlier round or the board itself do not count.
        const int before = profile->Coin(), onBoard = OnBoard(unitId), queued = Queued(unitId);

        Press(Chest(popup));
        // The balance is credited at the press, before the coins fly. The displayed balance
        // catches up with the flight, so it is compared only after the reward screen has gone.
        EXPECT_EQ(profile->Coin(), before + reward);
        EXPECT_EQ(OnBoard(unitId), onBoard + (c.fullBoard ? 0 : 1));
        EXPECT_EQ(Queued(unitId), queued + (c.fullBoard ? 1 : 0));
        EXPECT_TRUE(record->IsClaimedReward(bossId));
        EXPECT_TRUE(Shown(&viewtest::PartObject(popup, "chestOpen")));
        EXPECT_FALSE(Shown(&viewtest::PartObject(popup, "chestHighlightVFX")));
        ASSERT_TRUE(ViewShown(UIName::BOSS_MODE_REWARD_POPUP));
        Oxbrace::BaseUIView* flight = nullptr;
        ASSERT_TRUE(ViewShown(UIName::COIN_FLY_UI, &flight));
        EXPECT_EQ(static_cast<CoinFlyUI*>(flight)->ParticleCount(), 5);
        // In this test CanInteract is true while input is held and false once it is released, so
        // this check and the one after the screen closes read opposite to the name.
        EXPECT_TRUE(ui->CanInteract()) << "input is held while the coins fly";

        Chest(popup).onClick();  // the open chest holds nothing more
        EXPECT_EQ(profile->Coin(), before + reward);

        EXPECT_TRUE(RunUntil([&] { return !ViewShown(UIName::BOSS_MODE_REWARD_POPUP); }, 10 * 60));
        EXPECT_FALSE(ui->CanInteract());
        EXPECT_EQ(profile->DisplayCoin(), profile->Coin());
        ui->Close(popup);
        Frames(30);
    }
}

// The record has the last word: a chest that looks closed but was opened already pays nothing.
TEST_F(BossScreensTest, AChestTheRecordRefusesPaysNothing) {
    // K4 is settled, so the popup opens on V5 at index 1 and one step left is needed to reach K4
    // again.
    Record({"K4"}, {"K4"});
    BossModePopup& popup = Open();
    ASSERT_EQ(popup.CurBossIndex(), 1);
    // Changes the status in the table behind the record's back. The popup draws the chest from
    // this status, hence the highlight, while the payout depends on the record, which still lists
    // K4 as claimed.
    bosses.BossModeDatas()[0].status = EStatus::CanClaim;  // a stale status
    Press(viewtest::Part<engine::Button>(popup, "leftButton"));
    ASSERT_TRUE(Shown(&viewtest::PartObject(popup, "chestHighlightVFX")));
    const int coin = profile->Coin();
    Press(Chest(popup));
    EXPECT_EQ(profile->Coin(), coin);
    // V3 is the unit in K4's chest. Queue and board are added together, so a payout by either
    // route would show.
    EXPECT_EQ(Queued("V3") + OnBoard("V3"), 0);
    EXPECT_FALSE(ViewShown(UIName::BOSS_MODE_REWARD_POPUP));
}

}  // namespace
}  // namespace Quillfen
