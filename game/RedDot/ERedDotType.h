#pragma once

namespace Quillfen {

// The features that can put a badge on a menu button.
enum class ERedDotType : int {
    Skill = 0,
    Map = 1,
    Achievement = 2,
    PVPReward = 3,
    DailyGift = 4,
};

}  // namespace Quillfen
