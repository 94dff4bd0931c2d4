/*
 * Answers whether a skeleton figure's data holds an animation, by name or by identity. The
 * overloads for the two figure types differ only in where they take the data pointer from; both
 * hand it to the file-local FindByName or Holds, which keep the matching rules in one place.
 * Nothing is cached, so each call scans the animation list from its start.
 */
#include "framework/Extensions/AnimatorExtension.h"

#include "framework/Extensions/EStringMatchType.h"
#include "framework/Extensions/StringExtension.h"

namespace Oxbrace {

namespace {

// The result points into data->animations itself, so it must not be used after that list is
// changed or freed.
const AnimationClip* FindByName(const engine::SkeletonData* data, std::string_view name) {
    if (!data) return nullptr;
    for (const AnimationClip& clip : data->animations)
        if (IsMatchWith(clip.name, name, EStringMatchType::Exactly_IgnoreCase)) return &clip;
    return nullptr;
}

// Compares addresses, so an equal copy of a clip gives false. The loop must bind by reference, as
// a by-value variable would have its own address and never match.
bool Holds(const engine::SkeletonData* data, const AnimationClip& clip) {
    if (!data) return false;
    for (const AnimationClip& own : data->animations)
        if (&own == &clip) return true;
    return false;
}

}  // namespace

bool ContainsAnimation(const engine::SkeletonAnimation& animator, std::string_view animationName) {
    return FindByName(animator.SkeletonDataAsset().get(), animationName) != nullptr;
}
bool ContainsAnimation(const engine::SkeletonGraphic& animator, std::string_view animationName) {
    return FindByName(animator.SkeletonDataAsset().get(), animationName) != nullptr;
}

bool ContainsAnimation(const engine::SkeletonAnimation& animator, const AnimationClip& animationClip) {
    return Holds(animator.SkeletonDataAsset().get(), animationClip);
}
bool ContainsAnimation(const engine::SkeletonGraphic& animator, const AnimationClip& animationClip) {
    return Holds(animator.SkeletonDataAsset().get(), animationClip);
}

bool TryGetAnimation(const engine::SkeletonAnimation& animator, std::string_view animationName,
                     const AnimationClip*& animationClip) {
    animationClip = FindByName(animator.SkeletonDataAsset().get(), animationName);
    return animationClip != nullptr;
}
bool TryGetAnimation(const engine::SkeletonGraphic& animator, std::string_view animationName,
                     const AnimationClip*& animationClip) {
    animationClip = FindByName(animator.SkeletonDataAsset().get(), animationName);
    return animationClip != nullptr;
}

}  // namespace Oxbrace
