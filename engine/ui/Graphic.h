#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

class RectTransform;

// Base of everything a canvas draws (images, labels, particles). It fills its object's rectangle,
// in hierarchy order, and is what the pointer hits when raycastTarget is on. One per object.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Null when the object was made without a RectTransform.
    RectTransform* GetRectTransform() const;

    // A multiplier on top of color, owned by whoever gives feedback (a button's press tint), so the
    // game's own colour is never overwritten.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    virtual void Draw(UIDrawContext& context) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // color x tint with the canvas groups' alpha.
    Color DrawColor(const UIDrawContext& context) const;

private:
    Color _tint = Color::White();
};

}  // namespace engine
