#pragma once

namespace Quillfen {

// The ladder's screens: the mode choice, the ladder with its row, the milestone rewards with theirs, the
// no-energy offer, the match search, the battle view with its tug-of-war bar, the result and the point
// flight.
struct PVPViews {
    static constexpr const char* RANKING_ITEM = "Items/PVPRankingItemView";
    static constexpr const char* REWARD_ITEM = "Items/PVPRewardItemView";
    static constexpr float RANKING_ROW_HEIGHT = 150;
    static constexpr float REWARD_ROW_HEIGHT = 190;

    static void Register();
};

}  // namespace Quillfen
