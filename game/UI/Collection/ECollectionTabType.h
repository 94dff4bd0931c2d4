#pragma once

namespace Quillfen {

// The collection's tabs, in the order the popup shows them.
enum class ECollectionTabType : int { Ranger = 0, Melee = 1, Skill = 2, Map = 3 };

}  // namespace Quillfen
