#pragma once

#include <vector>

#include <string>
#include "engine/core/Ref.h"
#include "game/Core/Unit/EUnitType.h"
#include "game/UI/Collection/MyCollectionScroll.h"

namespace engine {
class Transform;
}

namespace Quillfen {

class MyCollectionUnitItemView;

// One family's units, the default unit of each level in table order.
class MyCollectionUnitScroll : public MyCollectionScroll {
public:
    const std::vector<engine::Ref<MyCollectionUnitItemView>>& ItemViews() const { return _itemViews; }

    // The list of the tab `type` on the collection's `card`, showing the units of `unitType`.
    static MyCollectionUnitScroll& Build(engine::Transform* card, const std::string& name,
                                         ECollectionTabType type, EUnitType unitType);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    EUnitType _unitType = EUnitType::Ranged;
    const engine::Template* _myCollectionUnitItemViewPf = nullptr;

    std::vector<engine::Ref<MyCollectionUnitItemView>> _itemViews;
};

}  // namespace Quillfen
