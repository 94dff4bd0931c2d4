#pragma once

namespace Quillfen {

class GachaConfigSO;

// The gacha popup: one cell per row of the gacha table, read from `gachaTable` when the popup is
// made, and the claim button.
struct GachaViews {
    static void Register(const GachaConfigSO& (*gachaTable)());
};

}  // namespace Quillfen
