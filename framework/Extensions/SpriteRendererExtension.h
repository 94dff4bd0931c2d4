#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"

namespace Oxbrace {

// Scales a drawn shape so that it fills the camera's view exactly (z scale 1). The camera is
// orthographic, so the object's distance plays no part. A shape without width or height cannot be
// stretched and raises std::invalid_argument naming its object.
void FitCamera(engine::ShapeRenderer& sr, const engine::Camera& camera);

}  // namespace Oxbrace
