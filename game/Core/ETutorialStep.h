#pragma once

namespace Quillfen {

// The first-play tutorial over the first two levels, in the order the player meets the steps.
enum class ETutorialStep {
    BuyRanged = 0,
    MoveUnit = 1,
    StartLevel1 = 2,
    BuyMelee = 3,
    MergeUnit = 4,
    StartLevel2 = 5,
    Completed = 6,
};

}  // namespace Quillfen
