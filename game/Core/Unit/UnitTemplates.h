#pragma once

#include <string>
#include <vector>

namespace Quillfen {

// The templates of the battle: the twenty units "Units/K1".."Units/K10" and "Units/V1".."Units/V10"
// (the paths of the unit table's prefabPath), their projectiles "Projectiles/..." and the pooled
// effects "Effects/..." (melee hits, shot impacts, breaking ice).
//
// A unit's figure wears the look "looks/Units/<id>.json"; its size grows with its level (Scale),
// and a badge under its feet shows the level. When a template "Units/HpBar" is registered, every
// unit carries one above its head.
struct UnitTemplates {
    // Returns the paths it registered.
    static std::vector<std::string> Register();
    // The size of a unit's figure, collider and badge at a level (1 to 10).
    static float Scale(int level);
};

}  // namespace Quillfen
