/*
 * Declares a popup whose Init writes a unit and its quantity into widgets held by Ref; no member
 * here keeps the unit, so another Init is needed to show a different one.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

class UnitInfoUI;
class UnitSkeletonGraphic;
struct UnitData;

// Shows a unit won from the gacha.
class FreeUnitPopup : public BasePopup {
public:
    void Init(const UnitData& unitData, int quantity);

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Label> _quantityText;
    engine::Ref<UnitInfoUI> _unitInfoUI;
    engine::Ref<UnitSkeletonGraphic> _unitSkeletonGraphic;
};

}  // namespace Quillfen
