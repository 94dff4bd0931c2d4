/*
 * Tests the ladder: when it opens, how energy is spent, how points turn into ranks, milestones and
 * opponents, and how the record is saved and read back. The fixture puts a PVPManager and a
 * MapManager into a small game scene, over small tables and a wall clock that it owns. Tests steer
 * the ladder through the player's level or its own calls and read results from it, the profile and
 * the tables, whose rows also carry milestone status. A ladder needs its tables first, then
 * SetData, then OnAllDataLoaded.
 */
#include "game/PVP/PVPManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Label.h"
#include "framework/ConfigSO/ConfigTableError.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"
#include "game/Map/MapConfigSO.h"
#include "game/Map/MapManager.h"
#include "game/PVP/PVPNormalRankConfigSO.h"
#include "game/PVP/PVPPlayerNameConfigSO.h"
#include "game/PVP/PVPRewardConfigSO.h"
#include "game/PVP/PVPTopRankConfigSO.h"
#include "game/RedDot/RedDotManager.h"
#include "game/UI/PVP/PVPMatchPopup.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

using EStatus = PVPRewardData::EStatus;

constexpr const char* TOP_HEADER = "id\tplayerName\tgridStr\tinitialPoint\n";
constexpr const char* BAND_HEADER = "rankFrom\trankTo\tlevelDataFrom\tlevelDataTo\n";
constexpr const char* REWARD_HEADER = "id\ttype\tquantity\ticonPath\tunitId\tmapId\tpoint\n";

// Five top players, not in point order; sorted they are Bo, Di (tied with Bo, later in the table), Ann,
// Cy, Ed.
std::string FiveTopPlayers() {
    // Each army is three rows of five cells with one unit in the middle of the first row, so an
    // army tells whose it is. The points add up to 2850, which a later test compares against.
    return std::string(TOP_HEADER) +
           "11\tAnn\t,,K3,, ,,,, ,,,,\t500\n"
           "12\tBo\t,,K4,, ,,,, ,,,,\t900\n"
           "13\tCy\t,,V3,, ,,,, ,,,,\t300\n"
           "14\tDi\t,,V4,, ,,,, ,,,,\t900\n"
           "15\tEd\t,,K2,, ,,,, ,,,,\t250\n";
}

// The ladder over the miniature game scene: a fresh profile on a wall clock that moves only when told,
// the view manager with the game's views, the map owner and small ladder tables.
class PVPManagerTest : public testing_flow::FlowFixture {
protected:
    PVPManagerTest() {
        engine::Time::SetWallClock(&wallClock);
        engine::Random::InitState(7);
        RedDotManager::Reset();
        // The tables look up units, levels and maps as they load, so those are handed over before
        // the text that names them.
        top.SetUnitConfigSO(&units);
        top.LoadFromText(FiveTopPlayers(), "top.tsv");
        bands.SetLevelConfigSO(&levels);
        // Ranks run downwards: rankFrom is the larger number. Ranks 1200 to 1191 draw from
        // campaign levels 3 and 4, 1190 to 1185 from level 10 alone, and anything from 1184 up to
        // the list has no band.
        bands.LoadFromText(std::string(BAND_HEADER) + "1200\t1191\t3\t4\n1190\t1185\t10\t10\n", "bands.tsv");
        names.LoadFromText("playerName\nXan\nYul\n", "names.tsv");
        maps.Load();
        rewards.SetUnitConfigSO(&units);
        rewards.SetMapConfigSO(&maps);
        rewards.LoadFromText(std::string(REWARD_HEADER) +
                                 "1\tCoin\t100\tIcons/Coin\t\t0\t50\n"
                                 "2\tMap\t0\tIcons/Map\t\t5\t60\n"
                                 "3\tCoin\t300\tIcons/Coin\t\t0\t1000\n",
                             "rewards.tsv");
        {
            engine::World::BuildScope build(*world);
            auto& managers = engine::GameObject::Create("LadderManagers");
            mapOwner = &managers.AddComponent<MapManager>(&maps);
            ladder = &MakeLadder(managers);
        }
        // An empty text gives a new record. Both records are set before OnAllDataLoaded, where a
        // ladder compares its record with the level and the tables.
        mapOwner->SetData("");
        ladder->SetData("");
        ladder->OnAllDataLoaded();
        Quillfen::testing_main::CompleteMainScene();
        Frame();  // Start: the ladder listens for new days
    }
    ~PVPManagerTest() override {
        // The tables and the clock are members here and would be gone before the base class's
        // world, so the world is ended first, while its managers can still reach them.
        world.reset();
        engine::Time::SetWallClock(nullptr);  // the fixture's clock; the world's end keeps injected clocks
    }

