/*
 * Tests the daily gift from claim to grant on a wall clock that the tests move by hand. The
 * fixture joins the shipped gift table, a fresh profile, the red-dot badge and the views. A claim
 * runs from DailyGiftManager through the reward popup into the profile, where the tests read coins
 * or queued units. A restart is played by feeding GetData back into SetData.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/time/WallClock.h"
#include "framework/ConfigSO/ConfigTableError.h"
#include "framework/Helper/DeviceInfo.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/RedDot/RedDotManager.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/UI/GameViews.h"

namespace Quillfen {
namespace {

constexpr int64_t DAY_SECONDS = 24 * 60 * 60;

// The shipped gift table and a fresh profile, one minute before midnight, with the view manager and the
// game's views: a claim shows its gift in the reward popup, which grants it.
class DailyGiftManagerTest : public coretest::CoreFixture,
                             protected Quillfen::testing_profile::ShippedTables {
protected:
    // The unit table is handed to the gift table before Load because reading a row checks its unit
    // id. The claim event is subscribed to last, so an event raised during set-up is not counted.
    DailyGiftManagerTest() {
        engine::Time::SetWallClock(&wallClock);
        RedDotManager::Reset();
        gifts.SetUnitConfigSO(&units);
        gifts.Load();
        auto& managers = engine::GameObject::Create("Managers");
        auto& main = engine::GameObject::Create("MainManager").AddComponent<MainManager>();
        main.SetEnabled(false);  // its start-up routine is not under test
        main.unitConfigSO = &units;
        profile = &AddNewProfile(managers);
        profile->CheckNewDay();
        manager = &managers.AddComponent<DailyGiftManager>(&gifts);
        manager->SetData("");
        viewtest::GameViews();
        Quillfen::testing_main::CompleteMainScene();
        Quillfen::testing_main::CompleteGameScene();
        // A full board: a gift's units wait in the free queues, where the tests count them.
        PlayerController::I()->IsFullSlot.SetValue(true);
        Frame();
        DailyGiftManager::OnLastClaimDayChanged.Add([this] { ++claimEvents; });
    }
    // This class's members are destroyed before the world in the base class. Resetting the world
    // here ends the manager while gifts, wallClock and the counter its event handler writes to
    // still exist.
    ~DailyGiftManagerTest() override {
        world.reset();
        engine::Time::SetWallClock(nullptr);  // the fixture's clock; the world's end keeps injected clocks
    }

    void NextDays(int days) { wallClock.AdvanceSeconds(days * DAY_SECONDS); }
    bool Badge() const { return RedDotManager::GetRedDotStatus(ERedDotType::DailyGift); }
    // What the profile holds of a row's kind: coins, or queued units of the row's id.
    int Holding(const RewardData& row) const {
        if (row.type == ERewardType::Coin) return profile->Coin();
        int count = 0;
        for (EUnitType type : {EUnitType::Melee, EUnitType::Ranged})
            for (const std::string& id : profile->GetFreeUnitQueue(type)) count += id == row.unitId ? 1 : 0;
        return count;
    }

    engine::ManualWallClock wallClock{engine::DateTime{2024, 3, 10, 23, 59, 0}};
    DailyGiftConfigSO gifts;
    UserData* profile = nullptr;
    DailyGiftManager* manager = nullptr;
    int claimEvents = 0;
};

// Walks the whole table: row 1 on day D, rows 2 to 7 one a day from D + 3, then a look long after
// the last. No frame runs after a claim, so the grant has to happen within ClaimToday.
TEST_F(DailyGiftManagerTest, OneGiftADayInTableOrderUntilTheLastIsClaimed) {
    ASSERT_EQ(gifts.Count(), 7);
    EXPECT_TRUE(manager->CanClaim()) << "a fresh profile claims at once";
    EXPECT_TRUE(manager->IsShowPopup());
    EXPECT_TRUE(Badge());

    const std::vector<RewardData>& rows = gifts.RewardDatas();
    ASSERT_EQ(rows[0].type, ERewardType::Coin);
    const int startCoin = profile->Coin();
    ASSERT_TRUE(manager->ClaimToday());
    EXPECT_EQ(profile->Coin(), startCoin + rows[0].quantity);
    EXPECT_EQ(profile->DisplayCoin(), profile->Coin());
    EXPECT_EQ(manager->LastClaimDay(), DailyGiftManager::Today());
    EXPECT_EQ(claimEvents, 1);
    EXPECT_FALSE(Badge());
    EXPECT_TRUE(manager->DataChanged());

    // The same day, also after a restart: nothing more to claim.
    manager->SetData(manager->GetData());
    EXPECT_FALSE(manager->CanClaim());
    const int coin = profile->Coin();
    EXPECT_FALSE(manager->ClaimToday());
    EXPECT_EQ(profile->Coin(), coin);
    EXPECT_EQ(manager->ClaimCount(), 1);
    EXPECT_EQ(claimEvents, 1);

    // Past midnight it is claimable again; missed days are neither made up nor reset the sequence.
    wallClock.AdvanceSeconds(60);
    // Sixty seconds from 23:59:00 give 00:00:00 of the next day. The claim is only a minute old,
    // so the calendar day decides, not 24 hours since the last claim.
    EXPECT_TRUE(manager->CanClaim());
    NextDays(2);  // day D + 3
    for (size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        ASSERT_TRUE(manager->CanClaim());
        const int before = Holding(rows[i]);
        ASSERT_TRUE(manager->ClaimToday());
        EXPECT_EQ(Holding(rows[i]) - before, rows[i].type == ERewardType::Coin ? rows[i].quantity : 1);
        EXPECT_FALSE(manager->CanClaim());
        NextDays(1);
    }
    // New days do not reopen a finished table: with 7 of 7 claimed, icon, claim and badge stay
    // off, also after a reload.
    NextDays(100);
    manager->SetData(manager->GetData());
    EXPECT_FALSE(manager->IsShowIcon());
    EXPECT_FALSE(manager->CanClaim());
    EXPECT_FALSE(Badge());
    EXPECT_FALSE(manager->ClaimToday());
    EXPECT_EQ(manager->ClaimCount(), 7);
}

TEST_F(DailyGiftManagerTest, LoadingSetsTheBadgeFromTheRecord) {
    const std::string today = std::to_string(DailyGiftManager::Today());
    struct Case {
        std::string text;
        int claimCount, lastClaimDay;
        bool badge;
    };
    // The badge needs an earlier claim day and a gift left: 2 claims with day 5 light it, 2 claims
    // with today's day do not, and 7 claims leave nothing to give. Empty text and an empty object
    // both read as no claims, with -1 as the claim day.
    const Case cases[] = {
        {"", 0, -1, true},
        {"{}", 0, -1, true},
        {"{\"claimCount\":2,\"lastClaimDay\":" + today + "}", 2, DailyGiftManager::Today(), false},
        {"{\"claimCount\":2,\"lastClaimDay\":5}", 2, 5, true},
        {"{\"claimCount\":7,\"lastClaimDay\":5}", 7, 5, false},
        {"{\"claimCount\":-3,\"lastClaimDay\":5}", 0, 5, true},  // hand-edited: back to the first gift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No frame runs between loading and checking, so SetData itself has to set the badge, and
        // also turn it off when the former case left it on.
        manager->SetData(c.text);
        EXPECT_EQ(manager->ClaimCount(), c.claimCount);
        EXPECT_EQ(manager->LastClaimDay(), c.lastClaimDay);
        EXPECT_EQ(Badge(), c.badge);
        EXPECT_TRUE(manager->OwedMapIds().empty());
    }
}

TEST_F(DailyGiftManagerTest, StoredOwedMapsAreKeptUntilTaken) {
    manager->SetData(R"({"claimCount":1,"lastClaimDay":-1,"owedMapIds":[6,1]})");
    // With the flag cleared first, only taking the list can have set it again. The emptied list
    // has to be saved, or a restart would bring the same maps back.
    manager->SetDataChanged(false);
    EXPECT_EQ(manager->TakeOwedMapIds(), (std::vector<int>{6, 1}));
    EXPECT_TRUE(manager->OwedMapIds().empty());
    EXPECT_TRUE(manager->DataChanged());
}

TEST_F(DailyGiftManagerTest, ANewDayLetsThePopupShowAgain) {
    // Having shown the popup holds back the popup but not the claim. Once the clock is a day on
    // and CheckNewDay has run, it may show again.
    manager->SetAlreadyShowPopup(true);
    EXPECT_FALSE(manager->IsShowPopup());
    EXPECT_TRUE(manager->CanClaim());
    NextDays(1);
    profile->CheckNewDay();
    EXPECT_TRUE(manager->IsShowPopup());
}

TEST_F(DailyGiftManagerTest, TheCheatResetWorksOnlyInDevelopmentBuilds) {
    ASSERT_TRUE(manager->ClaimToday());
    // A working reset raises the claim event a second time and reopens the claim but keeps the
    // count at 1, so row 2 is next. In other builds the claim stays closed and no event is raised.
    manager->CheatResetLastClaimDay();
    const bool dev = Oxbrace::DeviceInfo::IsDevelopment();
    EXPECT_EQ(manager->CanClaim(), dev);
    EXPECT_EQ(claimEvents, dev ? 2 : 1);
    EXPECT_EQ(manager->ClaimCount(), 1);
}

TEST_F(DailyGiftManagerTest, TheTableRefusesGiftsThatGrantNothing) {
    const std::string header = "id\ttype\tquantity\ticonPath\tunitId\tmapId\n";
    struct Case {
        const char* row;
        const char* column;
    };
    const Case cases[] = {
        {"1\tCoin\t0\tIcons/Coin\t\t0\n", "quantity"},
        {"1\tUnit\t1\tIcons/K2\tZ2\t0\n", "unitId"},
        {"1\tUnit\t1\tIcons/K2\t\t0\n", "unitId"},
        {"1\tMap\t1\tIcons/Map\t\t0\n", "mapId"},
    };
    for (const Case& c : cases) {
        DailyGiftConfigSO bad;
        bad.SetUnitConfigSO(&units);
        try {
            bad.LoadFromText(header + c.row, "daily_gifts.tsv");
            ADD_FAILURE() << c.row << " was accepted";
        } catch (const Oxbrace::ConfigTableError& e) {
            EXPECT_EQ(e.Column(), c.column) << e.what();
        }
    }
    for (const RewardData& row : gifts.RewardDatas()) EXPECT_NE(row.type, ERewardType::Map) << row.id;
}

}  // namespace
}  // namespace Quillfen
