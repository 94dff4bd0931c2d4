#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// The pixels SDL's software renderer fills for opaque triangles, found row by row instead of by testing
// every pixel of each triangle's box: a wide fan (a rounded panel, a circle) costs its own area, not
// many times it. Same vertices in, same pixels out: the corners are cut to whole pixels and tested at
// pixel centres with the top-left rule, in the integers SDL uses.
class TriangleSpans {
public:
    // Whether SDL would draw two triangles in a row of this list as one rectangle (it does so for an
    // axis-aligned pair), which gives other edge pixels: such a list is left to SDL.
    static bool HasRectanglePair(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // Whether every corner is small enough for SDL's integer arithmetic, as SDL computes it.
    static bool InRange(const std::vector<SDL_Vertex>& vertices);

    // The rows of pixels the triangles fill within clip, as rectangles one pixel high; pixels filled by
    // several triangles come in one rectangle where their runs touch.
    void Fill(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, const SDL_Rect& clip,
              std::vector<SDL_Rect>& out);

private:
    void Add(int y, int x0, int x1, std::vector<SDL_Rect>& out);

    std::vector<int> _low, _high;  // the open run of each row; low > high: none
    int _firstRow = 0, _lastRow = -1;
};

}  // namespace engine
