#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {

class SkeletonPoseMemory;

// The shared, read-only description of an animated figure: its parts in their rest pose and its named
// animations. Loaded once per look (SkeletonDataLoader) and shared by every figure that wears it.
class SkeletonData {
public:
    // One part of the figure. Its pivot sits at `offset` in its parent's space (the figure's origin
    // for a root part); the shape is drawn around `center`, relative to that pivot, so a limb swings
    // about its joint. Parents may be listed after their children: the list is the draw order, so a
    // far arm can hang from the body and still be drawn behind it.
    struct Part {
        std::string name;
        int parent = -1;      // index of the parent part, -1 for the figure's origin
        bool visible = true;  // false for a joint that only carries other parts
        EShape shape = EShape::Rectangle;
        Vec2 size{1, 1};  // rectangle size; circle diameter in x
        Vec2 center{};
        std::vector<Vec2> points;  // polygon corners or line points, relative to center
        Color color = Color::White();
        bool filled = true;
        float lineWidth = 0.05f;  // lines and outlines, in figure units so they scale with the figure
        Vec2 offset{};
        float rotation = 0;  // degrees, counter-clockwise
        Vec2 scale{1, 1};
    };

    struct Key {
        float time = 0;
        float value = 0;
    };

    // How one part moves during an animation. Offsets and rotations add to the rest pose, scales
    // multiply it; a channel without keys keeps the rest pose.
    struct PartTimeline {
        int part = 0;
        std::vector<Key> x, y, rotation, scaleX, scaleY;  // each sorted by time
    };

    struct AnimationEvent {
        std::string name;
        float time = 0;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        bool loop = false;                    // how the look means it to play when nobody says otherwise
        std::vector<AnimationEvent> events;   // sorted by time; equal times keep their authored order
        std::vector<PartTimeline> timelines;  // at most one per part

        const PartTimeline* TimelineOf(int part) const;
    };

    // Where the data came from ("looks/knight.json"), for messages.
    std::string source;
    std::vector<Part> parts;  // in draw order: later parts are drawn over earlier ones
    std::vector<Animation> animations;

    const Animation* FindAnimation(std::string_view name) const;
    // -1 when there is no such part.
    int FindPart(std::string_view name) const;

    // The value of a channel at `time`, linear between keys and held before the first and after the last.
    static float Sample(const std::vector<Key>& keys, float time, float fallback) {
        // Most channels of most parts have no keys: they cost no call.
        return keys.empty() ? fallback : SampleKeys(keys, time);
    }

private:
    friend class Skeleton;

    static float SampleKeys(const std::vector<Key>& keys, float time);

    // Not part of the look: the poses its figures worked out last (see Skeleton). A copy of the data
    // starts with none, as they name the animations of the data they were worked out from.
    class PoseMemory {
    public:
        PoseMemory() = default;
        PoseMemory(const PoseMemory&) {}
        PoseMemory& operator=(const PoseMemory&) { return *this; }

        std::shared_ptr<SkeletonPoseMemory> poses;
    };
    mutable PoseMemory _poseMemory;
};

}  // namespace engine