    // A ladder without the bands below the top cannot choose an opponent for a player there.
    PVPManager& MakeLadder(engine::GameObject& owner, bool withBands = true) {
        auto& m = owner.AddComponent<PVPManager>(
            PVPManager::Tables{.pvpTopRankConfigSO = &top,
                               .pvpNormalRankConfigSO = withBands ? &bands : nullptr,
                               .pvpPlayerNameConfigSO = &names,
                               .pvpRewardConfigSO = &rewards});
        return m;
    }

    // A ladder made afresh, as at the next start, from a stored text.
    PVPManager& Reload(const std::string& text, bool withBands = true) {
        // The first time, this object also holds the MapManager, so mapOwner must not be used
        // after a Reload. The frame lets the old ladder go before the new one is made.
        engine::GameObject::Destroy(ladder->gameObject());
        Frame();
        auto& owner = engine::GameObject::Create("Ladder");
        ladder = &MakeLadder(owner, withBands);
        ladder->SetData(text);
        ladder->OnAllDataLoaded();
        return *ladder;
    }
    // The top players' points by name, from the saved dictionary.
    std::map<std::string, int> TopPoints() const {
        // The result of Find is read without a check, so the dictionary must hold each id in the
        // table: call this only after the ladder has been seeded.
        std::map<std::string, int> out;
        for (const PVPTopRankData& row : top.Datas())
            out[row.playerName] = *ladder->GetSaveData().playerIdPointDic.Find(row.id);
        return out;
    }
    std::vector<std::string> LadderView() const {
        std::vector<std::string> out;
        for (const PVPTopRankData& row : ladder->GetTopRankDatas())
            out.push_back(row.playerName + "#" + std::to_string(row.rank));
        return out;
    }
    // The status is kept in the rewards table's rows, not in the ladder, so it outlasts a ladder
    // that is destroyed.
    std::vector<EStatus> RewardStatuses() const {
        std::vector<EStatus> out;
        for (const PVPRewardData& row : rewards.Datas()) out.push_back(row.status);
        return out;
    }
    void NextDay() {
        wallClock.AdvanceSeconds(24 * 3600);
        profile->CheckNewDay();
    }

    engine::ManualWallClock wallClock{engine::DateTime{2024, 5, 1, 9, 0, 0}};
    PVPTopRankConfigSO top;
    PVPNormalRankConfigSO bands;
    PVPPlayerNameConfigSO names;
    MapConfigSO maps;
    PVPRewardConfigSO rewards;
    MapManager* mapOwner = nullptr;
    PVPManager* ladder = nullptr;
};

TEST_F(PVPManagerTest, OpensOnTheSixthLevelOnceAndSeedsTheTopPlayers) {
    int opened = 0;
    PVPManager::OnIsUnlockChanged.Add([&opened](bool) { ++opened; });
    EXPECT_FALSE(ladder->IsUnlock());
    EXPECT_EQ(ladder->Energy(), 0);
    profile->SetCurLevel(4);
    EXPECT_FALSE(ladder->IsUnlock());
    // The level counts from 0: UNLOCK_LEVEL is 5, the sixth.
    profile->SetCurLevel(PVPManager::UNLOCK_LEVEL);
    EXPECT_TRUE(ladder->IsUnlock());
    EXPECT_FALSE(ladder->IsUnlockByAds());
    EXPECT_EQ(ladder->Energy(), PVPManager::MAX_ENERGY);
    EXPECT_EQ(TopPoints(),
              (std::map<std::string, int>{{"Ann", 500}, {"Bo", 900}, {"Cy", 300}, {"Di", 900}, {"Ed", 250}}));
    EXPECT_EQ(opened, 1);

    // Progress made after opening survives later level changes.
    ladder->AddPoint(true, 60, true);
    // The win has moved the top players off their seeds, so seeding again would show up as a
    // difference.
    const auto grown = TopPoints();
    profile->SetCurLevel(7);
    EXPECT_EQ(TopPoints(), grown);
    EXPECT_EQ(opened, 1);
}

TEST_F(PVPManagerTest, ARecordLoadedPastTheOpeningLevelOpensAtLoad) {
    const struct {
        int level;
        bool open;
    } cases[] = {{4, false}, {5, true}, {20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is set before the new ladder is made, so the ladder has to find it at load,
        // without any level change to react to.
        profile->SetCurLevel(c.level);
        Reload("");
        EXPECT_EQ(ladder->IsUnlock(), c.open);
        EXPECT_EQ(ladder->Energy(), c.open ? 5 : 0);
    }
}

TEST_F(PVPManagerTest, OpeningByAdEarlyIsKeptAndNotSeededAgain) {
    profile->SetCurLevel(2);
    ladder->Unlock(true);
    EXPECT_TRUE(ladder->IsUnlock());
    EXPECT_TRUE(ladder->IsUnlockByAds());
    ladder->AddPoint(true, 80, true);
    const auto grown = TopPoints();
    // 2850 is the sum of the seeds. If the win had left it unchanged, the comparison further down
    // could not tell kept points from seeded ones.
    ASSERT_NE(grown.at("Ann") + grown.at("Bo") + grown.at("Cy") + grown.at("Di") + grown.at("Ed"), 2850);

    profile->SetCurLevel(5);  // the opening level no longer seeds
    ladder->Unlock(true);     // nor does a second ad
    EXPECT_EQ(TopPoints(), grown);
    EXPECT_EQ(ladder->Point(), 80);
}

TEST_F(PVPManagerTest, EnergyIsFiveEachDaySpentPerFightAndNeverAboveFive) {
    std::vector<int> changes;
    PVPManager::OnEnergyChanged.Add([&changes](int energy) { changes.push_back(energy); });
    profile->CheckNewDay();  // the first start of the day, before the ladder is open
    EXPECT_EQ(ladder->Energy(), 5);
    ladder->Unlock(false);
    for (int i = 0; i < 5; ++i) ladder->FindEnemy();
    EXPECT_EQ(ladder->Energy(), 0);
    profile->CheckNewDay();  // the same day again
    EXPECT_EQ(ladder->Energy(), 0);
    ladder->SetEnergy(ladder->Energy() + 3);  // the no-energy ad
    ladder->FindEnemy();
    NextDay();
    EXPECT_EQ(ladder->Energy(), 5);
    ladder->SetEnergy(ladder->Energy() + 3);
    ladder->SetEnergy(-4);
    // The first day gives 5, five fights go down to 0, the ad gives 3, a fight leaves 2, the next
    // day 5. Opening at full energy and asking for 5 + 3, cut to 5, report nothing because the
    // value stays; -4 is cut to 0 and is reported.
    EXPECT_EQ(changes, (std::vector<int>{5, 4, 3, 2, 1, 0, 3, 2, 5, 0}));
}

TEST_F(PVPManagerTest, AFightWhoseOpponentCannotBeChosenCostsNoEnergy) {
    Reload("", false);  // the player is below the top: the bands would choose
    ladder->Unlock(false);
    // The opponent is chosen before anything is paid or switched, so a throw leaves the energy at
    // 5 and the game in its normal mode.
    EXPECT_THROW(ladder->FindEnemy(), std::logic_error);
    EXPECT_EQ(ladder->Energy(), 5);
    EXPECT_EQ(game->GameMode.Value(), EGameMode::Normal);
}

TEST_F(PVPManagerTest, ResultPointsAndTheTopPlayersGrowth) {
    ladder->Unlock(false);
    std::set<int> winValues, lossValues;
    for (int i = 0; i < 200; ++i) {
        // The fixture's seed makes these 200 draws repeat; comparing whole sets checks both that
        // no other value comes and that none is missing.
        winValues.insert(PVPManager::GetRewardPoint(true));
        lossValues.insert(PVPManager::GetRewardPoint(false));
    }
    EXPECT_EQ(winValues, (std::set<int>{50, 60, 70, 80}));
    EXPECT_EQ(lossValues, (std::set<int>{15, 20, 25}));

    for (bool isWin : {false, true, true, false, true}) {
        SCOPED_TRACE(isWin);
        const auto before = TopPoints();
        const int points = ladder->Point();
        // A win lifts four of the five top players by 15, 20, 25 or 30 and a loss lifts none; the
        // player gets the given points either way.
        ladder->AddPoint(isWin, isWin ? 70 : 20, false);
        EXPECT_EQ(ladder->Point(), points + (isWin ? 70 : 20));
        int gained = 0;
        for (const auto& [name, point] : TopPoints()) {
            int gain = point - before.at(name);
            if (gain == 0) continue;
            ++gained;
            EXPECT_TRUE(gain >= 15 && gain <= 30 && gain % 5 == 0) << name << " gained " << gain;
        }
        EXPECT_EQ(gained, isWin ? 4 : 0);
    }

    // The shown points trail until synced; a negative amount is refused.
    EXPECT_EQ(ladder->DisplayPoint(), 0);
    ladder->SyncDisplayPoint();
    EXPECT_EQ(ladder->DisplayPoint(), ladder->Point());
    engine::Debug::SetEcho(false);
    ladder->AddPoint(false, -30, true);
    engine::Debug::SetEcho(true);
    // Three wins of 70 and two losses of 20 make 250, and the refused -30 takes nothing away.
    EXPECT_EQ(ladder->Point(), 250);
}

TEST_F(PVPManagerTest, RanksBelowAndOnTheList) {
    ladder->Unlock(false);
    EXPECT_EQ(ladder->UserTopRankData().rank, 1200);
    EXPECT_FALSE(ladder->IsUserInTopRank());
    EXPECT_EQ(LadderView(), (std::vector<std::string>{"Bo#1", "Di#2", "Ann#3", "Cy#4", "Ed#5"}));

    ladder->SetPoint(100);
    // Points are added as losses here, because a win would also move the top players and shift the
    // limits below.
    ladder->AddPoint(false, 103, false);
    // 203 points at five a rank give 40 whole ranks: 1200 - 40 = 1160.
    EXPECT_EQ(ladder->UserTopRankData().rank, 1160);

    ladder->SetPoint(0);
    ladder->AddPoint(false, 250, false);  // as many as Ed: still below the list
    EXPECT_FALSE(ladder->IsUserInTopRank());
    ladder->AddPoint(false, 1, false);  // one more than Ed
    EXPECT_TRUE(ladder->IsUserInTopRank());
    // The list stays five long, so the player's entry pushes Ed off it.
    EXPECT_EQ(LadderView(), (std::vector<std::string>{"Bo#1", "Di#2", "Ann#3", "Cy#4", "Player#5"}));

    ladder->SetPoint(400);
    ladder->AddPoint(false, 100, false);  // level with Ann, who stays ahead
    EXPECT_EQ(LadderView(), (std::vector<std::string>{"Bo#1", "Di#2", "Ann#3", "Player#4", "Cy#5"}));
}

TEST_F(PVPManagerTest, AHugeScoreBelowTheListNeverTakesATopPlayersPlace) {
    ladder->Unlock(false);
    ladder->SetPoint(5980);  // 1200 - 1196 would be rank 4
    // Every top player far ahead of the player.
    for (int i = 0; i < 600; ++i) ladder->AddPointForTopPlayer();
    ladder->SyncPointAndCalculateRank();
    // The case holds only while the player is behind the weakest top player; otherwise a place on
    // the list would be deserved.
    ASSERT_LT(ladder->Point(), std::min_element(top.Datas().begin(), top.Datas().end(), [](auto& a, auto& b) {
                                   return a.point < b.point;
                               })->point);
    // Five places are taken, so the formula's 4 is held at 6, the first rank below the list.
    EXPECT_EQ(ladder->UserTopRankData().rank, 6);
    EXPECT_FALSE(ladder->IsUserInTopRank());
}

TEST_F(PVPManagerTest, OpponentsComeFromTheRankBandOrTheTopPlayers) {
    ladder->Unlock(false);
    // Bands name levels from 1 and this index starts at 0: levels 3 and 4 are indices 2 and 3,
    // level 10 is index 9.
    auto levelArmy = [this](int index) { return levels.GetLevelData(index)->enemyGridData.ToGridString(); };
    const struct {
        int point;  // sets the rank below the list: 1200, 1190 and 1184 (no band)
        std::set<std::string> armies;
    } cases[] = {{0, {levelArmy(2), levelArmy(3)}}, {50, {levelArmy(9)}}, {80, {levelArmy(0)}}};
    // Points 0, 50 and 80 take 0, 10 and 16 ranks off 1200. Rank 1184 is past the last band, and
    // the first level's army is used instead.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        ladder->SetPoint(c.point);
        ladder->SyncPointAndCalculateRank();
        ASSERT_FALSE(ladder->IsUserInTopRank());
        std::set<std::string> armies, seenNames;
        for (int i = 0; i < 60; ++i) {
            auto [army, name] = ladder->GetRandomEnemyData();
            armies.insert(army.ToGridString());
            seenNames.insert(name);
        }
        EXPECT_EQ(armies, c.armies);
        EXPECT_EQ(seenNames, (std::set<std::string>{"Xan", "Yul"}));
    }

    // The same seed gives the same opponent.
    engine::Random::InitState(99);
    auto first = ladder->GetRandomEnemyData();
    engine::Random::InitState(99);
    auto again = ladder->GetRandomEnemyData();
    EXPECT_EQ(first.first.ToGridString(), again.first.ToGridString());
    EXPECT_EQ(first.second, again.second);

    // On the list, the opponent is a top player with that player's own army.
    ladder->SetPoint(2000);
    ladder->SyncPointAndCalculateRank();
    ASSERT_TRUE(ladder->IsUserInTopRank());
    std::set<std::string> topNames;
    for (int i = 0; i < 60; ++i) {
        const auto enemy = ladder->GetRandomEnemyData();
        const GridData& army = enemy.first;
        const std::string& name = enemy.second;
        auto row = std::find_if(top.Datas().begin(), top.Datas().end(),
                                [&name](auto& r) { return r.playerName == name; });
        ASSERT_NE(row, top.Datas().end()) << name;
        EXPECT_EQ(army.ToGridString(), row->gridStr);
        topNames.insert(name);
    }
    // With 2000 points the player heads the list and Ed has dropped off it, yet Ed is still drawn:
    // opponents come from the whole table, not from the shown places.
    EXPECT_EQ(topNames.size(), 5u);
}

