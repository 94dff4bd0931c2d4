#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/time/WallClock.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Shop/ShopManager.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"

namespace Quillfen {
namespace {

constexpr int64_t DAY_SECONDS = 24 * 60 * 60;

// A fresh profile and shop, one minute before midnight, on a wall clock that moves only when told.
class ShopManagerTest : public coretest::CoreFixture, protected Quillfen::testing_profile::ShippedTables {
protected:
    ShopManagerTest() {
        engine::Time::SetWallClock(&wallClock);
        auto& managers = engine::GameObject::Create("Managers");
        auto& main = engine::GameObject::Create("MainManager").AddComponent<MainManager>();
        main.SetEnabled(false);  // its start-up routine is not under test
        main.unitConfigSO = &units;
        profile = &AddNewProfile(managers);
        shop = &managers.AddComponent<ShopManager>();
        shop->SetData("");
        Quillfen::testing_main::CompleteMainScene();
        Frame();
        shop->OnAllDataLoaded();  // as the save service does at start-up: the first new-day check
    }
    ~ShopManagerTest() override {
        world.reset();
        engine::Time::SetWallClock(nullptr);
        UserData::OnNewDay.Clear();
    }

    // What the save service does at the next start on the same profile.
    void Restart() {
        std::string text = shop->GetData();
        shop->SetData(text);
        shop->OnAllDataLoaded();
    }
    int ClaimAll() {
        int claims = 0;
        while (shop->CanClaimAdsBundle() && claims < 100) claims += shop->ClaimAdsBundle() > 0 ? 1 : 0;
        return claims;
    }

    engine::ManualWallClock wallClock{engine::DateTime{2024, 3, 10, 23, 59, 0}};
    UserData* profile = nullptr;
    ShopManager* shop = nullptr;
};

// A day's limit is spent, stays spent through restarts on the same day and after midnight while the
// game keeps running, and comes back at the first start of a later day.
TEST_F(ShopManagerTest, TheDailyLimitRefillsAtTheFirstStartOfALaterDay) {
    ASSERT_EQ(shop->DailyAdsBundleLimit(), 5);
    EXPECT_EQ(ClaimAll(), 5);
    EXPECT_FALSE(shop->CanClaimAdsBundle());

    Restart();
    EXPECT_EQ(shop->AdsBundleWatched(), 5) << "a restart on the same day refilled the bundles";

    wallClock.AdvanceSeconds(120);  // past midnight, still running
    EXPECT_FALSE(shop->CanClaimAdsBundle());

    Restart();
    EXPECT_EQ(shop->AdsBundleWatched(), 0);
    EXPECT_TRUE(shop->CanClaimAdsBundle());
    EXPECT_EQ(ClaimAll(), 5);

    wallClock.AdvanceSeconds(3 * DAY_SECONDS);
    Restart();
    EXPECT_EQ(ClaimAll(), 5) << "a start several days later";
}

// A claim counts the bundle and credits nine tenths of the two unit prices to the balance only: the
// shown balance waits for the coin flight. Past the limit nothing is counted or paid.
TEST_F(ShopManagerTest, AClaimPaysNineTenthsOfThePricesAndNothingPastTheLimit) {
    profile->SetCoin(1000);
    profile->SyncDisplayCoin();
    shop->SetDataChanged(false);
    EXPECT_EQ(ShopManager::AdsBundleReward(), 288);  // 160 and 160 before any buy

    EXPECT_EQ(shop->ClaimAdsBundle(), 288);
    EXPECT_EQ(shop->AdsBundleWatched(), 1);
    EXPECT_TRUE(shop->DataChanged());
    EXPECT_EQ(profile->Coin(), 1288);
    EXPECT_EQ(profile->DisplayCoin(), 1000);

    shop->SetAdsBundleWatched(shop->DailyAdsBundleLimit());
    EXPECT_EQ(shop->ClaimAdsBundle(), 0);
    EXPECT_EQ(shop->AdsBundleWatched(), 5);
    EXPECT_EQ(profile->Coin(), 1288);
}

TEST_F(ShopManagerTest, TheStoredCountIsReadBackAndADamagedOneGivesNoExtraBundles) {
    struct Case {
        std::string text;
        int watched;
    } cases[] = {
        {"", 0},
        {R"({"adsBundleWatched":3})", 3},
        {"{}", 0},
        {R"({"adsBundleWatched":-40})", 0},
    };
    for (const Case& c : cases) {
        shop->SetData(c.text);
        EXPECT_EQ(shop->AdsBundleWatched(), c.watched) << c.text;
    }
    shop->SetAdsBundleWatched(2);
    EXPECT_EQ(shop->GetData(), R"({"adsBundleWatched":2})");
    EXPECT_THROW(shop->SetData("not a record"), std::runtime_error);
}

}  // namespace
}  // namespace Quillfen
