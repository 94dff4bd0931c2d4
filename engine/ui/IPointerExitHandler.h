#pragma once

namespace engine {

struct PointerEventData;

// Told when the pointer leaves the object and all of its children.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
