/*
 * Turns a list of triangles into one-pixel-high rectangles by solving, for each row, which columns
 * satisfy all three edge functions. The two static checks tell whether a list suits this method;
 * Fill does not call them. Fill passes each run to Add, which holds one open run per row and joins
 * touching runs, then empties the rows still open. The row arrays outlive the call, so every row
 * must be left empty for the next one.
 */
#include "engine/sdl/TriangleSpans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// SDL keeps one bit below the pixel: a corner is its whole pixel times two, a pixel centre is odd.
struct Fixed {
    int x, y;
};

// The cast cuts toward zero before doubling, so 3.9 becomes 6, while the centre of pixel 3 is 7.
Fixed ToFixed(const SDL_Vertex& v) {
    return {static_cast<int>(v.position.x) * 2, static_cast<int>(v.position.y) * 2};
}

// Twice the signed area of a, b and the point; with y pointing down it is positive when they run
// clockwise.
int64_t Cross(Fixed a, Fixed b, int64_t cx, int64_t cy) {
    return (int64_t{b.x} - a.x) * (cy - a.y) - (int64_t{b.y} - a.y) * (cx - a.x);
}

bool IsTopLeft(Fixed a, Fixed b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Rounds down where C++ division rounds toward zero; Fill needs this for negative values, and both
// its divisors are positive.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Corners far enough out to overflow SDL's int arithmetic are left to SDL, which gives what it gives.
constexpr float LIMIT = 8192;

}  // namespace

bool TriangleSpans::InRange(const std::vector<SDL_Vertex>& vertices) {
    // The test is negated so that a NaN coordinate also fails.
    for (const SDL_Vertex& v : vertices)
        if (!(std::fabs(v.position.x) < LIMIT && std::fabs(v.position.y) < LIMIT)) return false;
    return true;
}

bool TriangleSpans::HasRectanglePair(const std::vector<SDL_Vertex>& vertices,
                                     const std::vector<int>& indices) {
    // Steps by one triangle, so overlapping pairs are checked too: first with second, then second
    // with third.
    for (size_t t = 0; t + 5 < indices.size(); t += 3) {
        SDL_FPoint corners[6];
        for (int k = 0; k < 6; ++k)
            corners[k] = vertices[static_cast<size_t>(indices[t + static_cast<size_t>(k)])].position;
        float xs[2], ys[2];
        int nx = 0, ny = 0;
        bool axisAligned = true;
        for (const SDL_FPoint& p : corners) {
            if (std::find(xs, xs + nx, p.x) == xs + nx) {
                if (nx == 2) {
                    axisAligned = false;
                    break;
                }
                xs[nx++] = p.x;
            }
            if (std::find(ys, ys + ny, p.y) == ys + ny) {
                if (ny == 2) {
                    axisAligned = false;
                    break;
                }
                ys[ny++] = p.y;
            }
        }
        if (axisAligned) return true;
    }
    return false;
}

// Ends are inclusive. With 3..5 open, 6..9 extends it to 3..9, while 7..9 sends 3..5 out and
// becomes the open run. Runs already sent are not joined again, so a pixel may be covered twice,
// which an opaque colour hides.
void TriangleSpans::Add(int y, int x0, int x1, std::vector<SDL_Rect>& out) {
    int& low = _low[static_cast<size_t>(y)];
    int& high = _high[static_cast<size_t>(y)];
    if (low <= high && x0 <= high + 1 && x1 >= low - 1) {
        low = std::min(low, x0);
        high = std::max(high, x1);
        return;
    }
    if (low <= high) out.push_back({low, y, high - low + 1, 1});
    low = x0;
    high = x1;
}

