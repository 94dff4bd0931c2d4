#pragma once

#include "engine/core/Component.h"

namespace engine {

class Transform;

// Fades, locks or lets the pointer through a whole subtree. Groups multiply down the tree (alpha) or
// combine with "and" (interactable, blocksRaycasts) unless one ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // off: nothing below is hit by the pointer
    bool ignoreParentGroups = false;

    // Whether the groups above (and on) this transform let its controls be used.
    static bool AllowsInteraction(const Transform& transform);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
