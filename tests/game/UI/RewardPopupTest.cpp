/*
 * Drives the reward popup and the daily gift claim through real UI clicks and simulated frames,
 * then checks what reached the profile, the map manager and the red dots. A test opens the popup,
 * hands it a reward through Init, which is where the grant happens, and then presses buttons or
 * closes it. The outcome of an ad is scripted before the ads button is pressed, because the press
 * is what shows the ad. Managers and profile live for one whole test, so checks compare against a
 * balance read just before the grant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/RedDot/RedDotManager.h"
#include "game/UI/Menu/GameMenu.h"
#include "game/UI/Result/RewardPopup.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/PopupFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using namespace engine;
using Quillfen::Define;
using Quillfen::ERewardType;
using Quillfen::RewardData;
using Quillfen::RewardPopup;

// The reward popup over a fresh profile with no board (units granted wait in the free queue), the
// daily gifts, and a rewarded-ad gate that holds its answers until the test gives them.
class RewardPopupTest : public popuptest::PopupFixture, protected Quillfen::testing_profile::ShippedTables {
protected:
    RewardPopupTest() {
        // Red dot state is static and outlives a fixture, so it is reset here and again in the
        // destructor.
        Quillfen::RedDotManager::Reset();
        gifts.SetUnitConfigSO(&units);
        gifts.Load();
        auto& main = GameObject::Create("MainManager").AddComponent<Quillfen::MainManager>();
        // Disabled before any frame runs, as its start-up routine is the whole game's; here it
        // serves to hold the unit table.
        main.SetEnabled(false);
        main.unitConfigSO = &units;
        auto& managers = GameObject::Create("Managers");
        profile = &AddNewProfile(managers);
        dailyGift = &managers.AddComponent<Quillfen::DailyGiftManager>(&gifts);
        dailyGift->SetData("");
        ads.Start();
        Quillfen::testing_main::CompleteMainScene();
        Quillfen::testing_main::CompleteGameScene();
        Frames(3);
    }
    ~RewardPopupTest() override {
        Quillfen::RedDotManager::Reset();
        // The event is static too: handlers subscribed during one test would otherwise still be
        // registered in the next.
        Quillfen::UserData::OnFreeQueueChanged.Clear();
    }

    // The popup comes back without a reward. Callers run Init themselves, which leaves room to
    // read the coin balance first.
    RewardPopup& Open() {
        auto* popup = ui->Open<RewardPopup>(Define::UIName::REWARD_POPUP);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    static RewardData Coins(int quantity) {
        RewardData reward;
        reward.type = ERewardType::Coin;
        reward.quantity = quantity;
        return reward;
    }
    // Looks at the whole hierarchy, so a part whose own flag is on still counts as hidden under an
    // inactive parent.
    static bool ShownPart(const Component& part) { return part.gameObject().ActiveInHierarchy(); }
    void Press(Button& button) { Click(Center(button)); }
    // Gives the view up to 120 frames and reports its final state, so closing on the very last
    // frame still passes and a view already gone costs no frame.
    bool RunUntilClosed(const Oxbrace::BaseUIView& view) {
        for (int i = 0; i < 120 && Shown(view); ++i) Frame();
        return !Shown(view);
    }
    // Searches both queues, so the caller need not know the unit's type; an id queued twice counts
    // as 2.
    int Queued(const char* unitId) const {
        int count = 0;
        for (auto type : {Quillfen::EUnitType::Melee, Quillfen::EUnitType::Ranged})
            for (const std::string& id : profile->GetFreeUnitQueue(type)) count += id == unitId ? 1 : 0;
        return count;
    }

    // The gift manager is given this object's address, so it is a member and not a local of the
    // constructor.
    Quillfen::DailyGiftConfigSO gifts;
    Quillfen::UserData* profile = nullptr;
    Quillfen::DailyGiftManager* dailyGift = nullptr;
    rewardedtest::RewardedAds ads{*world};
};

// A claim grants at once; an earned ad grants once more and ends the popup. Closing is shut while the
// ad is pending.
TEST_F(RewardPopupTest, AClaimPaysAtOnceAndOnceMoreForAnEarnedAd) {
    struct Case {
        const char* name;
        sdk::ScriptedShow ad;
        bool closedUnderTheAd;  // by the view manager while the reward is on its way
        // Counts the grant made by Init as well: 2 means 700 at once plus 700 for the ad, 1 means
        // the ad added nothing.
        int paidTimes;
    };
    const Case cases[] = {
        {"earned", sdk::EShowOutcome::Completed, false, 2},
        {"closed early", sdk::EShowOutcome::ClosedEarly, false, 1},
        {"earned after the popup closed", {sdk::EShowOutcome::RewardAfterClose, 0.9f}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardPopup& popup = Open();
        // Read afresh for each case because the profile carries over: the three cases add 1400,
        // 700 and 700.
        const int coin = profile->Coin();
        popup.Init(Coins(700), false, "DailyGift");
        EXPECT_EQ(profile->Coin(), coin + 700) << "granted the moment it shows";
        EXPECT_EQ(profile->DisplayCoin(), profile->Coin());
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "quantityText").text, "700");
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "adsButton/label").text, "X2 REWARD");
        EXPECT_TRUE(ShownPart(viewtest::Part<engine::Button>(popup, "adsButton")));
        EXPECT_FALSE(ShownPart(viewtest::Part<engine::Button>(popup, "closeButton")));
        Seconds(3);
        ASSERT_TRUE(ShownPart(viewtest::Part<engine::Button>(popup, "closeButton")))
            << "the close button comes after 3 s";

        // The count keeps running across the cases, so each one measures its own difference.
        const int earned = rewardedtest::RewardedAds::Earned("DailyGift");
        rewardedtest::RewardedAds::Next(c.ad);
        Press(viewtest::Part<engine::Button>(popup, "adsButton"));
        EXPECT_FALSE(viewtest::Part<engine::Button>(popup, "closeButton").interactable);
        // A real click on top of the flag check: it shows that the press has no effect, not just
        // that the button reports itself shut.
        Press(viewtest::Part<engine::Button>(popup, "closeButton"));
        Frame();
        EXPECT_TRUE(Shown(popup)) << "closing is shut while the ad is pending";

        // Closes the popup from code, a path that the disabled close button does not block.
        if (c.closedUnderTheAd) popup.CloseSelf(false);
        Frames(rewardedtest::UNEARNED_AD_FRAMES);
        // Just the "closed early" case gets in here. Its popup stays open with closing allowed
        // again, so the test has to close it; the earned case must close by itself.
        if (c.paidTimes == 1 && !c.closedUnderTheAd) {
            EXPECT_TRUE(Shown(popup));
            EXPECT_TRUE(viewtest::Part<engine::Button>(popup, "closeButton").interactable);
            popup.CloseSelf(false);
        }
        ASSERT_TRUE(RunUntilClosed(popup));
        Seconds(1.5);  // past any late reward
        // An ad can count as earned without paying: in the last case this is 1, yet the balance
        // rises by 700 and not 1400, since the popup was gone when the reward came.
        EXPECT_EQ(rewardedtest::RewardedAds::Earned("DailyGift") - earned,
                  c.ad.outcome == sdk::EShowOutcome::ClosedEarly ? 0 : 1);
        EXPECT_EQ(profile->Coin(), coin + c.paidTimes * 700);
    }
}

TEST_F(RewardPopupTest, ShownOnlyItGrantsNothingAndOffersOnlyClosing) {
    RewardPopup& popup = Open();
    const int coin = profile->Coin();
    // The row is dereferenced unchecked, so the shipped unit table must contain this id.
    const Quillfen::UnitData& row = *units.GetUnitData("V2");
    popup.Init(row, true, "");
    EXPECT_EQ(profile->Coin(), coin);
    EXPECT_EQ(Queued("V2"), 0);
    // Checked before any time passes: a popup that is only shown offers closing immediately,
    // whereas a claim makes the player wait for it.
    EXPECT_TRUE(ShownPart(viewtest::Part<engine::Button>(popup, "closeButton")));
    EXPECT_FALSE(ShownPart(viewtest::Part<engine::Button>(popup, "adsButton")));
    EXPECT_TRUE(ShownPart(viewtest::Part<engine::Image>(popup, "unitImage")));
    EXPECT_FALSE(ShownPart(viewtest::Part<engine::Image>(popup, "image")));
    EXPECT_EQ(viewtest::Part<engine::Label>(popup, "unitQuantityText").text, "x1");
    EXPECT_EQ(viewtest::Part<engine::Image>(popup, "unitImage").sprite.name, row.icon().name);
    Seconds(1);
    Press(viewtest::Part<engine::Button>(popup, "closeButton"));
    ASSERT_TRUE(RunUntilClosed(popup));
    EXPECT_EQ(rewardedtest::RewardedAds::Shown(), 0);
}

TEST_F(RewardPopupTest, AMapRewardIsClaimedByTheMapOwner) {
    RewardPopup& popup = Open();
    RewardData map;
    map.type = ERewardType::Map;
    map.quantity = 1;
    map.mapId = 6;
    popup.Init(map, false, "DailyGift");
    // Compares the whole list, so a second claim of map 6 or a stray other map would fail as well.
    EXPECT_EQ(Quillfen::MapManager::I()->GetSaveData().claimedMapIds, std::vector<int>{6});
    // The map was claimed straight away, so the gift manager has none left waiting to be handed
    // over.
    EXPECT_TRUE(dailyGift->OwedMapIds().empty());
}

TEST_F(RewardPopupTest, TheDailyClaimShowsItsGiftInTheRewardPopup) {
    const RewardData& first = gifts.RewardDatas().front();
    const int coin = profile->Coin();
    ASSERT_TRUE(dailyGift->ClaimToday());
    Oxbrace::BaseUIView* view = nullptr;
    ASSERT_TRUE(ui->IsSpecificViewShown(Define::UIName::REWARD_POPUP, &view));
    auto& popup = static_cast<RewardPopup&>(*view);
    EXPECT_EQ(popup.GetRewardData().id, first.id);
    EXPECT_EQ(popup.AdsPlacement(), "DailyGift");
    // Relies on the first gift being coins. Had the claim itself also paid, the balance would be
    // up by twice the quantity.
    EXPECT_EQ(profile->Coin(), coin + first.quantity) << "granted once, by the popup";
    EXPECT_FALSE(Quillfen::RedDotManager::GetRedDotStatus(Quillfen::ERedDotType::DailyGift));
}

// The home menu's gift button goes with the last gift; the menu's badges follow the registry.
TEST_F(RewardPopupTest, TheHomeMenusGiftButtonAndBadgesFollowTheirManagers) {
    // Six gifts are already taken, so the single claim below makes it seven and uses up the last
    // one. Set before the menu opens, so that the menu starts from this state.
    dailyGift->SetData("{\"claimCount\":6,\"lastClaimDay\":5}");
    auto* menu = ui->Open<Quillfen::GameMenu>(Define::UIName::GAME_MENU);
    ASSERT_NE(menu, nullptr);
    Frame();
    Button& gift = viewtest::Part<Button>(*menu, "dailyGiftButton");
    Transform* dot = gift.transform().Find("redDot/dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(gift.gameObject().ActiveSelf());
    EXPECT_TRUE(dot->gameObject().ActiveSelf());

    ASSERT_TRUE(dailyGift->ClaimToday());
    // No frame runs between the claim and this check, so the menu has to hide the button during
    // the claim itself.
    EXPECT_FALSE(gift.gameObject().ActiveSelf());
    EXPECT_FALSE(Quillfen::RedDotManager::GetRedDotStatus(Quillfen::ERedDotType::DailyGift));

    Transform* goals = viewtest::Part<Button>(*menu, "achievementButton").transform().Find("redDot/dot");
    ASSERT_NE(goals, nullptr);
    // On and then off, to prove that the badge follows both ways; again no frame passes before the
    // check.
    for (bool on : {true, false}) {
        Quillfen::RedDotManager::SetRedDotStatus(Quillfen::ERedDotType::Achievement, on);
        EXPECT_EQ(goals->gameObject().ActiveSelf(), on);
    }
}

}  // namespace
