/*
 * Makes rewards from unit rows, supplies the plain pictures for other rewards and pays a reward
 * out by its type. Coins go to the user data, while a unit is looked up by its id and spawned
 * through the player controller.
 */
#include "game/Reward/RewardData.h"

#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"

namespace Quillfen {

RewardData RewardData::ForUnit(const UnitData& unitData) {
    RewardData reward;
    reward.type = ERewardType::Unit;
    reward.quantity = 1;
    reward.unitId = unitData.id;
    reward.iconPath = unitData.iconPath;
    reward.icon = unitData.icon();
    return reward;
}

engine::Sprite RewardData::DefaultIcon(ERewardType type) {
    switch (type) {
        case ERewardType::Map:
            return engine::Sprite::Rounded(12, engine::Color{0.45f, 0.75f, 0.45f, 1});
        // Both leave the switch and get the coin-coloured circle below.
        case ERewardType::Unit:
        case ERewardType::Coin:
            break;
    }
    return engine::Sprite::Circle(engine::Color{1.0f, 0.82f, 0.2f, 1});
}

// The factor counts for coins alone: quantity 100 with mul 2 adds 200 coins, while a Unit reward
// spawns one unit whatever mul is.
void RewardData::ClaimReward(int mul, bool syncDisplayCoin) const {
    switch (type) {
        case ERewardType::Coin:
            UserData::I()->AddCoin(mul * quantity, syncDisplayCoin);
            return;
        case ERewardType::Unit: {
            const UnitConfigSO* units = MainManager::I()->unitConfigSO;
            // A missing unit table ends in the same logged error as an unknown id.
            const UnitData* row = units ? units->GetUnitData(unitId) : nullptr;
            if (!row) {
                engine::Debug::LogError("RewardData " + std::to_string(id) + ": the unit \"" + unitId +
                                        "\" is not in the unit table; nothing granted");
                return;
            }
            PlayerController::I()->SpawnPlayerUnit(*row);
            return;
        }
        case ERewardType::Map:
            return;
    }
}

}  // namespace Quillfen
