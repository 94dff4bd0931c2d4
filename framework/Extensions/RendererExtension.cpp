#include "framework/Extensions/RendererExtension.h"

#include "engine/render/Screen.h"
#include "framework/Extensions/RectExtension.h"

namespace Oxbrace {

void SetAlpha(engine::Renderer& renderer, float alpha) {
    renderer.color.a = alpha;
}

bool IsVisibleFromCamera(const engine::Renderer& renderer, const engine::Camera& camera) {
    // The camera is orthographic and fills the screen, so its view is the screen rectangle.
    const std::optional<engine::Rect> drawn = renderer.ScreenRect(camera);
    if (!drawn) return false;
    const engine::Rect view(0, 0, static_cast<float>(engine::Screen::Width()),
                            static_cast<float>(engine::Screen::Height()));
    return Intersects(*drawn, view);
}

}  // namespace Oxbrace
