#pragma once

#include "engine/core/GameObject.h"

namespace Oxbrace {

// The whole subtree ends on newLayer, parents before children.
void SetLayerRecursively(engine::GameObject& obj, int newLayer);

// Sets the active flag of every direct child.
void SetActiveChilds(engine::GameObject& obj, bool value);

}  // namespace Oxbrace
