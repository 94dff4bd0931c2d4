#include <gtest/gtest.h>

#include <string>

#include "game/Reward/RewardData.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"

namespace Quillfen {
namespace {

// Rewards granted into the game scene: the board controller places units.
class RewardDataTest : public testing_flow::FlowFixture {
protected:
    RewardDataTest() {
        Quillfen::testing_main::CompleteMainScene();
        Frame();
        SetPlayerBoard(",,,, ,,,, ,,,,");
        profile->SyncDisplayCoin();
    }

    static RewardData Reward(ERewardType type, int quantity, std::string unitId = "", int mapId = 0) {
        RewardData reward;
        reward.type = type;
        reward.quantity = quantity;
        reward.unitId = std::move(unitId);
        reward.mapId = mapId;
        return reward;
    }
};

TEST_F(RewardDataTest, EachKindGrantsWhatItSays) {
    struct Case {
        const char* name;
        RewardData reward;
        int mul;
        bool sync;
        int coinAdded;
        const char* board;  // after the grant
        bool errorLogged;
    };
    const Case cases[] = {
        {"coins, shown at once", Reward(ERewardType::Coin, 500), 1, true, 500, ",,,, ,,,, ,,,,", false},
        {"coins doubled, left to a flight", Reward(ERewardType::Coin, 500), 2, false, 1000, ",,,, ,,,, ,,,,",
         false},
        {"a unit, one whatever the numbers", Reward(ERewardType::Unit, 5, "V3"), 3, true, 0,
         ",,,, ,,,, V3,,,,", false},
        {"a unit the table lacks", Reward(ERewardType::Unit, 1, "Z9"), 1, true, 0, ",,,, ,,,, ,,,,", true},
        {"a map is left to its owner", Reward(ERewardType::Map, 1, "", 6), 1, true, 0, ",,,, ,,,, ,,,,",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlayerBoard(",,,, ,,,, ,,,,");
        profile->SyncDisplayCoin();
        const int coin = profile->Coin();
        ErrorCatcher errors;
        c.reward.ClaimReward(c.mul, c.sync);
        EXPECT_EQ(profile->Coin() - coin, c.coinAdded);
        EXPECT_EQ(profile->DisplayCoin(), c.sync ? profile->Coin() : coin);
        EXPECT_EQ(SavedBoard(), c.board);
        EXPECT_EQ(!errors.errors.empty(), c.errorLogged);
    }
}

TEST_F(RewardDataTest, AUnitRewardCarriesTheUnitsIcon) {
    const UnitData& row = *units.GetUnitData("K4");
    RewardData reward = RewardData::ForUnit(row);
    EXPECT_EQ(reward.type, ERewardType::Unit);
    EXPECT_EQ(reward.quantity, 1);
    EXPECT_EQ(reward.unitId, "K4");
    EXPECT_EQ(reward.icon.name, row.icon().name);
    EXPECT_EQ(reward.icon.color, row.icon().color);
}

}  // namespace
}  // namespace Quillfen
