#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// One posed figure: the current offset, rotation and scale of every part of its SkeletonData, and
// the drawing of it. Animations are laid over the rest pose by AnimationState::Apply.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);

    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }

    // Mirrors the figure about its origin's vertical axis (facing left when the look faces right).
    bool flipX = false;

    // Each part's place relative to the figure's origin, flip included, from the current pose.
    const Affine2D& PartToFigure(int part) const {
        Resolve();
        return _world[static_cast<size_t>(part)];
    }

    // The pose of an animation state, as the setup pose, then `from` at fromTime (when mixing out of
    // it), then `current` at `time` blended by alpha, then each part's place. It is worked out when the
    // pose is next read (drawn, measured, asked for), from these values as they are now: a figure that
    // nobody looks at costs nothing. The animations must belong to this figure's data.
    void SetPose(const SkeletonData::Animation* from, float fromTime, const SkeletonData::Animation* current,
                 float time, float alpha);

    // Draws the parts in order; figureToScreen maps figure units to screen pixels. A figure that no pose
    // of its animations could bring onto the screen draws nothing.
    void Draw(IRenderBackend& backend, const Affine2D& figureToScreen, Color tint) const;
    // The screen box of the posed figure; nothing when it has no parts.
    std::optional<Rect> ScreenBounds(const Affine2D& figureToScreen) const;

private:
    struct LocalPose {
        Vec2 offset;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    // What SetPose asked for; the poses a look's figures share are told apart by it.
    friend class SkeletonPoseMemory;
    struct PoseRequest {
        const SkeletonData::Animation* from = nullptr;
        float fromTime = 0;
        const SkeletonData::Animation* current = nullptr;
        float time = 0;
        float alpha = 1;
    };

    // Works out a pose set by SetPose that has not been read yet.
    void Resolve() const {
        if (_pending) ResolvePending();
    }
    void ResolvePending() const;
    // Whether the animation's pose at `time` is the pose it holds from its last key on.
    bool Holds(const SkeletonData::Animation& animation, float time) const;
    void SetToSetupPoseNow() const;
    // The part's pose in an animation at `time` (its rest pose when tl is null).
    LocalPose AnimatedPose(size_t part, const SkeletonData::PartTimeline* tl, float time) const;
    // Blends the pose towards the animation's pose at `time` by alpha (1 replaces it).
    void ApplyNow(const SkeletonData::Animation& animation, float time, float alpha) const;
    // Each part's place relative to the figure's origin, flip included, from the local pose.
    void UpdateWorldNow() const;

    void BuildUpdateOrder();
    // What drawing and posing read of the data, worked out once when it is set: each part's outline
    // around its pivot, its local place at rest and each animation's timeline of each part.
    void BuildDrawingAndTimelines();
    // The parts an animation moves, each with its timeline (the first the animation lists for it).
    struct Timed {
        uint32_t part;
        const SkeletonData::PartTimeline* timeline;
    };
    // The timeline of each part in this animation (null: the animation does not move it) and the parts
    // it moves.
    struct AnimationTimelines {
        const SkeletonData::PartTimeline* const* ofPart;
        std::span<const Timed> timed;
    };
    AnimationTimelines TimelinesOf(const SkeletonData::Animation& animation) const;
    // Fills ofPart with each part's timeline in the animation and adds the parts it moves to timed.
    static void FindTimelines(const SkeletonData::Animation& animation,
                              std::span<const SkeletonData::PartTimeline*> ofPart, std::vector<Timed>& timed);
    // How far from the figure's origin any part may reach in any pose of the data's animations.
    void FindReach();
    // Whether the pose asked for is made of the data's own animations only: so within _reach, and the
    // same for every figure of the data that is asked for it.
    bool PoseOfOwnAnimations() const;
    // Copies the pose asked for from the data's memory of poses, when a figure of it worked it out lately.
    bool RecallPose() const;
    void RememberPose() const;
    // A part's outline (rectangles, polygons and lines, `at` in _outlines) in screen space, written into
    // _scratch.
    struct Span {
        uint32_t first = 0, count = 0;
    };
    std::span<const Vec2> OutlineOf(Span at, const Affine2D& toScreen) const;

    std::shared_ptr<const SkeletonData> _data;
    // The pose, worked out on its first read after a SetPose. A part at rest is exactly at its rest pose
    // (_rest, and _restLocal for its local place); _local holds the pose of each other part.
    mutable std::vector<LocalPose> _local;
    mutable std::vector<char> _atRest;
    mutable std::vector<Affine2D> _world;
    mutable bool _pending = false;
    // The animation whose held pose (and facing) the pose is, when it is one.
    mutable const SkeletonData::Animation* _heldAnimation = nullptr;
    mutable bool _heldFlipX = false;
    PoseRequest _request;
    struct Placement {
        int part;
        int parent;  // placed before it; -1: the part is placed from the figure's origin
    };
    std::vector<Placement> _updateOrder;  // every part after its parent
    std::vector<LocalPose> _rest;         // each part's rest pose
    std::vector<Affine2D> _restLocal;     // each part's local place at rest
    std::vector<Span> _outlineOf;         // each part's points in _outlines
    // What drawing reads of each visible part, in drawing order: near at hand, without the hidden parts.
    struct DrawnPart {
        uint32_t part;
        EShape shape;
        bool filled;
        Color color;
        float lineWidth;
        Vec2 center;   // of a circle
        float radius;  // of a circle
        Span outline;  // in _outlines
    };
    std::vector<DrawnPart> _drawn;
    std::vector<Vec2> _outlines;  // the outlines' points around each part's pivot, the centre added
    // Animation by animation of the data, part by part: its timeline, the first the animation lists.
    std::vector<const SkeletonData::PartTimeline*> _timelines;
    std::vector<Timed> _timed;     // animation by animation, the parts each moves
    std::vector<Span> _timedOf;    // each animation's parts in _timed
    std::vector<float> _heldFrom;  // each animation's time from which its pose stands still
    float _reach = 0;              // figure units, lines' widths included
    // The stretch of the last map the figure was drawn with, and that map (only its turn and scale count).
    mutable Affine2D _stretchOf{0, 0, 0, 0, 0, 0};
    mutable float _stretch = 0;
    // For an animation of other data (a mix out of a look just replaced).
    mutable std::vector<const SkeletonData::PartTimeline*> _otherTimelines;
    mutable std::vector<Timed> _otherTimed;
    mutable std::vector<Vec2> _scratch;  // as long as the longest outline, so drawing never allocates
};

}  // namespace engine
