#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"

namespace engine {
class Image;
}

namespace Quillfen {

// The sell target for a dragged unit. It lights red while a unit is held over it; the board
// controller asks IsPointerOver when the unit is let go.
class RefundIcon : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    RefundIcon() = default;
    // The home screen hands the icon the image it lights while a unit is over it.
    explicit RefundIcon(engine::Image* image);

    static bool IsPointerOver() { return _isPointerOver; }
    // What a drop asks: the pointer's enter and exit, or where the pointer is now over the enabled
    // icon, so a release in the very frame the pointer arrived still sells.
    static bool IsDropOnTarget();

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::Image> _image;

    void Redraw();

    static inline bool _isPointerOver = false;
    static inline engine::Ref<RefundIcon> _enabled;
    // The exit lands a frame late, so a drop handled in the frame the pointer left still sells.
    int64_t _exitFrame = -1;
};

}  // namespace Quillfen
