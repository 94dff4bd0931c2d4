#pragma once

namespace engine {

struct PointerEventData;

// Told when a press begins over the object or a child that does not handle it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
