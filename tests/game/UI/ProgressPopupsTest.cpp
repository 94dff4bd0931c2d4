#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ViewRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Achievement/AchievementConfigSO.h"
#include "game/Achievement/AchievementManager.h"
#include "game/BonusLevel/BonusLevelConfigSO.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/RedDot/RedDotManager.h"
#include "game/UI/Achievement/AchievementItemView.h"
#include "game/UI/Achievement/AchievementPopup.h"
#include "game/UI/BonusLevel/BonusLevelPopup.h"
#include "game/UI/DailyGift/DailyGiftItemView.h"
#include "game/UI/DailyGift/DailyGiftPopup.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

using EStatus = AchievementData::EStatus;
using UIName = Define::UIName;

// The achievement list, the gift calendar and the bonus offer with their real templates over the
// miniature game scene: the shipped achievement, gift and bonus tables, their managers on fresh
// records, a wall clock that moves when told, and a rewarded-ad gate that holds its answers.
class ProgressPopupsTest : public testing_flow::FlowFixture {
protected:
    ProgressPopupsTest() {
        engine::Time::SetWallClock(&clock);
        RedDotManager::Reset();
        achievements.SetUnitConfigSO(&units);
        achievements.Load();
        gifts.SetUnitConfigSO(&units);
        gifts.Load();
        bonusLevels.SetUnitConfigSO(&units);
        bonusLevels.Load();
        {
            engine::World::BuildScope build(*world);
            auto& managers = engine::GameObject::Create("ProgressManagers");
            goals = &managers.AddComponent<AchievementManager>(&achievements);
            gift = &managers.AddComponent<DailyGiftManager>(&gifts);
            bonus = &managers.AddComponent<BonusLevelManager>(
                BonusLevelManager::Parts{.bonusLevelConfigSO = &bonusLevels});
        }
        goals->SetData("");
        gift->SetData("");
        bonus->SetData("");
        ads.Start();
        Quillfen::testing_main::CompleteMainScene();
        Frames(3);
    }
    ~ProgressPopupsTest() override {
        world.reset();
        engine::Time::SetWallClock(nullptr);  // the fixture's clock; the world's end keeps injected clocks
    }

