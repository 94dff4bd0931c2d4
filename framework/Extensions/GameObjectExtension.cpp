#include "framework/Extensions/GameObjectExtension.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Oxbrace {

void SetLayerRecursively(engine::GameObject& obj, int newLayer) {
    obj.SetLayer(newLayer);
    const engine::Transform& transform = obj.transform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        SetLayerRecursively(transform.GetChild(i)->gameObject(), newLayer);
}

void SetActiveChilds(engine::GameObject& obj, bool value) {
    // A child's OnEnable or OnDisable may add or reparent children; the ones there at the start are set.
    const std::vector<engine::Transform*> children = obj.transform().Children();
    for (engine::Transform* child : children) child->gameObject().SetActive(value);
}

bool IsPrefab(const engine::GameObject& obj) {
    return obj.GetScene().RootCount() == 0;
}

}  // namespace Oxbrace
