#pragma once

namespace Quillfen {

// The bonus-level offer: a heap of coins, the play button and the way out.
struct BonusLevelViews {
    static void Register();
};

}  // namespace Quillfen
