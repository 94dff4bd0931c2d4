#pragma once

#include "engine/math/Vec.h"

namespace engine {

// Size of the drawing surface in pixels, set by the loop from the window.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static Vec2 Size() { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }

private:
    static inline int _width = 540;
    static inline int _height = 1170;
};

}  // namespace engine
