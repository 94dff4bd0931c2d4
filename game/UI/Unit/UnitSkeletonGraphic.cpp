/*
 * Rebuilds a popup's skeleton graphic for another unit and starts the requested animation.
 */
#include "game/UI/Unit/UnitSkeletonGraphic.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "game/Core/Unit/UnitData.h"

namespace Quillfen {

void UnitSkeletonGraphic::UpdateUI(const UnitData& unitData, const std::string& anim, bool loop) {
    if (!_skeletonGraphic) return;
    engine::SkeletonGraphic& graphic = *_skeletonGraphic;
    // The order matters: the old starting name is cleared and the data swapped before the rebuild,
    // and anim is set on the state that exists after it.
    graphic.startingAnimation.clear();
    graphic.SetSkeletonData(unitData.SkeletonDataAsset());
    graphic.Initialize(true);
    graphic.GetAnimationState().SetAnimation(anim, loop);
    graphic.ApplyPose();  // the new figure shows from this frame on
}

}  // namespace Quillfen
