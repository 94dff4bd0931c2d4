#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/FigurePlayer.h"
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
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
        _player.SetSkeletonData(std::move(data), startingAnimation, flipX);
    }
    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return _player.Data(); }
    // Builds the figure from its look and plays startingAnimation. With overwrite false an
    // already set-up figure is left as it is.
    void Initialize(bool overwrite) { _player.Initialize(overwrite, startingAnimation, flipX); }
    bool IsValid() const { return _player.Data() != nullptr; }

    AnimationState& GetAnimationState() { return _player.State(); }
    const AnimationState& GetAnimationState() const { return _player.State(); }
    // The posed figure as of the last LateUpdate (or the last Initialize).
    const Skeleton& GetSkeleton() const { return _player.Figure(); }

    // Poses the figure from the animation state now, without waiting for the end of the frame.
    void ApplyPose() { _player.ApplyPose(flipX); }

    void Draw(IRenderBackend& backend, const Camera& camera) const override;
    std::optional<Rect> ScreenRect(const Camera& camera) const override;

protected:
    void Awake() override;
    void Update() override;
    // Posed after every Update, so an animation the game sets this frame is what is drawn.
    void LateUpdate() override;

private:
    Affine2D FigureToScreen(const Camera& camera) const;

    FigurePlayer _player;
};

}  // namespace engine
