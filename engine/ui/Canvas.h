#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Root of a UI tree drawn over the world (screen-space overlay). A root canvas covers the screen:
// its rectangle is the screen divided by the scale factor of its CanvasScaler (1 without one).
// Root canvases draw in order of sortingOrder (ties: the one enabled first draws first); a canvas
// under another canvas draws in the hierarchy order of its parent's tree.
class Canvas final : public Component {
public:
    int sortingOrder = 0;

    // Canvas units to screen pixels; a nested canvas reports its root's.
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    // The outermost canvas above (or this one).
    const Canvas& RootCanvas() const;
    RectTransform* GetRectTransform() const;

    uint64_t EnableSequence() const { return _enableSequence; }

    // Sizes a root canvas to the screen; a nested one is left as it is.
    void LayOut();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t _enableSequence = 0;
    float _scaleFactor = 1;
};

}  // namespace engine
