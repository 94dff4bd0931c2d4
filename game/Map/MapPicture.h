#pragma once

#include <memory>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Rect.h"
#include "engine/ui/Sprite.h"

namespace Quillfen {

// A battlefield's look in miniature, for the cards that show a map: the middle of the field, where the
// armies meet, scaled to cover the card's picture.
class MapPicture : public engine::SpritePicture {
public:
    // The part of the look shown, in look units (y up): the road with both boards' front rows.
    static constexpr engine::Rect FRAME{-6.5f, -3.8f, 13, 7.6f};

    explicit MapPicture(std::shared_ptr<const engine::SkeletonData> look);

    void Draw(engine::IRenderBackend& backend, const engine::Rect& screen, engine::Color tint) const override;

private:
    engine::Skeleton _look;  // in its rest pose: a battlefield never moves on its own
};

}  // namespace Quillfen
