#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Renderer.h"

namespace engine {

// An animated figure in the world, drawn at its object's transform (one figure unit is one local
// unit) with the renderer's colour as tint. Playback follows scaled game time unless unscaledTime.
class SkeletonAnimation : public Renderer {
public:
    // Played, with the look's own loop flag, when the figure is set up (Awake or Initialize).
    std::string startingAnimation;
    bool unscaledTime = false;
    // Facing: mirrors the figure about its origin.
    bool flipX = false;

    // Gives the figure a look; it is set up at once when the component is already awake.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return _data; }
    // Builds the figure from its look and plays startingAnimation. With overwrite false an
    // already set-up figure is left as it is.
    void Initialize(bool overwrite);
    bool IsValid() const { return _data != nullptr; }

    AnimationState& GetAnimationState() { return _state; }
    const AnimationState& GetAnimationState() const { return _state; }
    // The posed figure as of the last LateUpdate (or the last Initialize).
    const Skeleton& GetSkeleton() const { return _skeleton; }

    // Poses the figure from the animation state now, without waiting for the end of the frame.
    void ApplyPose();

    void Draw(IRenderBackend& backend, const Camera& camera) const override;
    std::optional<Rect> ScreenRect(const Camera& camera) const override;

protected:
    void Awake() override;
    void Update() override;
    // Posed after every Update, so an animation the game sets this frame is what is drawn.
    void LateUpdate() override;

private:
    Affine2D FigureToScreen(const Camera& camera) const;

    std::shared_ptr<const SkeletonData> _data;
    AnimationState _state;
    Skeleton _skeleton;
    bool _initialized = false;
    bool _awake = false;
};

}  // namespace engine
