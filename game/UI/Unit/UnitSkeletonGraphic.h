#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonGraphic;
}

namespace Quillfen {

struct UnitData;

// The animated picture of a unit in a popup ("Idle", "Victory", "Die").
class UnitSkeletonGraphic : public engine::Component {
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;

    // Puts the unit's figure in place of the one shown and plays anim on track 0. A unit whose look
    // is missing or broken throws the look loader's error.
    void UpdateUI(const UnitData& unitData, const std::string& anim, bool loop);
};

}  // namespace Quillfen
