#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace engine {

// An animated figure in a canvas (unit pictures in menus and popups). The figure's origin (its feet)
// sits on the element's pivot and one figure unit is referencePixelsPerUnit canvas units, so it
// grows and shrinks with the canvas and with scaled panels; the rectangle itself is not drawn.
// Playback follows scaled game time unless unscaledTime.
class SkeletonGraphic : public Graphic {
public:
    float referencePixelsPerUnit = 100;
    // Played, with the look's own loop flag, when the figure is set up (Awake or Initialize).
    std::string startingAnimation;
    bool unscaledTime = false;
    bool flipX = false;

    // A picture, not a button: clicks go through to what is behind it.
    SkeletonGraphic() { raycastTarget = false; }

    // Gives the figure a look; it is set up at once when the component is already awake.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return _data; }
    // Builds the figure from its look and plays startingAnimation. With overwrite false an
    // already set-up figure is left as it is.
    void Initialize(bool overwrite);
    bool IsValid() const { return _data != nullptr; }

    AnimationState& GetAnimationState() { return _state; }
    const AnimationState& GetAnimationState() const { return _state; }
    const Skeleton& GetSkeleton() const { return _skeleton; }

    // Poses the figure from the animation state now, without waiting for the end of the frame.
    void ApplyPose();

    void Draw(UIDrawContext& context) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::shared_ptr<const SkeletonData> _data;
    AnimationState _state;
    Skeleton _skeleton;
    bool _initialized = false;
    bool _awake = false;
};

}  // namespace engine
