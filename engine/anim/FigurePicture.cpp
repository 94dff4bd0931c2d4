#include "engine/anim/FigurePicture.h"

#include <algorithm>
#include <utility>

namespace engine {

FigurePicture::FigurePicture(std::shared_ptr<const SkeletonData> look, const std::string& animation)
    : _figure(std::move(look)) {
    if (const SkeletonData* data = _figure.Data().get())
        if (const SkeletonData::Animation* pose = data->FindAnimation(animation))
            _figure.SetPose(nullptr, 0, pose, 0, 1);
    // The bounds come out in the figure's own units when measured through no mapping at all.
    if (auto box = _figure.ScreenBounds(Affine2D{})) _bounds = *box;
}

void FigurePicture::Draw(IRenderBackend& backend, const Rect& screen, Color tint) const {
    if (screen.width <= 0 || screen.height <= 0 || _bounds.width <= 0 || _bounds.height <= 0) return;
    const float scale = FILL * std::min(screen.width / _bounds.width, screen.height / _bounds.height);
    const Vec2 middle = _bounds.Center();
    const Vec2 at = screen.Center();
    // Figure units grow upwards, screen pixels downwards.
    const Affine2D figureToScreen{scale, 0, 0, -scale, at.x - middle.x * scale, at.y + middle.y * scale};
    _figure.Draw(backend, figureToScreen, tint);
}

}  // namespace engine
