#pragma once

namespace Quillfen {

class UnitConfigSO;

// The home menu and the tutorial's home menu, whose hints name the level-1 units of `unitTable`.
struct MenuViews {
    static void Register(const UnitConfigSO& (*unitTable)());
};

}  // namespace Quillfen
