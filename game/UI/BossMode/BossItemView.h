#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillfen {

struct UnitData;
class UnitSkeletonGraphic;

// One boss figure of the boss list, standing idle.
class BossItemView : public engine::Component {
public:
    engine::Ref<UnitSkeletonGraphic> _unitSkeletonGraphic;

    // A figure that cannot be drawn is logged and left out; the list stays usable.
    void Init(const UnitData& unitData);
};

}  // namespace Quillfen
