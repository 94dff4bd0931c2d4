#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Kit/UiKit.h"

namespace engine {
class Transform;
class SkeletonGraphic;
}  // namespace engine

namespace Quillfen {

struct UnitData;

// The animated picture of a unit in a popup ("Idle", "Victory", "Die").
class UnitSkeletonGraphic : public engine::Component {
public:
    // Puts the unit's figure in place of the one shown and plays anim on track 0. A unit whose look
    // is missing or broken throws the look loader's error.
    void UpdateUI(const UnitData& unitData, const std::string& anim, bool loop);

    // The animated figure of a unit standing on `position` (its feet), `height` canvas units tall.
    static UnitSkeletonGraphic& Build(engine::Transform* parent, ui::Anchor anchor, engine::Vec2 position,
                                      float height = 300);

private:
    engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;
};

}  // namespace Quillfen
