#pragma once

namespace engine {

struct PointerEventData;

// Told when a press it took is released over it again, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
