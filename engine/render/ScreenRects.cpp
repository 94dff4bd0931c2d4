/*
 * Finds one object's screen rectangle: the first provider with an answer wins, and only when none
 * has one are the rectangles of its active renderers joined, as the main camera sees them.
 */
#include "engine/render/ScreenRects.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Built on first use, so a provider may be added even during static initialization.
std::vector<ScreenRects::Provider>& Providers() {
    static std::vector<ScreenRects::Provider> providers;
    return providers;
}
}  // namespace

std::optional<Rect> ScreenRects::Of(const GameObject& go) {
    for (auto& p : Providers())
        if (auto r = p(go)) return r;
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    std::optional<Rect> result;
    std::vector<Renderer*> renderers;
    go.GetComponents<Renderer>(renderers);
    for (Renderer* r : renderers) {
        if (!r->IsActiveAndEnabled()) continue;
        if (auto rect = r->ScreenRect(*camera)) result = result ? result->Union(*rect) : *rect;
    }
    return result;
}

void ScreenRects::AddProvider(Provider provider) {
    Providers().push_back(std::move(provider));
}

void ScreenRects::ClearProviders() {
    Providers().clear();
}

}  // namespace engine
