#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleEmitter.h"
#include "framework/UI/ViewTemplates.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameAnalytics.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Result/BonusSpin.h"
#include "game/UI/Result/ResultPopup.h"
#include "sdk/ads/AdNetwork.h"
#include "services/ads/AdsManagerMax.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/PopupFixture.h"
#include "tests/game/UI/ViewParts.h"
#include "tests/sdk/ads/AdFixture.h"

namespace {

using namespace engine;
using Quillfen::BonusSpin;
using Quillfen::Define;
using Quillfen::EGameMode;
using Quillfen::EGameState;
using Quillfen::ResultPopup;

// A played battle's aftermath: the profile on the shipped tables, the game and battle managers, the
// real ad facade (with no wrapper unless a test adds one) and the result popup's template.
class ResultPopupTest : public popuptest::PopupFixture, protected Quillfen::testing_profile::ShippedTables {
protected:
    ResultPopupTest() {
        auto& main = GameObject::Create("MainManager").AddComponent<Quillfen::MainManager>();
        main.SetEnabled(false);  // its start-up routine is the whole game's
        main.unitConfigSO = &units;
        main.levelConfigSO = &levels;
        GameObject& managers = GameObject::Create("Managers");
        profile = &AddNewProfile(managers);
        profile->SyncDisplayCoin();
        game = &managers.AddComponent<Quillfen::GameManager>();
        battle = &managers.AddComponent<Quillfen::BattleManager>();
        rewarded.Start();
        Quillfen::testing_main::CompleteMainScene();
        Quillfen::testing_main::CompleteGameScene();
        Frames(3);
    }

    // The battle just ended in `mode`; the popup opens as the battle manager opens it.
    ResultPopup& Finish(EGameMode mode, bool win) {
        game->GameMode.SetValue(mode);
        game->GameState.SetValue(win ? EGameState::Win : EGameState::Lose);
        battle->IsPlayerWin = win;
        ResultPopup* popup = ui->Open<ResultPopup>(Define::UIName::RESULT_POPUP);
        EXPECT_NE(popup, nullptr);
        Seconds(1);  // opened
        return *popup;
    }
    static Button& Collect(ResultPopup& p) { return viewtest::Part<engine::Button>(p, "collectButton"); }
    static Button& Ads(ResultPopup& p) { return viewtest::Part<engine::Button>(p, "adsButton"); }
    void Press(Button& button) { Click(Center(button)); }
    Quillfen::CoinFlyUI* Flight() {
        Oxbrace::BaseUIView* view = nullptr;
        return ui->IsSpecificViewShown(Define::UIName::COIN_FLY_UI, &view)
                   ? static_cast<Quillfen::CoinFlyUI*>(view)
                   : nullptr;
    }
    // Until the popup has gone and the fader with it.
    bool RunUntilBack(ResultPopup& popup, double limit = 8) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (!Shown(popup) && !ui->IsSpecificViewShown(Define::UIName::FADER_UI)) return true;
            Frame();
        }
        return false;
    }

    Quillfen::UserData* profile = nullptr;
    Quillfen::GameManager* game = nullptr;
    Quillfen::BattleManager* battle = nullptr;
    rewardedtest::RewardedAds rewarded{*world};
    Quillfen::GameAds* ads = rewarded.ads;
};

