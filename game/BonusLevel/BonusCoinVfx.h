#pragma once

namespace Quillfen {

// The burst of coins where an enemy falls in a bonus fight, as a pooled effect template
// (BonusLevelManager's _blastCoinVfxPf).
struct BonusCoinVfx {
    static constexpr const char* PATH = "Effects/BlastCoin";

    static void Register();
};

}  // namespace Quillfen
