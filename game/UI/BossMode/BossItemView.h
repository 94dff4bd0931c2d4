#pragma once

#include <string>
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace engine {
class Transform;
}

namespace Quillfen {

struct UnitData;
class UnitSkeletonGraphic;

// One boss figure of the boss list, standing idle.
class BossItemView : public engine::Component {
public:
    // A figure that cannot be drawn is logged and left out; the list stays usable.
    void Init(const UnitData& unitData);

    // A boss's figure named `name`, standing on `feet`, `height` canvas units tall.
    static BossItemView& Build(engine::Transform* parent, const std::string& name, engine::Vec2 feet,
                               float height);

private:
    engine::Ref<UnitSkeletonGraphic> _unitSkeletonGraphic;
};

}  // namespace Quillfen