TEST_F(ResultPopupTest, TheWheelNamesTheSegmentUnderEveryAngle) {
    ResultPopup& popup = Finish(EGameMode::Normal, true);
    const BonusSpin& spin = viewtest::Only<BonusSpin>(popup);
    // The template's six segments of 60 degrees, x3 x4 x2 x5 x3 x2 from z = 0 upwards.
    struct Case {
        float angle;
        int multiplier;
    };
    const Case cases[] = {{0, 3},   {59.9f, 3}, {60, 4},     {119, 4}, {120, 2}, {180, 5},
                          {240, 3}, {300, 2},   {359.9f, 2}, {360, 3}, {-30, 2}, {725, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(spin.GetItemData(c.angle).multiplier, c.multiplier);
    }
    // A wheel whose segments leave angles uncovered gives its first; one without segments pays plainly.
    BonusSpin& gapped = BonusSpin::Build(nullptr, {}, 460, {{7, -90}, {9, -180}});
    EXPECT_EQ(gapped.GetItemData(10).multiplier, 7);   // -350 is below both
    EXPECT_EQ(gapped.GetItemData(200).multiplier, 9);  // -160 >= -180
    EXPECT_EQ(BonusSpin::Build(nullptr, {}, 460, {}).GetItemData(10).multiplier, 1);
}

TEST_F(ResultPopupTest, TheArrowTurnsOnGameTimeAndTheAdsNumberFollowsIt) {
    ResultPopup& popup = Finish(EGameMode::Normal, true);
    BonusSpin& spin = viewtest::Only<BonusSpin>(popup);
    Time::SetTimeScale(2);
    viewtest::PartRect(spin, "arrow").SetLocalRotationZ(10);
    Seconds(0.25);  // half a second of game time at 180 degrees a second
    EXPECT_NEAR(viewtest::PartRect(spin, "arrow").LocalRotationZ(), 100, 1.5f);
    EXPECT_EQ(spin.CurMultiplier.Value(), 4);
    EXPECT_EQ(viewtest::Part<engine::Label>(popup, "adsButton/label").text,
              Quillfen::CoinCalculator::GetNumberText(4 * popup.RewardCoin(), 10000));
    EXPECT_TRUE(
        viewtest::PartObject(spin, "highlight4").ActiveSelf());  // the segment [60, 120) is listed fifth
    EXPECT_FALSE(viewtest::PartObject(spin, "highlight5").ActiveSelf());
    Time::SetTimeScale(0);
    float halted = viewtest::PartRect(spin, "arrow").LocalRotationZ();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(viewtest::PartRect(spin, "arrow").LocalRotationZ(), halted);
}

TEST_F(ResultPopupTest, PaysByModeAndResultAndAdvancesOnlyAfterANormalWin) {
    Quillfen::BonusLevelManager::I()->SetCurCoinBonus(640);
    struct Case {
        EGameMode mode;
        bool win;
        bool advances;
    };
    const Case cases[] = {{EGameMode::Normal, true, true}, {EGameMode::Normal, false, false},
                          {EGameMode::Boss, true, false},  {EGameMode::Boss, false, false},
                          {EGameMode::Bonus, true, false}, {EGameMode::Bonus, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.win ? " won" : " lost"));
        const int level = profile->CurLevel();
        const int coin = profile->Coin();
        ResultPopup& popup = Finish(c.mode, c.win);
        const int reward = popup.RewardCoin();
        if (c.mode == EGameMode::Bonus) {
            EXPECT_EQ(reward, 640);  // the bonus coins, won or lost
        } else {
            const int prices = Quillfen::CoinCalculator::GetUnitPrice(Quillfen::EUnitType::Melee) +
                               Quillfen::CoinCalculator::GetUnitPrice(Quillfen::EUnitType::Ranged);
            const int base = c.win ? prices / 2 : prices / 3;
            const int hundreds = (reward - base) / 100;
            EXPECT_EQ((reward - base) % 100, 0) << reward;
            EXPECT_GE(hundreds, level + 1) << reward;
            EXPECT_LT(hundreds, level + (c.win ? 5 : 4)) << reward;
        }
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "collectButton/label").text,
                  "COLLECT +" + Quillfen::CoinCalculator::GetNumberText(reward, 10000));
        EXPECT_EQ(viewtest::PartObject(popup, "winGroup").ActiveSelf(), c.win);
        EXPECT_EQ(viewtest::PartObject(popup, "loseGroup").ActiveSelf(), !c.win);

        EXPECT_FALSE(viewtest::Part<engine::Button>(popup, "collectButton")
                         .gameObject()
                         .ActiveSelf());  // only the ad path at first
        Seconds(2.1);
        ASSERT_TRUE(viewtest::Part<engine::Button>(popup, "collectButton").gameObject().ActiveSelf());
        Press(Collect(popup));
        EXPECT_EQ(profile->Coin(), coin + reward);  // credited before the flight
        ASSERT_NE(Flight(), nullptr);
        EXPECT_EQ(Flight()->ParticleCount(), ResultPopup::PLAIN_PARTICLES);
        EXPECT_TRUE(Locked());
        ASSERT_TRUE(RunUntilBack(popup));
        EXPECT_FALSE(Locked());
        EXPECT_EQ(profile->DisplayCoin(), profile->Coin());
        EXPECT_EQ(profile->CurLevel(), level + (c.advances ? 1 : 0));
        EXPECT_EQ(game->GameState.Value(), EGameState::Home);
        EXPECT_EQ(game->GameMode.Value(), EGameMode::Normal);
        EXPECT_EQ(game->LastGameMode.Value(), c.mode);
    }
}

