/*
 * Registers an enabled mask on its RectTransform; the first one keeps the slot, and only the
 * holder clears it.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::OnEnable() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform()); rect && !rect->_mask) rect->_mask = this;
}

void RectMask2D::OnDisable() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform()); rect && rect->_mask == this)
        rect->_mask = nullptr;
}

}  // namespace engine