    template <class T>
    T& Open(const char* id) {
        auto* popup = ui->Open<T>(id);
        EXPECT_NE(popup, nullptr) << id;
        IdleFrames(60);  // popped in, and the list filled
        return *popup;
    }
    // A press as the player can make it: only on a shown, usable button.
    static void Press(engine::Button& button) {
        ASSERT_TRUE(button.gameObject().ActiveInHierarchy()) << button.gameObject().Name() << " is hidden";
        ASSERT_TRUE(button.interactable) << button.gameObject().Name() << " is shut";
        button.onClick();
    }
    static bool Shown(const engine::Component* part) {
        return part && part->gameObject().ActiveInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
    // The calendar's days, in order.
    static std::vector<DailyGiftItemView*> Days(const DailyGiftPopup& popup) {
        return viewtest::PartsOf<DailyGiftItemView>(popup);
    }
    bool ViewShown(const char* id, Oxbrace::BaseUIView** view = nullptr) const {
        return ui->IsSpecificViewShown(id, view);
    }
    bool RunUntilGone(const char* id) {
        for (int i = 0; i < 180 && ViewShown(id); ++i) IdleFrames(1);
        return !ViewShown(id);
    }
    static EStatus ShownState(const AchievementItemView& row) {
        if (Shown(&viewtest::Part<engine::Button>(row, "claimButton"))) return EStatus::CanClaim;
        if (Shown(&viewtest::Part<engine::Button>(row, "claimedButton"))) return EStatus::Claimed;
        return EStatus::Locked;
    }

    engine::ManualWallClock clock{engine::DateTime{2024, 5, 6, 10, 0, 0}};
    AchievementConfigSO achievements;
    DailyGiftConfigSO gifts;
    BonusLevelConfigSO bonusLevels;
    AchievementManager* goals = nullptr;
    DailyGiftManager* gift = nullptr;
    BonusLevelManager* bonus = nullptr;
    rewardedtest::RewardedAds ads{*world};
};

// The list puts the claimable rows first, each group in table order, and every shown row reads its
// condition and its state.
TEST_F(ProgressPopupsTest, TheAchievementListShowsClaimableRowsFirstWithTheirStates) {
    // Level 5 won (row 4 waits), the first level goal already paid, the Longbowman owned (row 3 waits).
    profile->SetCurLevel(5);
    profile->UnlockNewUnit("V3");
    AchievementManager::SaveData saved;
    saved.claimedList = {1};
    goals->SetData(engine::json::ToJson(saved));

    auto& popup = Open<AchievementPopup>(UIName::ACHIEVEMENT_POPUP);
    std::vector<int> order;
    for (const AchievementData* row : popup.AchievementDatas()) order.push_back(row->id);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2, 5, 6, 7, 8}));

    const struct {
        int index;
        EStatus state;
        std::string condition;
        bool trophy;
    } rows[] = {
        {0, EStatus::CanClaim, "Unlock " + units.GetUnitData("V3")->displayName, false},
        {1, EStatus::CanClaim, "Complete level 5", true},
        {2, EStatus::Claimed, "Complete level 3", true},
        {3, EStatus::Locked, "Unlock " + units.GetUnitData("K3")->displayName, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        AchievementItemView* cell = popup.CellAt(r.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(ShownState(*cell), r.state);
        EXPECT_EQ(Shown(&viewtest::Part<engine::Button>(*cell, "lockedButton")), r.state == EStatus::Locked);
        EXPECT_EQ(viewtest::Part<engine::Label>(*cell, "conditionText").text, r.condition);
        EXPECT_EQ(Shown(&viewtest::PartObject(*cell, "achievementIcon")), r.trophy);
        EXPECT_EQ(Shown(&viewtest::Part<engine::Image>(*cell, "unitIcon")), !r.trophy);
        EXPECT_EQ(viewtest::Part<engine::Label>(*cell, "title").text,
                  popup.AchievementDatas()[static_cast<size_t>(r.index)]->title);
    }
    EXPECT_EQ(viewtest::Part<engine::Label>(*popup.CellAt(1), "coinText").text, "2000");
}

// A claim pays the row's coins at once and flies them; the row turns Claimed in place, the badge
// goes with the last claimable row, and no further press pays again.
TEST_F(ProgressPopupsTest, AnAchievementClaimPaysOnceAndFliesItsCoins) {
    profile->SetCurLevel(5);  // rows 1 (1000) and 4 (2000) wait
    auto& popup = Open<AchievementPopup>(UIName::ACHIEVEMENT_POPUP);
    ASSERT_TRUE(RedDotManager::GetRedDotStatus(ERedDotType::Achievement));
    const int coin = profile->Coin();

    AchievementItemView& second = *popup.CellAt(1);
    ASSERT_EQ(second.Data()->id, 4);
    engine::Button& claim = viewtest::Part<engine::Button>(second, "claimButton");
    Press(claim);
    EXPECT_EQ(profile->Coin(), coin + 2000);
    EXPECT_TRUE(goals->IsClaimed(4));
    EXPECT_EQ(ShownState(second), EStatus::Claimed);
    Oxbrace::BaseUIView* view = nullptr;
    ASSERT_TRUE(ViewShown(UIName::COIN_FLY_UI, &view));
    EXPECT_EQ(static_cast<CoinFlyUI*>(view)->ParticleCount(), AchievementItemView::COIN_PARTICLES);

    claim.onClick();  // a press that slips through on a claimed row
    EXPECT_EQ(profile->Coin(), coin + 2000);
    EXPECT_EQ(goals->GetSaveData().claimedList, std::vector<int>{4});

    IdleFrames(180);
    EXPECT_EQ(profile->DisplayCoin(), profile->Coin()) << "the flight lands the whole payment";
    Press(viewtest::Part<engine::Button>(*popup.CellAt(0), "claimButton"));
    EXPECT_EQ(profile->Coin(), coin + 3000);
    EXPECT_FALSE(RedDotManager::GetRedDotStatus(ERedDotType::Achievement));

    // Reopened, the list is ordered afresh: nothing is claimable any more, so table order.
    ui->Close(popup);
    Open<AchievementPopup>(UIName::ACHIEVEMENT_POPUP);
    EXPECT_EQ(popup.AchievementDatas().front()->id, 1);
}

// Each day reads its gift; the days already claimed are dark, and the claim button shows only while
// today's gift is due.
TEST_F(ProgressPopupsTest, TheCalendarShowsClaimedDaysDarkAndTheButtonOnlyWhileAGiftIsDue) {
    const int today = DailyGiftManager::Today();
    const struct {
        const char* name;
        int claimCount, lastClaimDay;
        bool claimable;
    } cases[] = {
        {"a new profile", 0, -1, true},
        {"day 3 claimed today", 3, today, false},
        {"day 3 claimed yesterday", 3, today - 1, true},
        {"every gift claimed", 7, today - 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gift->SetData("{\"claimCount\":" + std::to_string(c.claimCount) +
                      ",\"lastClaimDay\":" + std::to_string(c.lastClaimDay) + "}");
        auto& popup = Open<DailyGiftPopup>(UIName::DAILY_GIFT_POPUP);
        EXPECT_TRUE(gift->AlreadyShowPopup());
        EXPECT_EQ(Shown(&viewtest::Part<engine::Button>(popup, "claimButton")), c.claimable);
        ASSERT_EQ(Days(popup).size(), gifts.RewardDatas().size());
        for (size_t i = 0; i < Days(popup).size(); ++i) {
            const DailyGiftItemView& day = *Days(popup)[i];
            const bool claimed = static_cast<int>(i) < c.claimCount;
            EXPECT_EQ(Shown(&viewtest::PartObject(day, "darkGroup")), claimed) << "day " << i + 1;
            EXPECT_EQ(Shown(&viewtest::PartObject(day, "normalGroup")), !claimed) << "day " << i + 1;
            EXPECT_EQ(viewtest::Part<engine::Label>(day, "dayText").text, "Day " + std::to_string(i + 1));
            EXPECT_EQ(viewtest::Part<engine::Label>(day, "darkDayText").text,
                      viewtest::Part<engine::Label>(day, "dayText").text);
        }
        ui->Close(popup);
    }
}

TEST_F(ProgressPopupsTest, AGiftDayReadsItsQuantityByKind) {
    auto& popup = Open<DailyGiftPopup>(UIName::DAILY_GIFT_POPUP);
    for (size_t i = 0; i < gifts.RewardDatas().size(); ++i) {
        const RewardData& row = gifts.RewardDatas()[i];
        const std::string expected =
            row.type == ERewardType::Unit ? "x" + std::to_string(row.quantity) : std::to_string(row.quantity);
        EXPECT_EQ(viewtest::Part<engine::Label>(*Days(popup)[i], "quantityText").text, expected)
            << "day " << i + 1;
        EXPECT_EQ(viewtest::Part<engine::Label>(*Days(popup)[i], "darkQuantityText").text, expected);
        if (row.type == ERewardType::Unit) {
            const engine::Sprite icon = units.GetUnitData(row.unitId)->icon();
            EXPECT_EQ(viewtest::Part<engine::Image>(*Days(popup)[i], "image").sprite.name, icon.name);
            EXPECT_EQ(viewtest::Part<engine::Image>(*Days(popup)[i], "image").sprite.color, icon.color);
        }
    }
    EXPECT_EQ(viewtest::Part<engine::Label>(*Days(popup)[0], "quantityText").text, "500");
    EXPECT_EQ(viewtest::Part<engine::Label>(*Days(popup)[2], "quantityText").text, "x1");
}

// Today's claim darkens its day, pays through the reward screen and hides the button until the next
// day; a calendar drawn with more days than gifts hides the days without one.
TEST_F(ProgressPopupsTest, ClaimingTodaysGiftDarkensItsDayUntilTheNextDay) {
    gift->SetData("{\"claimCount\":2,\"lastClaimDay\":" + std::to_string(DailyGiftManager::Today() - 1) +
                  "}");
    auto& popup = Open<DailyGiftPopup>(UIName::DAILY_GIFT_POPUP);
    const int coin = profile->Coin();
    Press(viewtest::Part<engine::Button>(popup, "claimButton"));
    EXPECT_EQ(gift->ClaimCount(), 3);
    EXPECT_FALSE(Shown(&viewtest::Part<engine::Button>(popup, "claimButton")));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Shown(&viewtest::PartObject(*Days(popup)[static_cast<size_t>(i)], "darkGroup"))) << i;
    EXPECT_TRUE(Shown(&viewtest::PartObject(*Days(popup)[3], "normalGroup")));
    EXPECT_TRUE(ViewShown(UIName::REWARD_POPUP)) << "the gift is paid through the reward screen";
    EXPECT_EQ(profile->Coin(), coin) << "day 3 is a unit, not coins";
    viewtest::Part<engine::Button>(popup, "claimButton")
        .onClick();  // a press that slips through pays nothing
    EXPECT_EQ(gift->ClaimCount(), 3);

    for (Oxbrace::BaseUIView* view : ui->GetOpenedViewsInLayer(Oxbrace::EUILayer::Popup)) ui->Close(*view);
    clock.AdvanceSeconds(24 * 3600);
    Open<DailyGiftPopup>(UIName::DAILY_GIFT_POPUP);
    EXPECT_TRUE(Shown(&viewtest::Part<engine::Button>(popup, "claimButton"))) << "the next day's gift is due";

    // A day view beyond the table is hidden rather than shown claimable for ever.
    ui->Close(popup);
    // The manager's table, reloaded with one gift.
    gifts.LoadFromText("id\ttype\tquantity\ticonPath\tunitId\tmapId\n1\tCoin\t500\tIcons/Coin\t\t0\n",
                       "gifts");
    Open<DailyGiftPopup>(UIName::DAILY_GIFT_POPUP);
    EXPECT_TRUE(Shown(Days(popup)[0]));
    EXPECT_FALSE(Shown(Days(popup)[1]));
    gifts.Load();
}

// The bonus fight is set up only for an earned ad, once per ad, even when the answer comes after the
// popup has gone; an ad not earned leaves the offer standing, and declining it records nothing.
TEST_F(ProgressPopupsTest, TheBonusOfferStartsABonusFightOnlyAfterAnEarnedAd) {
    profile->SetCurLevel(3);
    ASSERT_TRUE(bonus->IsShowBonusLevel());
    int spawns = 0;
    GameManager::OnSpawnedEnemy.Add([&](EGameMode mode) { spawns += mode == EGameMode::Bonus ? 1 : 0; });

    auto& popup = Open<BonusLevelPopup>(UIName::BONUS_LEVEL_POPUP);
    Press(viewtest::Part<engine::Button>(popup, "noThanksButton"));
    EXPECT_TRUE(RunUntilGone(UIName::BONUS_LEVEL_POPUP));
    EXPECT_EQ(rewardedtest::RewardedAds::Shown(), 0);
    EXPECT_TRUE(bonus->IsShowBonusLevel()) << "declining keeps the offer for this level";

    Open<BonusLevelPopup>(UIName::BONUS_LEVEL_POPUP);
    rewardedtest::RewardedAds::Next(sdk::EShowOutcome::ClosedEarly);
    Press(viewtest::Part<engine::Button>(popup, "playButton"));
    viewtest::Part<engine::Button>(popup, "playButton")
        .onClick();  // a second press while the ad runs asks for no second ad
    IdleFrames(rewardedtest::UNEARNED_AD_FRAMES);
    EXPECT_EQ(rewardedtest::RewardedAds::Shown(), 1);
    EXPECT_TRUE(ViewShown(UIName::BONUS_LEVEL_POPUP)) << "an ad not earned leaves the offer open";
    EXPECT_EQ(spawns, 0);
    EXPECT_EQ(game->GameMode.Value(), EGameMode::Normal);

    rewardedtest::RewardedAds::Next(sdk::EShowOutcome::Completed);
    Press(viewtest::Part<engine::Button>(popup, "playButton"));
    IdleFrames(rewardedtest::AD_FRAMES);
    EXPECT_EQ(rewardedtest::RewardedAds::Earned("BonusLevel"), 1);
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(game->GameMode.Value(), EGameMode::Bonus);
    EXPECT_EQ(game->GameState.Value(), EGameState::Home) << "the fight itself starts from the home menu";
    EXPECT_EQ(bonus->BonusLevelIndex(), 1);
    EXPECT_FALSE(bonus->IsShowBonusLevel());
    EXPECT_TRUE(RunUntilGone(UIName::BONUS_LEVEL_POPUP));

    // An earned ad whose answer comes after the popup has gone still sets the fight up, once.
    profile->SetCurLevel(7);
    ASSERT_TRUE(bonus->IsShowBonusLevel());
    Open<BonusLevelPopup>(UIName::BONUS_LEVEL_POPUP);
    rewardedtest::RewardedAds::Next({sdk::EShowOutcome::RewardAfterClose, 0.9f});
    Press(viewtest::Part<engine::Button>(popup, "playButton"));
    popup.CloseSelf(false);  // as a change of screen takes it away
    EXPECT_TRUE(RunUntilGone(UIName::BONUS_LEVEL_POPUP));
    IdleFrames(90);
    EXPECT_EQ(rewardedtest::RewardedAds::Earned("BonusLevel"), 2);
    EXPECT_EQ(spawns, 2);
    EXPECT_EQ(bonus->BonusLevelIndex(), 2);
    EXPECT_FALSE(bonus->IsShowBonusLevel());
    EXPECT_FALSE(ViewShown(UIName::BONUS_LEVEL_POPUP));
}

}  // namespace
}  // namespace Quillfen