TEST_F(PVPManagerTest, AFightLeavesTheMenuForTheMatchAndSpawnsTheOpponent) {
    ladder->Unlock(false);
    ladder->FindEnemy();
    Frames(3);
    EXPECT_EQ(ladder->Energy(), 4);
    EXPECT_EQ(game->GameMode.Value(), EGameMode::PVP);
    EXPECT_EQ(game->EnemyStatScale, 1.0f);
    Oxbrace::BaseUIView* view = nullptr;
    ASSERT_TRUE(ui->IsSpecificViewShown(Define::UIName::PVP_MATCHING_POPUP, &view));
    auto& match = static_cast<PVPMatchPopup&>(*view);
    // The search names the opponent when its count-down is over and shows the best unit of its army.
    Frames(60 * (match.DrawnWait() + 1) + 20);
    EXPECT_EQ(viewtest::Part<engine::Label>(match, "enemyNameText").text, ladder->EnemyName());
    const std::string initArmy = ladder->EnemyGridData().ToGridString();
    EXPECT_NE(initArmy.find(match.EnemyShowcaseId()), std::string::npos) << match.EnemyShowcaseId();
    // Counts matter but cells do not, so multisets are compared: two equal units must both be
    // spawned.
    std::multiset<std::string> spawned, chosen;
    for (int i = 0; i < Grid::SLOT_COUNT; ++i) {
        BaseUnit* unit = EnemySlot(i).Unit();
        if (unit && unit->UnitData()) spawned.insert(unit->UnitData()->id);
    }
    std::string cell;
    // Commas part cells and spaces part rows. The added comma closes the last cell, which would
    // otherwise be lost when the text ends in a unit; empty cells are skipped.
    for (char ch : initArmy + ",") {
        if (ch == ',' || ch == ' ') {
            if (!cell.empty()) chosen.insert(cell);
            cell.clear();
        } else {
            cell += ch;
        }
    }
    EXPECT_FALSE(spawned.empty());
    EXPECT_EQ(spawned, chosen);
}

