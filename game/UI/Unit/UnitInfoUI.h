#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

struct UnitData;

// A unit's card in menus: attack and hit points, and where the panel has them, its icon and name.
class UnitInfoUI : public engine::Component {
public:
    static constexpr int NUMBER_TEXT_FROM = 10000;

    engine::Ref<engine::Image> _icon;  // optional
    engine::Ref<engine::Label> _atkText;
    engine::Ref<engine::Label> _hpText;
    engine::Ref<engine::Label> _nameText;  // optional

    void Init(const UnitData& unitData);
};

}  // namespace Quillfen
