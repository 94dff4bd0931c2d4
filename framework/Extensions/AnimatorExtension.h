#pragma once

#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"

namespace Oxbrace {

// Questions about the animations an animated figure (world or UI) can play. Names compare without
// regard to ASCII letter case. A figure without data has no animations.
using AnimationClip = engine::SkeletonData::Animation;

bool ContainsAnimation(const engine::SkeletonAnimation& animator, std::string_view animationName);
bool ContainsAnimation(const engine::SkeletonGraphic& animator, std::string_view animationName);
// True when the figure's data holds that very animation, not merely one of the same name.
bool ContainsAnimation(const engine::SkeletonAnimation& animator, const AnimationClip& animationClip);
bool ContainsAnimation(const engine::SkeletonGraphic& animator, const AnimationClip& animationClip);
// The first animation of that name: true with it, or false with null.
bool TryGetAnimation(const engine::SkeletonAnimation& animator, std::string_view animationName,
                     const AnimationClip*& animationClip);
bool TryGetAnimation(const engine::SkeletonGraphic& animator, std::string_view animationName,
                     const AnimationClip*& animationClip);

}  // namespace Oxbrace
