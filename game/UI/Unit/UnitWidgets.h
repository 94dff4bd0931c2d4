#pragma once

namespace Quillfen {

// The widgets every unit in the field carries, as templates: "Units/HpBar", which each unit
// template places above its head, and "Units/AttackText", the pooled damage text (PoolManager's
// _attackTextPf). Both are drawn in the world, over the units.
struct UnitWidgets {
    static constexpr const char* HP_BAR = "Units/HpBar";
    static constexpr const char* ATTACK_TEXT = "Units/AttackText";

    static void Register();
};

}  // namespace Quillfen
