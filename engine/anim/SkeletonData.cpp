/*
 * Finds animations, timelines and parts by linear scan, the first match winning, and interpolates
 * keyed channels.
 */
#include "engine/anim/SkeletonData.h"

namespace engine {

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

const SkeletonData::PartTimeline* SkeletonData::Animation::TimelineOf(int part) const {
    for (const PartTimeline& tl : timelines)
        if (tl.part == part) return &tl;
    return nullptr;
}

int SkeletonData::FindPart(std::string_view name) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return static_cast<int>(i);
    return -1;
}

// Needs at least one key, as front() and back() are read straight away; Sample answers for empty
// channels. With keys (0, 10) and (2, 20), time 0.5 gives 10 + 10 * 0.25 = 12.5.
float SkeletonData::SampleKeys(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    size_t i = 1;
    while (keys[i].time < time) ++i;  // keys[i - 1].time < time <= keys[i].time
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace engine
