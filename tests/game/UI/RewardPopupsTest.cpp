/*
 * Drives the refund, merge, free unit and rating popups by clicking their buttons and stepping
 * frames, then checks what reached the profile, the coin flight and the callbacks. A test opens a
 * view, gives it its data, presses its parts and runs frames until it has gone. All cases of one
 * test share the fixture's profile, so they either compare with values read at their own start or
 * first set the state they depend on. An ad's outcome has to be scripted before the press that
 * asks for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/GameManager.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/MeleeUnit.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Result/FreeUnitPopup.h"
#include "game/UI/Result/MergeUnitPopup.h"
#include "game/UI/Result/RateUsPopup.h"
#include "game/UI/Result/RefundPopup.h"
#include "game/UI/Unit/UnitInfoUI.h"
#include "sdk/review/ReviewClient.h"
#include "services/review/ReviewClientManager.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/PopupFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using namespace engine;
using Quillfen::Define;
using Quillfen::EUnitType;

// The small popups on the shipped tables and a fresh profile, with the game's rewarded ads.
class RewardPopupsTest : public popuptest::PopupFixture, protected Quillfen::testing_profile::ShippedTables {
protected:
    RewardPopupsTest() {
        profile = &AddNewProfile(GameObject::Create("UserData"));
        // Brings the displayed balance level with the real one; the merge test expects the two to
        // be equal again once its coins have landed.
        profile->SyncDisplayCoin();
        // Units are made for a game scene, with the start-up manager's tables.
        auto& main = GameObject::Create("MainManager").AddComponent<Quillfen::MainManager>();
        // Disabled before any frame runs, so the component only holds the two tables for others to
        // read.
        main.SetEnabled(false);
        main.unitConfigSO = &units;
        main.levelConfigSO = &levels;
        GameObject::Create("GameManager").AddComponent<Quillfen::GameManager>();
        ads.Start();
        Quillfen::testing_main::CompleteMainScene();
        Quillfen::testing_main::CompleteGameScene();
        Frames(3);
    }
    // The test mode is static and would outlast this fixture, so it is ended after every test,
    // including those that never began it.
    ~RewardPopupsTest() override { sdk::ReviewClient::EndTestMode(); }

    // The pair must exist in the shipped tables, since the pointer is dereferenced unchecked.
    const Quillfen::UnitData& Row(EUnitType type, int level) const { return *units.GetUnitData(type, level); }
    Quillfen::BaseUnit& MakeUnit(const Quillfen::UnitData& row) {
        auto& unit = GameObject::Create(row.id).AddComponent<Quillfen::MeleeUnit>();
        unit.Init(row, true);
        return unit;
    }
    template <class T>
    T& OpenView(const char* id) {
        T* view = ui->Open<T>(id);
        EXPECT_NE(view, nullptr);
        // Lets the opening run out before a test clicks on anything inside the view.
        Seconds(1);
        return *view;
    }
    // Clicks at the button's place instead of calling its handler, so a button that is shut
    // ignores the press. The refund test relies on this.
    void Press(Button& button) { Click(Center(button)); }
    // Gives the coin flight on screen, or null when there is none. Ask again after each frame
    // instead of keeping the pointer, because a flight ends by itself.
    Quillfen::CoinFlyUI* Flight() {
        Oxbrace::BaseUIView* view = nullptr;
        return ui->IsSpecificViewShown(Define::UIName::COIN_FLY_UI, &view)
                   ? static_cast<Quillfen::CoinFlyUI*>(view)
                   : nullptr;
    }
    // The limit is in seconds at 60 frames each, so 5 allows 300 frames. The loop stops as soon as
    // the view is gone, and a flight still up at that moment makes the result false: a popup has
    // to outlast its own coins.
    bool RunUntilClosed(const Oxbrace::BaseUIView& view, double limit = 5) {
        for (int i = 0; i < static_cast<int>(limit * 60) && Shown(view); ++i) Frame();
        return !Shown(view) && !Flight();
    }

    Quillfen::UserData* profile = nullptr;
    rewardedtest::RewardedAds ads{*world};
};

// ---------------------------------------------------------------- refund

TEST_F(RewardPopupsTest, TheRefundPopupShowsTheSaleAndTwiceItAtTheCoinBarsThreshold) {
    struct Case {
        int meleePlaced, level;
        int refund;
        const char* collect;
        const char* ads;
    };
    // In single precision 1.3 lies slightly below its true value, so the second product falls just
    // short of 1872 and is cut to 1871. The ad figure doubles the cut number, giving 3742 and not
    // 3744. Shortened figures are cut too: 153792 reads 153.7K, not 153.8K.
    const Case cases[] = {
        {0, 1, 96, "COLLECT 96", "192"},              // 0.6 x 160
        {10, 8, 1871, "COLLECT 1871", "3742"},        // 1.3 x 1440 in single precision
        {1000, 1, 76896, "COLLECT 76896", "153.7K"},  // 0.6 x 128160; only the doubled figure is shortened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collect);
        // The call takes a difference, so the target minus the present count sets an absolute one:
        // going from 10 to 1000 passes 990.
        profile->ModifyBuyUnitCount(EUnitType::Melee,
                                    c.meleePlaced - profile->GetBuyUnitCount(EUnitType::Melee));
        auto& popup = OpenView<Quillfen::RefundPopup>(Define::UIName::REFUND_POPUP);
        Quillfen::BaseUnit& unit = MakeUnit(Row(EUnitType::Melee, c.level));
        popup.Init(unit, [](Quillfen::BaseUnit&) {});
        EXPECT_EQ(popup.RefundCoin(), c.refund);
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "collectButton/label").text, c.collect);
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "adsButton/label").text, c.ads);
        // Closed without a sale. The next case opens the same view again, so this one must be
        // fully gone first.
        popup.CloseSelf(false);
        ASSERT_TRUE(RunUntilClosed(popup));
    }
}

TEST_F(RewardPopupsTest, TheRefundPopupSellsOnceWhateverTheAdAnswers) {
    struct Case {
        const char* name;
        sdk::ScriptedShow ad;
        bool byCollect;  // the plain button after a refused ad
        int paidTimes;   // of the refund: 0, 1 or 2
        int particles;
    };
    // An ad that is earned pays the refund twice with 10 particles, the plain button pays it once
    // with 5. The reward in the first case comes 0.5 seconds after the ad closes, well inside the
    // 90 frames (1.5 seconds) watched below.
    const Case cases[] = {
        {"earned just after its closing", {sdk::EShowOutcome::RewardAfterClose, 0.5f}, false, 2, 10},
        {"closed early, then collected", sdk::EShowOutcome::ClosedEarly, true, 1, 5},
        {"never answered", sdk::EShowOutcome::NoAnswer, false, 0, 0},  // last: it holds the ad for ever
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& popup = OpenView<Quillfen::RefundPopup>(Define::UIName::REFUND_POPUP);
        Quillfen::BaseUnit& unit = MakeUnit(Row(EUnitType::Melee, 2));
        int sold = 0;
        popup.Init(unit, [&](Quillfen::BaseUnit& u) {
            EXPECT_EQ(&u, &unit);
            ++sold;
        });
        const int coin = profile->Coin();
        // The count runs on across cases, so only its growth is compared.
        const int earned = rewardedtest::RewardedAds::Earned("RefundUnit");
        rewardedtest::RewardedAds::Next(c.ad);
        Press(viewtest::Part<engine::Button>(popup, "adsButton"));
        Press(viewtest::Part<engine::Button>(popup, "collectButton"));  // shut while the ad is pending
        EXPECT_FALSE(viewtest::Part<engine::Button>(popup, "closeButton").interactable);
        // Neither press may have paid yet: the ad is unanswered and the collect button was shut.
        EXPECT_EQ(profile->Coin(), coin);
        int particles = 0;
        for (int i = 0; i < 90; ++i) {
            // Looked up on every frame, because the flight may start and end within this loop; the
            // last count seen is kept.
            if (Flight()) particles = Flight()->ParticleCount();
            Frame();
        }
        EXPECT_EQ(rewardedtest::RewardedAds::Earned("RefundUnit") - earned, c.paidTimes == 2 ? 1 : 0);
        if (c.byCollect) {
            // After a refusal the collect button must work again. The loop above is over, so the
            // flight is read right after the press.
            Press(viewtest::Part<engine::Button>(popup, "collectButton"));
            if (Flight()) particles = Flight()->ParticleCount();
        }
        // With no answer the popup must neither pay nor close by itself, so the test waits two
        // more seconds and then closes it.
        if (c.paidTimes == 0) {
            Seconds(2);
            EXPECT_TRUE(Shown(popup));
            popup.CloseSelf(false);
        }
        ASSERT_TRUE(RunUntilClosed(popup));
        EXPECT_EQ(profile->Coin(), coin + c.paidTimes * popup.RefundCoin());
        EXPECT_EQ(sold, c.paidTimes > 0 ? 1 : 0);
        EXPECT_EQ(particles, c.particles);
        EXPECT_FALSE(Locked());
    }
}

// ---------------------------------------------------------------- merge

TEST_F(RewardPopupsTest, TheMergePopupOffersCoinsByLevelFromTheThirdCampaignLevel) {
    struct Case {
        int curLevel, unitLevel;
        bool adsShown;
        int reward;
    };
    // The rewards here follow 1000 x (unit level + 2): level 3 gives 5000, level 7 gives 9000. The
    // campaign level counts from 0, so 2 is the third level and the first with the ad button. The
    // reward and its label are filled in even while that button is hidden.
    const Case cases[] = {{0, 3, false, 5000}, {1, 2, false, 4000}, {2, 3, true, 5000}, {5, 7, true, 9000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.curLevel) + "/" + std::to_string(c.unitLevel));
        profile->SetCurLevel(c.curLevel);
        auto& popup = OpenView<Quillfen::MergeUnitPopup>(Define::UIName::MERGE_UNIT_POPUP);
        // No closing callback is given, and OK must still close the popup.
        popup.Init(Row(EUnitType::Melee, c.unitLevel), nullptr);
        EXPECT_EQ(viewtest::Part<engine::Button>(popup, "adsButton").gameObject().ActiveSelf(), c.adsShown);
        EXPECT_EQ(popup.RewardCoin(), c.reward);
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "adsButton/label").text,
                  Quillfen::CoinCalculator::GetNumberText(c.reward, 10000));
        Press(viewtest::Part<engine::Button>(popup, "okButton"));
        ASSERT_TRUE(RunUntilClosed(popup));
    }
}

TEST_F(RewardPopupsTest, TheMergePopupPaysItsAdRewardOnceAndThenCloses) {
    profile->SetCurLevel(3);
    // The second opening shows that the popup can pay again, and that neither the reward nor the
    // callback of the first is repeated.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto& popup = OpenView<Quillfen::MergeUnitPopup>(Define::UIName::MERGE_UNIT_POPUP);
        int closed = 0;
        popup.Init(Row(EUnitType::Melee, 3), [&] { ++closed; });
        const int coin = profile->Coin();
        rewardedtest::RewardedAds::Next({sdk::EShowOutcome::RewardAfterClose, 0.5f});
        Press(viewtest::Part<engine::Button>(popup, "adsButton"));
        EXPECT_FALSE(viewtest::Part<engine::Button>(popup, "okButton").interactable);
        // Stops on the first frame with a flight, so that its particles can be counted before it
        // lands; 90 frames leave room for the reward that comes 0.5 seconds late.
        for (int i = 0; i < 90 && !Flight(); ++i) Frame();
        ASSERT_NE(Flight(), nullptr);
        EXPECT_EQ(Flight()->ParticleCount(), 10);
        ASSERT_TRUE(RunUntilClosed(popup));
        // Compared as a total, 1 and then 2, so the count has to start from 0 in this test.
        EXPECT_EQ(rewardedtest::RewardedAds::Earned("NewUnitExtraReward"), opening + 1);
        EXPECT_EQ(profile->Coin(), coin + 5000);
        EXPECT_EQ(profile->DisplayCoin(), profile->Coin());
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Locked());
    }
}

TEST_F(RewardPopupsTest, TheFreeUnitPopupShowsTheGachaUnitWithItsQuantity) {
    auto& popup = OpenView<Quillfen::FreeUnitPopup>(Define::UIName::FREE_UNIT_POPUP);
    const Quillfen::UnitData& row = Row(EUnitType::Melee, 4);
    popup.Init(row, 1);
    EXPECT_EQ(viewtest::Part<engine::Label>(popup, "quantityText").text, "x1");
    // The name is looked up inside the popup's single unit panel, not in the popup itself.
    EXPECT_EQ(viewtest::Part<engine::Label>(viewtest::Only<Quillfen::UnitInfoUI>(popup), "nameText").text,
              row.displayName);
    Press(viewtest::Part<engine::Button>(popup, "closeButton"));
    EXPECT_TRUE(RunUntilClosed(popup));
}

// ---------------------------------------------------------------- rating

TEST_F(RewardPopupsTest, EveryStarEndsTheAskingAndOnlyTheFifthAsksTheStore) {
    GameObject::Create("Review").AddComponent<Dastrel::Libs::ReviewClientManager>();
    for (int star = 0; star < 5; ++star) {
        SCOPED_TRACE(star + 1);
        // Each round sets this back to 1, because the star pressed in the round before brought it
        // to 0.
        profile->SetRateShowRemain(1);
        sdk::ReviewClient::BeginTestMode();
        auto& popup = OpenView<Quillfen::RateUsPopup>(Define::UIName::RATE_US_POPUP);
        auto fillOf = [&](int i) -> GameObject& {
            return viewtest::PartObject(popup, "starButton" + std::to_string(i) + "/fillStar");
        };
        // The stars must be empty at every opening, even after an earlier round filled some of
        // them.
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(fillOf(i).ActiveSelf()) << i;
        Press(viewtest::Part<engine::Button>(popup, "starButton" + std::to_string(star)));
        EXPECT_EQ(profile->RateShowRemain(), 0);
        // Pressing a star fills it and those before it: index 2 fills 0, 1 and 2 and leaves 3 and
        // 4 empty.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(fillOf(i).ActiveSelf(), i <= star) << i;
        EXPECT_EQ(sdk::ReviewClient::RequestCount(), star == 4 ? 1 : 0);
        ASSERT_TRUE(RunUntilClosed(popup));
    }
}

TEST_F(RewardPopupsTest, RemindLaterEndsTheAskingOnlyPastTheFifteenthLevel) {
    // Levels count from 0, so 14 is the fifteenth and still keeps the reminder, while 15 is the
    // first to end it.
    for (int level : {8, 14, 15}) {
        SCOPED_TRACE(level);
        profile->SetCurLevel(level);
        profile->SetRateShowRemain(1);
        auto& popup = OpenView<Quillfen::RateUsPopup>(Define::UIName::RATE_US_POPUP);
        Press(viewtest::Part<engine::Button>(popup, "remindLaterButton"));
        EXPECT_EQ(profile->RateShowRemain(), level > 14 ? 0 : 1);
        ASSERT_TRUE(RunUntilClosed(popup));
    }
}

}  // namespace
