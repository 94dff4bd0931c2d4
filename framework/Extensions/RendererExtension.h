#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Oxbrace {

// The renderer's colour with only alpha replaced; serves sprite and shape renderers alike.
void SetAlpha(engine::Renderer& renderer, float alpha);

// True when any part of what the renderer draws lands inside the camera's view, edges included.
bool IsVisibleFromCamera(const engine::Renderer& renderer, const engine::Camera& camera);

}  // namespace Oxbrace
