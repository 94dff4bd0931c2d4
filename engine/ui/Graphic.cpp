/*
 * Puts an enabled graphic into the single slot of its RectTransform and mixes the colour it is
 * drawn with.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return AsRect(&transform());
}

void Graphic::OnEnable() {
    RectTransform* rect = GetRectTransform();
    if (!rect) {
        Debug::LogError("UI graphic on '" + gameObject().Path() +
                        "' is not drawn: its object has no RectTransform");
        return;
    }
    if (rect->_graphic && rect->_graphic != this) {
        Debug::LogError("UI object '" + gameObject().Path() + "' has two graphics; only the first is drawn");
        return;
    }
    rect->_graphic = this;
}

void Graphic::OnDisable() {
    // Only the holder empties the slot, so disabling a rejected second graphic leaves the first
    // one drawn.
    if (RectTransform* rect = GetRectTransform(); rect && rect->_graphic == this) rect->_graphic = nullptr;
}

Color Graphic::DrawColor(const UIDrawContext& context) const {
    // Alphas multiply too: an opaque colour with a 0.5 tint in a group at 0.5 draws at 0.25.
    Color c = color * _tint;
    c.a *= context.alpha;
    return c;
}

}  // namespace engine
