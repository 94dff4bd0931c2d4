#pragma once

namespace Quillfen {

// The collection popup with its four tabs and the unit, skill and map cards.
struct CollectionViews {
    static constexpr const char* UNIT_ITEM = "Items/MyCollectionUnitItemView";
    static constexpr const char* SKILL_ITEM = "Items/MyCollectionSkillItemView";
    static constexpr const char* MAP_ITEM = "Items/MyCollectionMapItemView";

    static void Register();
};

}  // namespace Quillfen