TEST_F(ResultPopupTest, AWonBossFightOpensTheBossPopupAfterTheFade) {
    bool bossPopupOpened = false;
    Oxbrace::ViewTemplates::Register(Define::UIName::BOSS_MODE_POPUP, [&](Transform* parent) -> GameObject& {
        GameObject& go = GameObject::Create<RectTransform>(Define::UIName::BOSS_MODE_POPUP, parent);
        go.AddComponent<Oxbrace::BaseUIView>();
        bossPopupOpened = true;
        return go;
    });
    for (bool win : {false, true}) {
        bossPopupOpened = false;
        ResultPopup& popup = Finish(EGameMode::Boss, win);
        Seconds(2.1);
        Press(Collect(popup));
        ASSERT_TRUE(RunUntilBack(popup));
        EXPECT_EQ(bossPopupOpened, win);
        EXPECT_EQ(ui->IsSpecificViewShown(Define::UIName::BOSS_MODE_POPUP), win);
        if (win) ui->Close(Define::UIName::BOSS_MODE_POPUP);
    }
    Oxbrace::ViewTemplates::Unregister(Define::UIName::BOSS_MODE_POPUP);
}

// The wheel's ad pays late, after the popup has been taken away, or never: the reward is paid at most
// once, only while the popup stands, and the level moves once.
TEST_F(ResultPopupTest, AnAdPaidRewardIsPaidOnceWhateverTheAdAnswers) {
    struct Case {
        const char* name;
        sdk::ScriptedShow ad;
        bool closedUnderTheAd;  // as a scene change would take the popup away
        bool paid;
    };
    const Case cases[] = {
        {"earned just after its closing", {sdk::EShowOutcome::RewardAfterClose, 0.9f}, false, true},
        {"earned after the popup went", {sdk::EShowOutcome::RewardAfterClose, 0.9f}, true, false},
        // Last: the wrapper holds this ad until its time-out, long after the test has moved on.
        {"not answered yet", sdk::EShowOutcome::NoAnswer, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int level = profile->CurLevel();
        const int coin = profile->Coin();
        ResultPopup& popup = Finish(EGameMode::Normal, true);
        rewardedtest::RewardedAds::Next(c.ad);
        Press(Ads(popup));
        EXPECT_TRUE(viewtest::Only<BonusSpin>(popup).IsStopped());
        const int multiplier =
            viewtest::Only<BonusSpin>(popup)
                .GetItemData(viewtest::PartRect(viewtest::Only<BonusSpin>(popup), "arrow").LocalRotationZ())
                .multiplier;
        Frames(rewardedtest::AD_FRAMES);  // the ad has closed; its reward is still to come
        EXPECT_FALSE(Collect(popup).interactable);
        EXPECT_FALSE(Ads(popup).interactable);
        EXPECT_EQ(profile->Coin(), coin);
        if (c.closedUnderTheAd) popup.CloseSelf(false);
        Seconds(2.5);  // the collect button has had its time to show
        if (!c.paid) {
            EXPECT_EQ(profile->Coin(), coin);
            EXPECT_EQ(profile->CurLevel(), level);
            if (!c.closedUnderTheAd) {
                EXPECT_TRUE(Shown(popup));
                EXPECT_FALSE(Collect(popup).interactable) << "an ad still pending keeps both buttons shut";
                Press(Collect(popup));
                EXPECT_EQ(profile->Coin(), coin);
                popup.CloseSelf(false);
            }
            Seconds(1);
            continue;
        }
        ASSERT_TRUE(RunUntilBack(popup));
        EXPECT_EQ(rewardedtest::RewardedAds::Earned("SpinningWheel"), 1);
        EXPECT_EQ(profile->Coin(), coin + multiplier * popup.RewardCoin());
        EXPECT_EQ(profile->CurLevel(), level + 1);
        EXPECT_FALSE(Locked());
    }
}

TEST_F(ResultPopupTest, AnAdNotEarnedLeavesBothButtonsAndThePlainCollect) {
    const int coin = profile->Coin();
    ResultPopup& popup = Finish(EGameMode::Normal, false);
    rewardedtest::RewardedAds::Next(sdk::EShowOutcome::ClosedEarly);
    Press(Ads(popup));
    Frames(rewardedtest::UNEARNED_AD_FRAMES);
    EXPECT_EQ(profile->Coin(), coin);
    EXPECT_TRUE(Ads(popup).interactable);
    EXPECT_TRUE(Collect(popup).interactable);
    EXPECT_TRUE(viewtest::Only<BonusSpin>(popup).IsStopped());  // the wheel stays where it halted
    Seconds(2.5);
    Press(Collect(popup));
    EXPECT_EQ(profile->Coin(), coin + popup.RewardCoin());
    ASSERT_TRUE(RunUntilBack(popup));
}

// A wheel ad that displays and then never answers, neither its reward nor its closing: once the
// wrapper gives up on it the buttons come back, and the plain collect pays once.
TEST_F(ResultPopupTest, AWheelAdThatNeverAnswersGivesTheButtonsBackAfterTheWrappersTimeOut) {
    rewardedtest::RewardedAds::Next(sdk::EShowOutcome::NeverHidden);
    const int coin = profile->Coin();
    ResultPopup& popup = Finish(EGameMode::Normal, true);
    Seconds(2.1);
    Press(Ads(popup));
    Seconds(Dastrel::Libs::AdsManagerMax::CLOSE_ANSWER_TIMEOUT_SECONDS - 2);
    EXPECT_FALSE(Collect(popup).interactable);
    EXPECT_FALSE(Ads(popup).interactable);
    Seconds(3);
    EXPECT_TRUE(Collect(popup).interactable);
    EXPECT_TRUE(Ads(popup).interactable);
    EXPECT_FALSE(ui->IsSpecificViewShown(Define::UIName::MESSAGE_POPUP));  // the player saw the ad
    EXPECT_EQ(profile->Coin(), coin);
    Press(Collect(popup));
    ASSERT_TRUE(RunUntilBack(popup));
    EXPECT_EQ(profile->Coin(), coin + popup.RewardCoin());
}

TEST_F(ResultPopupTest, AnEarnedWheelAdPaysTheMultipliedRewardInTenCoinsAndSkipsTheInterstitial) {
    // A plain collect: the first interstitial of the run is let through.
    ResultPopup& first = Finish(EGameMode::Normal, true);
    Seconds(2.1);
    Press(Collect(first));
    bool overlay = false;
    for (int i = 0; i < 6 * 60 && Shown(first); ++i) {
        overlay = overlay || ui->IsSpecificViewShown(Define::UIName::LOADING_AD_POPUP);
        Frame();
    }
    EXPECT_TRUE(overlay);
    ASSERT_TRUE(RunUntilBack(first));

    // Past the gap, a wheel ad: earned, so the gap starts again and no interstitial follows.
    Time::SetTimeScale(10);
    Seconds(4);
    Time::SetTimeScale(1);
    ASSERT_TRUE(ads->IsInterstitialAdsReady());
    const int coin = profile->Coin();
    ResultPopup& second = Finish(EGameMode::Normal, true);
    Press(Ads(second));
    const int multiplier =
        viewtest::Only<BonusSpin>(second)
            .GetItemData(viewtest::PartRect(viewtest::Only<BonusSpin>(second), "arrow").LocalRotationZ())
            .multiplier;
    Quillfen::CoinFlyUI* flight = nullptr;
    for (int i = 0; i < 5 * 60 && !flight; ++i) {
        Frame();
        flight = Flight();
    }
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->ParticleCount(), ResultPopup::MULTIPLIED_PARTICLES);
    EXPECT_EQ(profile->Coin(), coin + multiplier * second.RewardCoin());
    overlay = false;
    for (int i = 0; i < 6 * 60 && Shown(second); ++i) {
        overlay = overlay || ui->IsSpecificViewShown(Define::UIName::LOADING_AD_POPUP);
        Frame();
    }
    EXPECT_FALSE(overlay);
    ASSERT_TRUE(RunUntilBack(second));
}

}  // namespace
