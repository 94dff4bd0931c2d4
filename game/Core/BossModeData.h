#pragma once

#include <string>

#include "game/Core/Grid/GridData.h"

namespace Quillfen {

// One boss fight: the boss, its army and the chest it leaves.
struct BossModeData {
    enum class EStatus {
        NotCleared = 0,
        CanClaim = 1,  // cleared, chest not yet claimed
        Claimed = 2,
    };

    std::string bossId;  // the boss's unit id
    int coinReward = 0;
    std::string unitIdReward;
    std::string enemyGridStr;              // the army as layout text
    GridData enemyGridData;                // made from enemyGridStr when the table loads; not a column
    EStatus status = EStatus::NotCleared;  // worked out after loading; not a column

    template <class V>
    void Fields(V& v) {
        v("bossId", bossId);
        v("coinReward", coinReward);
        v("unitIdReward", unitIdReward);
        v("enemyGridStr", enemyGridStr);
    }
};

}  // namespace Quillfen
