#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/Reward/ERewardType.h"

namespace Quillfen {

struct UnitData;

// A reward row, shared by the daily gifts and the ladder's rewards.
struct RewardData {
    int id = 0;
    ERewardType type = ERewardType::Coin;
    int quantity = 0;      // coins, for Coin rows
    std::string iconPath;  // the sheet's column; the picture is `icon`
    std::string unitId;    // Unit rows: a row of the unit table
    int mapId = 0;         // Map rows: a row of the map table
    // Drawn from shapes like the unit icons: the unit's own icon for Unit rows, a coin or a map
    // stand-in otherwise. Tables fill it when they load; not a column.
    engine::Sprite icon;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("type", type);
        v("quantity", quantity);
        v("iconPath", iconPath);
        v("unitId", unitId);
        v("mapId", mapId);
    }

    // One unit of the row as a reward, with the unit's icon.
    static RewardData ForUnit(const UnitData& unitData);
    // The picture a row of this type shows when it is not a unit.
    static engine::Sprite DefaultIcon(ERewardType type);

    // Grants the reward: `mul` times the coins, or one unit placed on the board. A map is not granted
    // here; whoever hands out map rewards claims the map. A unit id the unit table does not have is
    // reported and grants nothing.
    void ClaimReward(int mul, bool syncDisplayCoin) const;
};

}  // namespace Quillfen
