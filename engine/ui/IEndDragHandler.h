#pragma once

namespace engine {

struct PointerEventData;

// Told when its drag ends with the release.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
