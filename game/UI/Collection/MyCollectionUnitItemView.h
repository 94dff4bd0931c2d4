#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

class UnitInfoUI;
struct UnitData;

// A unit's card in the collection: in colour with its stats once the player has had the unit, a black
// silhouette with hidden stats and a question mark before.
class MyCollectionUnitItemView : public engine::Component {
public:
    static constexpr const char* HIDDEN_STAT = "????";

    // The row is read from the unit table, which outlives the popup.
    void Init(const UnitData& unitData);
    void UpdateUI();
    const UnitData* Data() const { return _unitData; }

    static engine::GameObject& Build(engine::Transform* parent);

private:
    engine::Ref<UnitInfoUI> _unitInfoUI;
    engine::Ref<engine::Image> _unitImage;
    engine::Ref<engine::Label> _attackText;
    engine::Ref<engine::Label> _hpText;
    engine::Ref<engine::GameObject> _questionMark;

    const UnitData* _unitData = nullptr;
};

}  // namespace Quillfen
