#pragma once

#include <string>

#include "game/Core/Unit/EUnitType.h"

namespace Quillfen {

// One row of the unit table; the fields are the sheet's columns.
struct UnitData {
    std::string id;  // the key that grids, saves and rewards use, e.g. "K1"
    std::string displayName;
    int level = 1;
    EUnitType type = EUnitType::Melee;
    int hp = 0;
    int attack = 0;               // damage of one whole attack, shared evenly by its hit events
    float attackCooldown = 0.0f;  // game seconds from the end of one swing to the start of the next
    int attackHitCount = 1;
    bool isDefault = false;  // the unit that buying and merging produce for its family and level
    std::string prefabPath;
    std::string buyIconPath;
    std::string iconPath;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("displayName", displayName);
        v("level", level);
        v("type", type);
        v("hp", hp);
        v("attack", attack);
        v("attackCooldown", attackCooldown);
        v("attackHitCount", attackHitCount);
        v("isDefault", isDefault);
        v("prefabPath", prefabPath);
        v("buyIconPath", buyIconPath);
        v("iconPath", iconPath);
    }
};

}  // namespace Quillfen
