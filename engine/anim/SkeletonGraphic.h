#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/FigurePlayer.h"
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
    const Skeleton& GetSkeleton() const { return _player.Figure(); }

    // Poses the figure from the animation state now, without waiting for the end of the frame.
    void ApplyPose() { _player.ApplyPose(flipX); }

    void Draw(UIDrawContext& context) override;
    // Where the last draw put the figure, in screen pixels; empty when it drew nothing.
    std::optional<Rect> DrawnBounds() const {
        return _drawnAt ? _player.Figure().ScreenBounds(*_drawnAt) : std::nullopt;
    }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    FigurePlayer _player;
    std::optional<Affine2D> _drawnAt;  // figure to screen of the last draw
};

}  // namespace engine
