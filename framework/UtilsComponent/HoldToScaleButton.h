#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Oxbrace {

// Grows a button (or another target) while a press that began on it is held over it. Scaling is
// immediate, so a quick tap still shows. Sits beside an engine::Button on the same object.
class HoldToScaleButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
public:
    // Set before the object wakes.
    engine::Vec3 _scaleValue{1.2f, 1.2f, 1.2f};
    engine::Ref<engine::Transform> _scaleTarget;  // this object when not set

    bool IsHeld() const { return _onHold; }
    engine::Vec3 BaseScale() const { return _baseScale; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Release();
    void ApplyScale(engine::Vec3 scale);

    engine::Vec3 _baseScale = engine::Vec3::One();
    bool _onHold = false;
    engine::Ref<engine::Button> _button;
};

}  // namespace Oxbrace
