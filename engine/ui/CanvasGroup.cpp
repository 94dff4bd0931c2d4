/*
 * Hooks an enabled group onto its RectTransform, where the interaction check finds it while
 * walking up the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::OnEnable() {
    // The first group enabled on an object keeps the slot.
    if (auto* rect = dynamic_cast<RectTransform*>(&transform()); rect && !rect->_group) rect->_group = this;
}

void CanvasGroup::OnDisable() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform()); rect && rect->_group == this)
        rect->_group = nullptr;
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->Parent()) {
        const auto* rect = AsRect(t);
        const CanvasGroup* group = rect ? rect->AttachedGroup() : nullptr;
        if (!group) continue;
        // Tested before ignoreParentGroups: a locked group locks its subtree even when it ignores
        // its parents.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine
