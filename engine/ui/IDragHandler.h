#pragma once

namespace engine {

struct PointerEventData;

// Told each frame the pointer moves during its drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
