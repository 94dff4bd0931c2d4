#pragma once

#include "game/Reward/RewardData.h"

namespace Quillfen {

// A milestone of the ladder: the reward once the player's points reach `point`.
struct PVPRewardData : RewardData {
    enum class EStatus {
        Locked = 0,
        CanClaim = 1,
        Claimed = 2,
    };

    int point = 0;                     // ladder points needed
    EStatus status = EStatus::Locked;  // worked out by the ladder's owner; not a column

    template <class V>
    void Fields(V& v) {
        RewardData::Fields(v);
        v("point", point);
    }
};

}  // namespace Quillfen
