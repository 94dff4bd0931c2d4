#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace engine {

// The look, the animation track and the posed figure that a world figure and a canvas figure share;
// the two components differ only in where they draw.
class FigurePlayer {
public:
    // Set up at once when the owner is already awake.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& startingAnimation,
                         bool flipX);
    // Builds the figure and plays startingAnimation; with overwrite false a set-up figure stays as it is.
    void Initialize(bool overwrite, const std::string& startingAnimation, bool flipX);
    void Awake(const std::string& startingAnimation, bool flipX);
    void ApplyPose(bool flipX);

    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    AnimationState& State() { return _state; }
    const AnimationState& State() const { return _state; }
    const Skeleton& Figure() const { return _skeleton; }

private:
    std::shared_ptr<const SkeletonData> _data;
    AnimationState _state;
    Skeleton _skeleton;
    bool _initialized = false;
    bool _awake = false;
};

}  // namespace engine
