/*
 * Checks which popups the home menu opens, and in what order, after a battle, and how the strip of
 * level cells follows the player's level. Listeners on the view manager and on the flying offers
 * write into one list, opened, which is compared with the expected sequence. Opening the menu
 * starts the chain, so battle result, level, mode and feature records have to be set before
 * OpenMenu. Frames then have to run with popups being closed, since the chain waits while one is
 * open. The strip is tested by itself, without the menu.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "framework/UI/ViewTemplates.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/BossMode/BossModeManager.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/Offer/FlyOffersManager.h"
#include "game/PVP/PVPManager.h"
#include "game/UI/Menu/GameMenu.h"
#include "game/UI/Menu/LevelGroup.h"
#include "game/UI/Menu/LevelProgressItemView.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

using UIName = Define::UIName;

// The home menu over the miniature game scene with the managers of the features on the shipped
// tables, and bare stand-ins for the popups of the chain. Every stand-in that opens is recorded and
// closed again on the next frame, as a player would; so is what becomes of the flying offers.
class GameMenuTest : public testing_flow::FlowFixture {
protected:
    static constexpr const char* FAKE_MENU = "GameMenu";

    GameMenuTest() {
        app::GameAssets& assets = app::GameAssets::Get();
        {
            engine::World::BuildScope build(*world);
            auto& managers = engine::GameObject::Create("FeatureManagers");
            bosses = &managers.AddComponent<BossModeManager>(&assets.bosses);
            bonus = &managers.AddComponent<BonusLevelManager>(
                BonusLevelManager::Parts{.bonusLevelConfigSO = &assets.bonusLevels});
            gift = &managers.AddComponent<DailyGiftManager>(&assets.dailyGifts);
            ladder = &managers.AddComponent<PVPManager>(
                PVPManager::Tables{.pvpTopRankConfigSO = &assets.pvpTopRanks,
                                   .pvpNormalRankConfigSO = &assets.pvpNormalRanks,
                                   .pvpPlayerNameConfigSO = &assets.pvpPlayerNames,
                                   .pvpRewardConfigSO = &assets.pvpRewards});
        }
        // The list type is spelled out because the four pointers have different types and no
        // common one could be deduced from the braces.
        for (Oxbrace::ISaveable* record :
             std::initializer_list<Oxbrace::ISaveable*>{bosses, bonus, gift, ladder})
            record->SetData("");
        Quillfen::testing_main::CompleteMainScene();
        Frame();
        ui->Close(FAKE_MENU, true);  // the one the game scene opened at its start; each test opens its own
        RegisterView(FAKE_MENU, Oxbrace::EUILayer::Menu, true);
        // The menu's own opening is left out, so the list holds what opened over it and a loss can
        // be expected to leave the list empty.
        Oxbrace::UIManager::OnOpenedView.Add([this](Oxbrace::BaseUIView* view) {
            if (view && view->Identifier != FAKE_MENU) opened.push_back(view->Identifier);
        });
        FlyOffersManager& fly = *FlyOffersManager::I();
        // The coin offer reports both directions and the unit offer only its rise. Putting both
        // away therefore adds one PUT_AWAY entry and not two, while either offer taking off adds
        // FLIES.
        fly.IsCoinOfferReady.OnValueChanged.Add(
            [this](bool ready) { opened.push_back(ready ? FLIES : PUT_AWAY); });
        fly.IsUnitOfferReady.OnValueChanged.Add([this](bool ready) {
            if (ready) opened.push_back(FLIES);
        });
    }
    ~GameMenuTest() override { world.reset(); }  // the listeners above write to this test's members

    // What the chain does with the resting offers: puts them away, then sends a new one flying.
    static constexpr const char* PUT_AWAY = "offers put away";
    static constexpr const char* FLIES = "an offer flies";
    // Both offers resting on the menu, as after an earlier win.
    static void OffersResting() {
        // Setting the values without notifying keeps this arrangement out of opened, so the
        // entries compared later come from the chain alone.
        FlyOffersManager::I()->IsCoinOfferReady.SetWithoutNotify(true);
        FlyOffersManager::I()->IsUnitOfferReady.SetWithoutNotify(true);
    }

    void RegisterView(const std::string& id, Oxbrace::EUILayer layer, bool menu = false) {
        // The lambda runs when the view is opened, long after this call has returned, so it
        // captures id, layer and menu by value.
        Oxbrace::ViewTemplates::Register(
            id, [id, layer, menu](engine::Transform* parent) -> engine::GameObject& {
                auto& go = engine::GameObject::Create<engine::RectTransform>(id, parent);
                Oxbrace::BaseUIView& view =
                    menu ? static_cast<Oxbrace::BaseUIView&>(go.AddComponent<GameMenu>())
                         : go.AddComponent<Oxbrace::BaseUIView>();
                // The layer decides who touches the view: PlayThrough closes only the Popup layer,
                // so the menu itself and a fader on AlwaysOnTop stay open.
                view._uiLayer = layer;
                return go;
            });
    }
    void RegisterPopups(const std::vector<const char*>& ids) {
        for (const char* id : ids) RegisterView(id, Oxbrace::EUILayer::Popup);
    }
    // Frames in which each open popup is closed by the player one frame after it showed.
    void PlayThrough(int frames = 40) {
        // The frame comes first so that the chain can open its next popup, and the closing then
        // frees it to go on. A chain with two popups needs several such turns, well within the
        // default of 40.
        for (int i = 0; i < frames; ++i) {
            Frame();
            for (Oxbrace::BaseUIView* view : ui->GetOpenedViewsInLayer(Oxbrace::EUILayer::Popup))
                ui->Close(*view);
        }
    }
    // The cast is unchecked and holds because the constructor registers FAKE_MENU with menu set to
    // true, which adds a GameMenu.
    GameMenu& OpenMenu() { return *static_cast<GameMenu*>(ui->Open(FAKE_MENU)); }

    BossModeManager* bosses = nullptr;
    BonusLevelManager* bonus = nullptr;
    DailyGiftManager* gift = nullptr;
    PVPManager* ladder = nullptr;
    std::vector<std::string> opened;
};

// The chain by the result, the level reached, the mode of the fight and what the features report.
TEST_F(GameMenuTest, PostBattleChainTable) {
    struct Case {
        const char* name;
        bool win;
        int level;  // 0-based, after the result screen advanced it
        EGameMode lastMode;
        bool bossSeen, ladderUnlocked, giftClaimable, bonusLevel;
        int rateRemain;
        std::vector<std::string> expected;
    };
    const std::string fly = FLIES, clear = PUT_AWAY;
    // The first row has a gift and a bonus level ready and still expects nothing, so a loss has to
    // end the chain before the offers are cleared. Several rows differ from a neighbour in one
    // input only: the gift at level 2, the unlocked ladder at 5, the boss popup seen at 6 and the
    // mode of the fight at 8. A change in their result points at that condition.
    const Case cases[] = {
        {"a loss ends at once", false, 15, EGameMode::Normal, false, false, true, true, 1, {}},
        {"a plain win", true, 4, EGameMode::Normal, false, false, false, false, 1, {clear, fly}},
        {"shown level 3 with a gift",
         true,
         2,
         EGameMode::Normal,
         false,
         false,
         true,
         false,
         1,
         {clear, UIName::DAILY_GIFT_POPUP, UIName::ACHIEVEMENT_POPUP, fly}},
        {"shown level 3 without a gift",
         true,
         2,
         EGameMode::Normal,
         false,
         false,
         false,
         false,
         1,
         {clear, UIName::ACHIEVEMENT_POPUP, fly}},
        {"shown level 6 opens the ladder",
         true,
         5,
         EGameMode::Normal,
         false,
         false,
         false,
         false,
         1,
         {clear, UIName::SELECT_MODE_POPUP, fly}},
        {"the ladder already unlocked",
         true,
         5,
         EGameMode::Normal,
         false,
         true,
         false,
         false,
         1,
         {clear, fly}},
        {"shown level 7 the first time",
         true,
         6,
         EGameMode::Normal,
         false,
         false,
         false,
         false,
         1,
         {clear, UIName::BOSS_MODE_POPUP, fly}},
        {"shown level 7 again", true, 6, EGameMode::Normal, true, false, false, false, 1, {clear, fly}},
        {"shown level 9 asks for a rating",
         true,
         8,
         EGameMode::Normal,
         false,
         false,
         false,
         false,
         1,
         {clear, UIName::RATE_US_POPUP, fly}},
        {"no rating left to ask", true, 15, EGameMode::Normal, false, false, false, false, 0, {clear, fly}},
        {"a rating only after a campaign fight",
         true,
         8,
         EGameMode::Boss,
         false,
         false,
         false,
         false,
         1,
         {clear, fly}},
        {"a bonus level on offer",
         true,
         15,
         EGameMode::Normal,
         false,
         false,
         false,
         true,
         1,
         {clear, UIName::RATE_US_POPUP, UIName::BONUS_LEVEL_POPUP, fly}},
    };
    RegisterPopups({UIName::BOSS_MODE_POPUP, UIName::SELECT_MODE_POPUP, UIName::DAILY_GIFT_POPUP,
                    UIName::ACHIEVEMENT_POPUP, UIName::RATE_US_POPUP, UIName::BONUS_LEVEL_POPUP});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu left open by the previous case has to close first, as the chain starts on
        // opening. The list is cleared after that, so nothing from the closing is counted for this
        // case.
        ui->Close(FAKE_MENU);
        opened.clear();
        battle->IsPlayerWin = c.win;
        profile->SetCurLevel(c.level);
        ASSERT_EQ(profile->CurLevel(), c.level);
        profile->SetRateShowRemain(c.rateRemain);
        game->LastGameMode.SetValue(c.lastMode);
        bosses->SetIsPopupOpened(c.bossSeen);
        ladder->SetIsUnlockByAds(c.ladderUnlocked);
        // Claimed today or not; the bonus fight already played at this level or not.
        gift->SetData(
            c.giftClaimable ? "" : "{\"lastClaimDay\":" + std::to_string(DailyGiftManager::Today()) + "}");
        // A stored level equal to the current one marks the bonus as played: at level 4 the record
        // says 4 and no bonus is offered.
        bonus->SetData(c.bonusLevel ? "" : "{\"lastNormalLevel\":" + std::to_string(c.level) + "}");
        // These confirm that the hand-written records were read as intended, so a wrong sequence
        // below can be blamed on the chain.
        ASSERT_EQ(gift->IsShowPopup(), c.giftClaimable);
        ASSERT_EQ(bonus->IsShowBonusLevel(), c.bonusLevel);
        OffersResting();
        OpenMenu();
        PlayThrough();
        // Comparing whole lists checks the order as well, and fails on an extra popup as much as
        // on a missing one.
        EXPECT_EQ(opened, c.expected);
    }
}

TEST_F(GameMenuTest, TheChainWaitsForTheFaderAndOpenPopupsAndRunsAgainOnlyAfterTheResultScreen) {
    RegisterView(UIName::FADER_UI, Oxbrace::EUILayer::AlwaysOnTop);
    RegisterPopups({UIName::RESULT_POPUP, "PVPResultPopup"});
    battle->IsPlayerWin = true;
    profile->SetCurLevel(4);
    // The fader is up before the menu opens, so the chain starts blocked. ChainRuns is already 1
    // at that point: it counts starts, not completed chains.
    ui->Open(UIName::FADER_UI);
    GameMenu& menu = OpenMenu();
    EXPECT_EQ(menu.ChainRuns(), 1);
    for (int i = 0; i < 5; ++i) Frame();
    // The listener records the fader too, so its entry is allowed here; an entry from the chain
    // would mean that it did not wait.
    EXPECT_TRUE(opened.empty() || opened == std::vector<std::string>{UIName::FADER_UI});
    ui->Close(UIName::FADER_UI);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(opened.back(), FLIES);

    opened.clear();
    ui->Open("PVPResultPopup");
    ui->Close("PVPResultPopup");
    EXPECT_EQ(menu.ChainRuns(), 1);  // the ladder's result does not start it
    ui->Open(UIName::RESULT_POPUP);
    ui->Close(UIName::RESULT_POPUP);
    // No frame has run since the popup closed, so the count has to rise during the closing itself,
    // while the chain's effects are looked for only three frames later.
    EXPECT_EQ(menu.ChainRuns(), 2);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(opened, (std::vector<std::string>{"PVPResultPopup", UIName::RESULT_POPUP, PUT_AWAY, FLIES}));

    // A closed menu hears nothing.
    ui->Close(FAKE_MENU);
    ui->Open(UIName::RESULT_POPUP);
    ui->Close(UIName::RESULT_POPUP);
    // The reference is read after the menu was closed, so this relies on the view manager keeping
    // the closed menu object alive.
    EXPECT_EQ(menu.ChainRuns(), 2);
}

TEST_F(GameMenuTest, LevelStripInTheMiddleAndAtTheEndOfTheTable) {
    LevelGroup* built = nullptr;
    {
        engine::World::BuildScope build(*world);
        built = &LevelGroup::Build(nullptr);
        built->gameObject().SetActive(false);  // it first wakes on the level below
    }
    LevelGroup& strip = *built;
    engine::GameObject& go = strip.gameObject();
    const std::vector<LevelProgressItemView*> items = viewtest::PartsOf<LevelProgressItemView>(strip);
    // Level 7 is shown as 8 and sits at position 7 % 5 = 2 of its group of five, which starts at
    // level 5. Cells 0 and 1 are thus past, cell 2 is current, and cell i stands for level 5 + i.
    profile->SetCurLevel(7);
    go.SetActive(true);
    EXPECT_EQ(viewtest::Part<engine::Label>(strip, "levelText").text, "Level 8");
    using EState = LevelProgressItemView::EState;
    const EState expected[] = {EState::Past, EState::Past, EState::Current, EState::Future, EState::Future};
    for (int i = 0; i < 5; ++i) {
        const LevelProgressItemView& item = *items[static_cast<size_t>(i)];
        EXPECT_TRUE(item.gameObject().ActiveSelf()) << i;
        EXPECT_EQ(item.State(), expected[i]) << i;
        EXPECT_EQ(viewtest::PartObject(item, "curVfx").ActiveSelf(), i == 2) << i;
        EXPECT_EQ(viewtest::PartObject(item, "bossIcon").ActiveSelf(), levels.GetLevelData(5 + i)->isBoss)
            << i;
    }

    // The last level: the cells past the table's end are hidden. The strip follows the profile.
    int last = levels.LevelCount() - 1;
    // The strip is already active and is not reopened, so it has to pick up the new level from the
    // profile's change.
    profile->SetCurLevel(last);
    EXPECT_EQ(viewtest::Part<engine::Label>(strip, "levelText").text, "Level " + std::to_string(last + 1));
    // If the last index were 12, the position would be 2, leaving cells 0 to 2 visible and 3 and 4
    // hidden. With a remainder of 4 all five stay visible.
    int position = last % 5;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(items[static_cast<size_t>(i)]->gameObject().ActiveSelf(), i <= position) << i;
}

}  // namespace
}  // namespace Quillfen
