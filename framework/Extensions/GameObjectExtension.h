#pragma once

#include "engine/core/GameObject.h"

namespace Oxbrace {

// The whole subtree ends on newLayer, parents before children.
void SetLayerRecursively(engine::GameObject& obj, int newLayer);

// Sets the active flag of every direct child.
void SetActiveChilds(engine::GameObject& obj, bool value);
// True for an object that stands in no loaded scene, as a template's would. Templates here are
// factories that build objects straight into a scene, so every live object gives false.
bool IsPrefab(const engine::GameObject& obj);

}  // namespace Oxbrace