TEST_F(PVPManagerTest, MilestonesOpenAtTheirPointsAndPayOnce) {
    ladder->Unlock(false);
    const int coins = profile->Coin();
    EXPECT_EQ(RewardStatuses(), (std::vector{EStatus::Locked, EStatus::Locked, EStatus::Locked}));
    EXPECT_FALSE(ladder->ClaimReward(1));
    EXPECT_FALSE(RedDotManager::GetRedDotStatus(ERedDotType::PVPReward));

    ladder->AddPoint(true, 50, false);  // exactly the first milestone
    EXPECT_EQ(RewardStatuses(), (std::vector{EStatus::CanClaim, EStatus::Locked, EStatus::Locked}));
    EXPECT_TRUE(RedDotManager::GetRedDotStatus(ERedDotType::PVPReward));
    // That makes 65 points, past the second milestone at 60, so the map can be claimed as well.
    ladder->AddPoint(false, 15, false);
    EXPECT_TRUE(ladder->ClaimReward(1, 2));
    EXPECT_FALSE(ladder->ClaimReward(1, 2));
    // The second argument multiplies the reward: 100 coins twice, paid once.
    EXPECT_EQ(profile->Coin(), coins + 200);
    EXPECT_TRUE(RedDotManager::GetRedDotStatus(ERedDotType::PVPReward));  // the map is still waiting

    EXPECT_TRUE(ladder->ClaimReward(2));
    EXPECT_FALSE(ladder->ClaimReward(2));
    EXPECT_EQ(mapOwner->GetSaveData().claimedMapIds, std::vector<int>{5});
    EXPECT_EQ(RewardStatuses(), (std::vector{EStatus::Claimed, EStatus::Claimed, EStatus::Locked}));
    EXPECT_FALSE(RedDotManager::GetRedDotStatus(ERedDotType::PVPReward));
    EXPECT_EQ(ladder->GetSaveData().claimedRewardIds, (std::vector<int>{1, 2}));
}

