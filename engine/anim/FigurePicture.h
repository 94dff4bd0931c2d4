#pragma once

#include <memory>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A figure's look as a still picture for an image: the whole figure in the first frame of one of its
// animations (its rest pose when it has none of that name), as large as fits the rectangle with its
// proportions kept, and centred in it. An image's colour tints it, so a black image shows its
// silhouette.
class FigurePicture : public SpritePicture {
public:
    // Of the rectangle's shorter fit, the share the figure takes, so that it never touches the frame.
    static constexpr float FILL = 0.92f;

    explicit FigurePicture(std::shared_ptr<const SkeletonData> look, const std::string& animation = "Idle");

    void Draw(IRenderBackend& backend, const Rect& screen, Color tint) const override;
    // The figure's box in its own units (y up); empty for a look without parts.
    const Rect& Bounds() const { return _bounds; }

private:
    Skeleton _figure;
    Rect _bounds;
};

}  // namespace engine
