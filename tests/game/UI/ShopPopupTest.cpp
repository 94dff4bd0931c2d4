/*
 * Checks the shop's ad bundle row: its countdown text, payment for an earned ad, and the refusal
 * at the daily limit. A test sets or reads the watched count, opens the shop, presses the row's
 * button and steps frames past the ad. Profile, shop and ad gate must then agree on coins, bundles
 * watched and ads earned. The watched count lives in the shop manager, so it carries over from one
 * opening of the popup to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Shop/ShopManager.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Other/MessagePopup.h"
#include "game/UI/Shop/ShopAdsBundleItemView.h"
#include "game/UI/Shop/ShopPopup.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/PopupFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using namespace engine;
using Quillfen::Define;
using Quillfen::ShopAdsBundleItemView;
using Quillfen::ShopManager;

// The shop popup of the game's templates over a fresh profile and shop, with a rewarded-ad gate that
// holds its answers until the test gives them.
class ShopPopupTest : public popuptest::PopupFixture, protected Quillfen::testing_profile::ShippedTables {
protected:
    ShopPopupTest() {
        auto& main = GameObject::Create("MainManager").AddComponent<Quillfen::MainManager>();
        // Disabled before any frame runs; it is here only to hold the unit table.
        main.SetEnabled(false);
        main.unitConfigSO = &units;
        auto& managers = GameObject::Create("Managers");
        profile = &AddNewProfile(managers);
        shop = &managers.AddComponent<ShopManager>();
        shop->SetData("");
        ads.Start();
        Quillfen::testing_main::CompleteMainScene();
        Frames(3);
    }
    ~ShopPopupTest() override {
        // Both events are static, so listeners added during a test would stay on after its objects
        // are gone.
        Quillfen::UserData::OnNewDay.Clear();
        Quillfen::UserData::OnDisplayCoinChanged.Clear();
    }

    // Returns the popup's single bundle row. The popup has to be open for clicks on the row to
    // land.
    ShopAdsBundleItemView& OpenShop() {
        auto* popup = ui->Open<Quillfen::ShopPopup>(Define::UIName::SHOP_POPUP);
        EXPECT_NE(popup, nullptr);
        Seconds(1);  // popped in
        return viewtest::Only<Quillfen::ShopAdsBundleItemView>(*popup);
    }
    // Clicks at the button's place and gives the press one frame to take effect.
    void PressBundle(ShopAdsBundleItemView& row) {
        Click(Center(viewtest::Part<engine::Button>(row, "button")));
        Frame();
    }

    Quillfen::UserData* profile = nullptr;
    ShopManager* shop = nullptr;
    rewardedtest::RewardedAds ads{*world};
};

// "Remaining" counts down: the bundles left of today's five, in green while any are left.
TEST_F(ShopPopupTest, TheRowShowsTheBundlesLeftTodayInGreenUntilNoneAreLeftThenInOrange) {
    // The text shows 5 minus the watched count, never below 0: 2 watched gives 3/5, while 7 gives
    // 0/5 and not -2/5. Green lasts until the figure reaches 0.
    struct Case {
        int watched;
        std::string count;
    } cases[] = {
        {0, "<#BBEEA4>5/5</color>"}, {2, "<#BBEEA4>3/5</color>"}, {4, "<#BBEEA4>1/5</color>"},
        {5, "<#FF8000>0/5</color>"}, {7, "<#FF8000>0/5</color>"},  // a count saved under a higher limit than
                                                                   // today's
    };
    for (const Case& c : cases) {
        // Has to come before the opening, since that is when the row reads the count.
        shop->SetAdsBundleWatched(c.watched);
        ShopAdsBundleItemView& row = OpenShop();  // filled afresh at each opening
        EXPECT_EQ(viewtest::Part<engine::Label>(row, "remainingText").text,
                  "Remaining\n Today\n (" + c.count + ")");
        // The coins offered do not depend on how many bundles were watched; even at 0 left the row
        // still shows them.
        EXPECT_EQ(viewtest::Part<engine::Label>(row, "quantityText").text, "288");
        ui->Close(Define::UIName::SHOP_POPUP);
        Frame();
    }
}

// Only an earned ad pays; the flight carries what was shown and the row moves on to the new count.
TEST_F(ShopPopupTest, ABundleIsPaidForAnEarnedAdOnly) {
    struct Case {
        const char* name;
        sdk::ScriptedShow ad;
        bool paid;
    };
    // A reward 3 seconds after the ad closes comes too late and pays nothing. The second earned
    // case, right after it, shows that a lost reward does not block the next ad.
    const Case cases[] = {
        {"closed early", sdk::EShowOutcome::ClosedEarly, false},
        {"failed to show", sdk::EShowOutcome::DisplayFailed, false},
        {"earned", sdk::EShowOutcome::Completed, true},
        {"earned too long after the closing", {sdk::EShowOutcome::RewardAfterClose, 3}, false},
        {"earned again", sdk::EShowOutcome::Completed, true},
    };
    // Opened once and kept up through all the cases, so the row has to refresh itself after each
    // payment.
    ShopAdsBundleItemView& row = OpenShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quantity is read before the press, because that is the amount to be paid, and the
        // row moves on once it has been.
        const int coin = profile->Coin(), watched = shop->AdsBundleWatched(), shown = row.RewardQuantity();
        const int earned = rewardedtest::RewardedAds::Earned("FreeCoinPackage");
        rewardedtest::RewardedAds::Next(c.ad);
        PressBundle(row);
        Frames(rewardedtest::AD_FRAMES);
        EXPECT_EQ(rewardedtest::RewardedAds::Earned("FreeCoinPackage"), earned + (c.paid ? 1 : 0));
        EXPECT_EQ(profile->Coin(), coin + (c.paid ? shown : 0));
        EXPECT_EQ(shop->AdsBundleWatched(), watched + (c.paid ? 1 : 0));
        Oxbrace::BaseUIView* view = nullptr;
        // The view stays null when no flight is shown; the cast then gives null as well, and the
        // check below reads it as "not flying".
        ui->IsSpecificViewShown(Define::UIName::COIN_FLY_UI, &view);
        auto* flight = dynamic_cast<Quillfen::CoinFlyUI*>(view);
        EXPECT_EQ(flight && flight->IsFlying(), c.paid);
        // Only paid cases move the figure: over the five cases it reads 5/5, 5/5, 4/5, 4/5 and
        // 3/5.
        EXPECT_NE(viewtest::Part<engine::Label>(row, "remainingText")
                      .text.find(std::to_string(5 - shop->AdsBundleWatched()) + "/5"),
                  std::string::npos);
        Seconds(4);  // the flight lands, a late reward is past
        // A message left on screen could keep the next press from reaching the row.
        ui->CloseAll(Define::UIName::MESSAGE_POPUP);
        Frames(2);
        // Checked a second time, because a late reward would arrive only during the wait above,
        // and a landing flight must not pay again.
        EXPECT_EQ(profile->Coin(), coin + (c.paid ? shown : 0));
        EXPECT_EQ(profile->DisplayCoin(), profile->Coin());
    }
}

// At the limit the button says so and asks for no ad.
TEST_F(ShopPopupTest, AtTheLimitTheButtonShowsTheMessageAndNoAd) {
    shop->SetAdsBundleWatched(5);
    const int coin = profile->Coin();
    ShopAdsBundleItemView& row = OpenShop();
    PressBundle(row);
    Seconds(1);
    // The total for this test must be 0: the limit is checked before any ad is asked for.
    EXPECT_EQ(rewardedtest::RewardedAds::Shown(), 0);
    Oxbrace::BaseUIView* view = nullptr;
    ASSERT_TRUE(ui->IsSpecificViewShown(Define::UIName::MESSAGE_POPUP, &view));
    auto* message = dynamic_cast<Quillfen::MessagePopup*>(view);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(viewtest::Part<engine::Label>(*message, "messageText").text, "Ad limit reached");
    // The refused press leaves both the balance and the count as they were, so the count does not
    // go past 5.
    EXPECT_EQ(profile->Coin(), coin);
    EXPECT_EQ(shop->AdsBundleWatched(), 5);
}

}  // namespace
