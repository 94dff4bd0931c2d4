#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Kit/UiKit.h"

namespace engine {
class Transform;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

struct UnitData;

// A unit's card in menus: attack and hit points, and where the panel has them, its icon and name.
class UnitInfoUI : public engine::Component {
public:
    static constexpr int NUMBER_TEXT_FROM = 10000;

    // What a card laid out by another view hands the panel: its labels, and its icon and name where it
    // has them.
    struct Parts {
        engine::Image* icon = nullptr;
        engine::Label* atkText = nullptr;
        engine::Label* hpText = nullptr;
        engine::Label* nameText = nullptr;
    };

    UnitInfoUI() = default;
    explicit UnitInfoUI(const Parts& parts)
        : _icon(parts.icon), _atkText(parts.atkText), _hpText(parts.hpText), _nameText(parts.nameText) {}

    void Init(const UnitData& unitData);

    // Attack and hit points side by side (480 x 90), with the unit's icon on their left and its name
    // below when asked for.
    static UnitInfoUI& Build(engine::Transform* parent, ui::Anchor anchor, engine::Vec2 position,
                             bool withIcon, bool withName);

private:
    engine::Ref<engine::Image> _icon;  // optional
    engine::Ref<engine::Label> _atkText;
    engine::Ref<engine::Label> _hpText;
    engine::Ref<engine::Label> _nameText;  // optional
};

}  // namespace Quillfen
