#pragma once

#include "engine/ui/RectTransform.h"

namespace Oxbrace {

// Makes a UI rectangle fill its parent exactly: position and offsets zero, scale one, anchors (0,0)-(1,1).
void StretchFullParent(engine::RectTransform& rt);

}  // namespace Oxbrace