void TriangleSpans::Fill(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                         const SDL_Rect& clip, std::vector<SDL_Rect>& out) {
    out.clear();
    if (clip.w <= 0 || clip.h <= 0) return;
    // Rows index the arrays directly, so clip must not start above row 0.
    const size_t rows = static_cast<size_t>(clip.y + clip.h);
    if (_low.size() < rows) {
        _low.resize(rows, 0);
        _high.resize(rows, -1);
    }
    _firstRow = std::numeric_limits<int>::max();
    _lastRow = -1;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Fixed d0 = ToFixed(vertices[static_cast<size_t>(indices[t])]);
        const Fixed d1 = ToFixed(vertices[static_cast<size_t>(indices[t + 1])]);
        const Fixed d2 = ToFixed(vertices[static_cast<size_t>(indices[t + 2])]);
        const int64_t area = Cross(d0, d1, d2.x, d2.y);
        if (area == 0) continue;
        const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
        const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
        // The triangle's box as SDL cuts it: the last column and row are outside it.
        SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
        SDL_Rect r;
        if (!SDL_IntersectRect(&box, &clip, &r)) continue;
        const bool clockwise = area > 0;
        const int64_t sign = clockwise ? 1 : -1;
        // Each edge function grows by `step` a pixel to the right and by `down` a row down.
        const int64_t step[3] = {sign * 2 * (int64_t{d1.y} - d2.y), sign * 2 * (int64_t{d2.y} - d0.y),
                                 sign * 2 * (int64_t{d0.y} - d1.y)};
        const int64_t down[3] = {sign * 2 * (int64_t{d2.x} - d1.x), sign * 2 * (int64_t{d0.x} - d2.x),
                                 sign * 2 * (int64_t{d1.x} - d0.x)};
        const int64_t px = int64_t{r.x} * 2 + 1, py = int64_t{r.y} * 2 + 1;
        int64_t w[3] = {sign * Cross(d1, d2, px, py), sign * Cross(d2, d0, px, py),
                        sign * Cross(d0, d1, px, py)};
        // A centre exactly on an edge gives 0; the -1 rejects it unless the edge is top or left,
        // so neighbours sharing an edge don't both fill it.
        const int64_t bias[3] = {IsTopLeft(d1, d2, clockwise) ? 0 : -1, IsTopLeft(d2, d0, clockwise) ? 0 : -1,
                                 IsTopLeft(d0, d1, clockwise) ? 0 : -1};
        // For corners (0,0), (4,0), (0,4), the slanted edge starts at w 48, bias -1, step -16: row
        // 0 ends at 47 / 16 = 2. Each row down subtracts 16, so the next rows end at 1 and 0, and
        // the fourth at -1, which is empty.
        for (int y = 0; y < r.h; ++y) {
            // The pixels x of the row with w + x * step + bias >= 0 for all three edges.
            int64_t low = 0, high = r.w - 1;
            for (int e = 0; e < 3; ++e) {
                const int64_t v = w[e] + bias[e];
                // A horizontal edge accepts or rejects the whole row; high only falls afterwards,
                // so a rejected row stays empty.
                if (step[e] == 0) {
                    if (v < 0) high = -1;
                } else if (step[e] > 0) {
                    // Smallest x that brings v to 0 or more: v -7 with step 2 gives 4, since 3
                    // would leave -1.
                    if (v < 0) low = std::max(low, -FloorDiv(v, step[e]));
                } else {
                    high = std::min(high, FloorDiv(v, -step[e]));
                }
            }
            if (low <= high) {
                const int row = r.y + y;
                _firstRow = std::min(_firstRow, row);
                _lastRow = std::max(_lastRow, row);
                Add(row, r.x + static_cast<int>(low), r.x + static_cast<int>(high), out);
            }
            for (int e = 0; e < 3; ++e) w[e] += down[e];
        }
    }
    // Sends the runs still open and resets their rows; when nothing was filled, the starting
    // bounds keep this loop from running.
    for (int y = _firstRow; y <= _lastRow; ++y) {
        int& low = _low[static_cast<size_t>(y)];
        int& high = _high[static_cast<size_t>(y)];
        if (low <= high) out.push_back({low, y, high - low + 1, 1});
        low = 0;
        high = -1;
    }
}

}  // namespace engine
