#include "game/Map/MapSpriteRenderer.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Quillfen {

// Posed once, in the rest pose: a background never moves on its own.
void MapSpriteRenderer::SetSprite(std::shared_ptr<const engine::SkeletonData> sprite) {
    _figure.SetData(std::move(sprite));
}

engine::Affine2D MapSpriteRenderer::PictureToScreen(const engine::Camera& camera) const {
    // The camera is orthographic, so world to screen is affine: read it off three points.
    engine::Vec2 o = camera.WorldToScreenPoint({0, 0});
    engine::Vec2 ex = camera.WorldToScreenPoint({1, 0}) - o;
    engine::Vec2 ey = camera.WorldToScreenPoint({0, 1}) - o;
    engine::Affine2D worldToScreen{ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    return worldToScreen * transform().LocalToWorld();
}

void MapSpriteRenderer::Draw(engine::IRenderBackend& backend, const engine::Camera& camera) const {
    if (_figure.Data()) _figure.Draw(backend, PictureToScreen(camera), color);
}

std::optional<engine::Rect> MapSpriteRenderer::ScreenRect(const engine::Camera& camera) const {
    if (!_figure.Data()) return std::nullopt;
    return _figure.ScreenBounds(PictureToScreen(camera));
}

}  // namespace Quillfen