// What changes the saved record marks it for the next save; what changes nothing leaves it unmarked.
TEST_F(PVPManagerTest, PointsAndClaimsMarkTheRecordChanged) {
    ladder->Unlock(false);
    ladder->AddPoint(true, 50, false);  // the first milestone is open
    struct Case {
        const char* name;
        // An ASSERT that fails inside one of these functions leaves that function alone, and the
        // loop goes on to the next case.
        std::function<void()> act;
        bool changed;
    };
    // The cases run in this order on one ladder: the first claim has to come before the repeated
    // one, and 65 points stay well below the third milestone at 1000.
    const Case cases[] = {
        {"a fight's points", [&] { ladder->AddPoint(false, 15, false); }, true},
        {"the top players' growth", [&] { ladder->AddPointForTopPlayer(); }, true},
        {"a milestone claimed", [&] { ASSERT_TRUE(ladder->ClaimReward(1)); }, true},
        {"a milestone claimed again", [&] { ASSERT_FALSE(ladder->ClaimReward(1)); }, false},
        {"a milestone not reached", [&] { ASSERT_FALSE(ladder->ClaimReward(3)); }, false},
        {"the same points", [&] { ladder->SetPoint(ladder->Point()); }, false},
    };
    for (const Case& c : cases) {
        ladder->SetDataChanged(false);
        c.act();
        EXPECT_EQ(ladder->DataChanged(), c.changed) << c.name;
    }
}

TEST_F(PVPManagerTest, TheRecordRoundTripsAndAnEmptyTextIsANewLadder) {
    // The whole text is compared, since a renamed or moved field would change what stored records
    // look like.
    EXPECT_EQ(
        ladder->GetData(),
        "{\"isUnlock\":false,\"energy\":0,\"point\":0,\"playerIdPointDic\":{\"_keyValues\":[],\"_keys\":[],"
        "\"_values\":[]},\"claimedRewardIds\":[],\"isUnlockByAds\":false}");
    ladder->Unlock(true);
    ladder->AddPoint(true, 70, true);
    ASSERT_TRUE(ladder->ClaimReward(1));
    ladder->FindEnemy();
    const std::string saved = ladder->GetData();
    const auto topPoints = TopPoints();

    // The rows outlive the ladder and still say what was claimed before. Locking them by hand
    // makes the reloaded ladder work the statuses out from its record.
    for (PVPRewardData& row : rewards.Datas()) row.status = EStatus::Locked;
    Reload(saved);
    EXPECT_EQ(ladder->GetData(), saved);
    EXPECT_EQ(TopPoints(), topPoints);
    EXPECT_EQ(ladder->Energy(), 4);
    EXPECT_EQ(ladder->DisplayPoint(), 70);
    EXPECT_TRUE(ladder->IsUnlockByAds());
    EXPECT_EQ(RewardStatuses(), (std::vector{EStatus::Claimed, EStatus::CanClaim, EStatus::Locked}));
    EXPECT_EQ(ladder->UserTopRankData().rank, 1200 - 70 / 5);

    ladder->SetData("");
    EXPECT_EQ(
        ladder->GetData(),
        "{\"isUnlock\":false,\"energy\":0,\"point\":0,\"playerIdPointDic\":{\"_keyValues\":[],\"_keys\":[],"
        "\"_values\":[]},\"claimedRewardIds\":[],\"isUnlockByAds\":false}");
}

