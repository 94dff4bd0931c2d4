#pragma once

namespace engine {

struct PointerEventData;

// Told when a press begins that it may go on to drag (to stop a glide in progress, say).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
