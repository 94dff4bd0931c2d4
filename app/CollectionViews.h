#pragma once

namespace app {

// The collection popup with its four tabs and the unit, skill and map cards.
struct CollectionViews {
    static constexpr const char* UNIT_ITEM = "UI/Items/MyCollectionUnitItemView";
    static constexpr const char* SKILL_ITEM = "UI/Items/MyCollectionSkillItemView";
    static constexpr const char* MAP_ITEM = "UI/Items/MyCollectionMapItemView";

    static void Register();
};

}  // namespace app