TEST_F(PVPManagerTest, ATopPlayerAddedAfterSeedingStartsFromItsSeed) {
    ladder->Unlock(false);
    const std::string saved = ladder->GetData();
    top.LoadFromText(FiveTopPlayers() + "16\tFay\t,,K1,, ,,,, ,,,,\t700\n", "top.tsv");
    // The saved dictionary knows five ids and the table now has six; OnAllDataLoaded fills in the
    // sixth from its initial points. With 700, Fay stands behind the two at 900 and ahead of Ann
    // at 500.
    ladder->SetData(saved);
    ladder->OnAllDataLoaded();
    EXPECT_EQ(TopPoints().at("Fay"), 700);
    EXPECT_EQ(LadderView().at(2), "Fay#3");
}

TEST_F(PVPManagerTest, BadLadderRowsAreRefusedNamingTheColumn) {
    // Each case brings a whole text of its own, so none depends on what a refused load left
    // behind. Besides ids that aren't known, the refused rows include a list that is too short, an
    // id used twice, an army without units, and a band whose rankFrom is the smaller number.
    const struct {
        const char* name;
        std::function<void()> load;
        const char* column;
    } cases[] = {
        {"three top players",
         [&] {
             top.LoadFromText(
                 std::string(TOP_HEADER) +
                     "1\tA\t,,K1,, ,,,, ,,,,\t1\n2\tB\t,,K1,, ,,,, ,,,,\t1\n3\tC\t,,K1,, ,,,, ,,,,\t1\n",
                 "t");
         },
         "id"},
        {"a repeated top id",
         [&] { top.LoadFromText(FiveTopPlayers() + "12\tZed\t,,K1,, ,,,, ,,,,\t1\n", "t"); }, "id"},
        {"an empty army", [&] { top.LoadFromText(FiveTopPlayers() + "16\tZed\t,,,, ,,,, ,,,,\t1\n", "t"); },
         "gridStr"},
        {"a band past the campaign",
         [&] { bands.LoadFromText(std::string(BAND_HEADER) + "1200\t1100\t3\t999\n", "b"); }, "levelDataTo"},
        {"a band upside down",
         [&] { bands.LoadFromText(std::string(BAND_HEADER) + "1100\t1200\t3\t4\n", "b"); }, "rankTo"},
        {"an unknown reward unit",
         [&] { rewards.LoadFromText(std::string(REWARD_HEADER) + "1\tUnit\t1\tI\tK99\t0\t10\n", "r"); },
         "unitId"},
        {"an unknown reward map",
         [&] { rewards.LoadFromText(std::string(REWARD_HEADER) + "1\tMap\t0\tI\t\t77\t10\n", "r"); },
         "mapId"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.load();
            ADD_FAILURE() << "the table loaded";
        } catch (const Oxbrace::ConfigTableError& error) {
            EXPECT_NE(std::string(error.what()).find(c.column), std::string::npos) << error.what();
        }
    }
}

TEST(PVPTables, TheShippedLadderTablesLoad) {
    // Declared first and so destroyed last: the tables below are given pointers to its units and
    // levels.
    const Quillfen::testing_profile::ShippedTables shipped;
    const UnitConfigSO& units = shipped.units;
    const LevelConfigSO& levels = shipped.levels;
    MapConfigSO maps;
    maps.Load();
    PVPTopRankConfigSO top;
    top.SetUnitConfigSO(&units);
    PVPNormalRankConfigSO bands;
    bands.SetLevelConfigSO(&levels);
    PVPPlayerNameConfigSO names;
    PVPRewardConfigSO rewards;
    rewards.SetUnitConfigSO(&units);
    rewards.SetMapConfigSO(&maps);
    EXPECT_NO_THROW(top.Load());
    EXPECT_NO_THROW(bands.Load());
    EXPECT_NO_THROW(names.Load());
    EXPECT_NO_THROW(rewards.Load());
    // A new ladder's rank has a band, so its first opponents are chosen from the table, not by default.
    const auto& first = bands.Datas().front();
    // The larger number is rankFrom, so the starting rank has to lie between rankTo below and
    // rankFrom above.
    EXPECT_TRUE(first.rankTo <= PVPManager::INIT_RANK && PVPManager::INIT_RANK <= first.rankFrom);
}

}  // namespace
}  // namespace Quillfen
