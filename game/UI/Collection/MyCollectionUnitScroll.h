#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Core/Unit/EUnitType.h"
#include "game/UI/Collection/MyCollectionScroll.h"

namespace Quillfen {

class MyCollectionUnitItemView;

// One family's units, the default unit of each level in table order.
class MyCollectionUnitScroll : public MyCollectionScroll {
public:
    EUnitType _unitType = EUnitType::Ranged;
    const engine::Template* _myCollectionUnitItemViewPf = nullptr;

    const std::vector<engine::Ref<MyCollectionUnitItemView>>& ItemViews() const { return _itemViews; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<engine::Ref<MyCollectionUnitItemView>> _itemViews;
};

}  // namespace Quillfen
