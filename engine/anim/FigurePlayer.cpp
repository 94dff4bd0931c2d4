/*
 * Keeps the look until the owner wakes, then gives it to track and skeleton, starts the opening
 * animation and poses the figure.
 */
#include "engine/anim/FigurePlayer.h"

namespace engine {

void FigurePlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data,
                                   const std::string& startingAnimation, bool flipX) {
    _data = std::move(data);
    // Before Awake the look is only stored; Awake then builds from it.
    if (_awake) Initialize(true, startingAnimation, flipX);
}

void FigurePlayer::Initialize(bool overwrite, const std::string& startingAnimation, bool flipX) {
    if (_initialized && !overwrite) return;
    _initialized = true;
    _state.SetData(_data);
    _skeleton.SetData(_data);
    if (_data && !startingAnimation.empty()) {
        const SkeletonData::Animation* a = _data->FindAnimation(startingAnimation);
        // An unknown name still reaches SetAnimation, which throws, so the false fallback never
        // plays anything.
        _state.SetAnimation(startingAnimation, a ? a->loop : false);
    }
    ApplyPose(flipX);
}

void FigurePlayer::Awake(const std::string& startingAnimation, bool flipX) {
    _awake = true;
    // Without overwrite, a figure already set up keeps its current animation and flip.
    Initialize(false, startingAnimation, flipX);
}

void FigurePlayer::ApplyPose(bool flipX) {
    _skeleton.flipX = flipX;
    _state.Apply(_skeleton);
}

}  // namespace engine
