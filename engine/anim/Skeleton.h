#pragma once

#include <memory>
#include <optional>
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

    void SetToSetupPose();
    // Blends the pose towards the animation's pose at `time` by alpha (1 replaces it).
    void Apply(const SkeletonData::Animation& animation, float time, float alpha);

    // Each part's place relative to the figure's origin, flip included, from the current pose.
    void UpdateWorld();
    const Affine2D& PartToFigure(int part) const { return _world[static_cast<size_t>(part)]; }

    // Draws the parts in order; figureToScreen maps figure units to screen pixels.
    void Draw(IRenderBackend& backend, const Affine2D& figureToScreen, Color tint) const;
    // The screen box of the posed figure; nothing when it has no parts.
    std::optional<Rect> ScreenBounds(const Affine2D& figureToScreen) const;

private:
    struct LocalPose {
        Vec2 offset;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    void BuildUpdateOrder();
    // The shape's outline in screen space (rectangles, polygons and lines).
    void OutlineOf(const SkeletonData::Part& part, const Affine2D& toScreen, std::vector<Vec2>& out) const;

    std::shared_ptr<const SkeletonData> _data;
    std::vector<LocalPose> _local;
    std::vector<Affine2D> _world;
    std::vector<int> _updateOrder;  // every part after its parent
    std::vector<char> _placedScratch;
    mutable std::vector<Vec2> _scratch;  // reused by every draw so a steady frame does not allocate
};

}  // namespace engine
