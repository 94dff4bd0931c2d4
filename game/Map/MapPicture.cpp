#include "game/Map/MapPicture.h"

#include <algorithm>
#include <utility>

namespace Quillfen {

MapPicture::MapPicture(std::shared_ptr<const engine::SkeletonData> look) : _look(std::move(look)) {}

void MapPicture::Draw(engine::IRenderBackend& backend, const engine::Rect& screen, engine::Color tint) const {
    if (screen.width <= 0 || screen.height <= 0) return;
    // Cover the rectangle: the frame's shorter side fits, the longer one is cut by the image's clip.
    const float scale = std::max(screen.width / FRAME.width, screen.height / FRAME.height);
    const engine::Vec2 middle = FRAME.Center();
    const engine::Vec2 at = screen.Center();
    const engine::Affine2D lookToScreen{
        scale, 0, 0, -scale, at.x - middle.x * scale, at.y + middle.y * scale};
    _look.Draw(backend, lookToScreen, tint);
}

}  // namespace Quillfen
