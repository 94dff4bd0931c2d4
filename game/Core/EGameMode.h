#pragma once

namespace Quillfen {

// The kind of fight set up on the enemy board.
enum class EGameMode {
    Normal = 0,  // a campaign level
    Boss = 1,
    PVP = 2,  // the ladder
    Bonus = 3,
};

}  // namespace Quillfen
