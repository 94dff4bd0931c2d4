// The rows TriangleSpans fills are the pixels SDL's software renderer fills for the same triangles.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Random.h"
#include "engine/sdl/TriangleSpans.h"

namespace {

constexpr int SIDE = 300;

// A surface and the software renderer that draws into it. The surface must be declared first,
// since members are initialised in that order and the renderer is made from it. Either may be null
// after a failure, which the test checks before drawing.
struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Canvas() {
        // The renderer goes first because it still refers to the surface.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // Takes off the clip and blending and paints opaque black, so nothing a trial set or drew
    // carries over into the next.
    void Clear() {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
};

float Between(float low, float high) {
    return engine::Random::Range(low, high);
}

// A fan about a centre, as the renderers send circles and rounded panels; `ragged`: the rim's
// distance varies, so the fan is not convex.
void Fan(std::vector<SDL_Vertex>& v, std::vector<int>& indices, SDL_Color c, int n, bool ragged) {
    // The centre may lie up to 20 pixels outside and the radius may reach 160, so many fans cross
    // the canvas edge.
    const float cx = Between(-20, SIDE + 20), cy = Between(-20, SIDE + 20), r = Between(1, 160);
    const float turn = Between(0, 6.28f);
    v.push_back({{cx, cy}, c, {0, 0}});
    for (int i = 0; i < n; ++i) {
        const float angle = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        const float reach = ragged ? r * Between(0.4f, 1.2f) : r;
        v.push_back({{cx + std::cos(angle) * reach, cy + std::sin(angle) * reach}, c, {0, 0}});
        // Index 0 is the centre, so v must be empty on entry. The modulo closes the rim: with n =
        // 5, the last triangle is 0, 5, 1.
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
}

TEST(TriangleSpans, FillsThePixelsSdlFillsForFansPolygonsAndRings) {
    if (SDL_Init(0) != 0) GTEST_SKIP() << SDL_GetError();
    Canvas bySdl, bySpans;
    ASSERT_TRUE(bySdl.renderer && bySpans.renderer) << SDL_GetError();
    engine::TriangleSpans spans;
    std::vector<SDL_Rect> rows;
    // The fixed seed repeats the same trials on each run, so a reported trial number can be found
    // again.
    engine::Random::InitState(5);
    int checked = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        bySdl.Clear();
        bySpans.Clear();
        const SDL_Color c{static_cast<Uint8>(engine::Random::Range(0, 256)),
                          static_cast<Uint8>(engine::Random::Range(0, 256)), 200, 255};
        std::vector<SDL_Vertex> v;
        std::vector<int> indices;
        switch (trial % 3) {
            case 0:
                Fan(v, indices, c, engine::Random::Range(16, 257), false);
                break;
            case 1:
                Fan(v, indices, c, engine::Random::Range(3, 40), true);
                break;
            default: {
                // A ring of quads, as an outlined circle is drawn.
                const float cx = Between(0, SIDE), cy = Between(0, SIDE), inner = Between(0, 80);
                const float outer = inner + Between(1, 12);
                const int n = engine::Random::Range(16, 120);
                for (int i = 0; i < n; ++i) {
                    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
                    v.push_back({{cx + std::cos(angle) * inner, cy + std::sin(angle) * inner}, c, {0, 0}});
                    v.push_back({{cx + std::cos(angle) * outer, cy + std::sin(angle) * outer}, c, {0, 0}});
                    // Even indices are inner points, odd ones outer. The last quad joins the
                    // first: with n = 16 and i = 15, a is 30 and b is 0, giving triangles 30, 31,
                    // 1 and 30, 1, 0.
                    const int a = 2 * i, b = 2 * ((i + 1) % n);
                    indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
                }
                break;
            }
        }
        // SDL draws such a pair as a rectangle, not by its triangle rule, so there is nothing to
        // compare.
        if (engine::TriangleSpans::HasRectanglePair(v, indices)) continue;
        ++checked;
        SDL_Rect clip{engine::Random::Range(-30, SIDE), engine::Random::Range(-30, SIDE),
                      engine::Random::Range(1, SIDE), engine::Random::Range(1, SIDE)};
        // Every fourth trial has no clip; as 3 and 4 share no factor, each of the three shapes is
        // drawn both ways.
        const bool clipped = trial % 4 != 0;
        const SDL_Rect whole{0, 0, SIDE, SIDE};
        SDL_Rect within = whole;
        // SDL gets the raw clip, Fill the part on the canvas: x = -30 with width 50 becomes x = 0
        // with width 20.
        if (clipped && !SDL_IntersectRect(&clip, &whole, &within)) continue;
        for (Canvas* canvas : {&bySdl, &bySpans})
            SDL_RenderSetClipRect(canvas->renderer, clipped ? &clip : nullptr);
        SDL_RenderGeometry(bySdl.renderer, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderFlush(bySdl.renderer);
        spans.Fill(v, indices, within, rows);
        SDL_SetRenderDrawColor(bySpans.renderer, c.r, c.g, c.b, c.a);
        // The vector is reused, so rows left from an earlier trial would be drawn here and break
        // the comparison. No rows at all is a valid result.
        if (!rows.empty()) SDL_RenderFillRects(bySpans.renderer, rows.data(), static_cast<int>(rows.size()));
        // SDL may queue drawing commands; the flush gets them into the pixels before memcmp reads
        // them.
        SDL_RenderFlush(bySpans.renderer);
        ASSERT_EQ(std::memcmp(bySdl.surface->pixels, bySpans.surface->pixels, SIDE * SIDE * 4), 0)
            << "trial " << trial << " fills other pixels than SDL";
    }
    // Of the 1500 trials, at least 1001 must get past the rectangle-pair filter.
    EXPECT_GT(checked, 1000);
}

TEST(TriangleSpans, LeavesToSdlAPairItWouldDrawAsARectangle) {
    const SDL_Color c{1, 2, 3, 255};
    const std::vector<SDL_Vertex> square{{{10.5f, 10.5f}, c, {0, 0}},
                                         {{40.5f, 10.5f}, c, {0, 0}},
                                         {{40.5f, 30.5f}, c, {0, 0}},
                                         {{10.5f, 30.5f}, c, {0, 0}}};
    EXPECT_TRUE(engine::TriangleSpans::HasRectanglePair(square, {0, 1, 2, 0, 2, 3}));
    std::vector<SDL_Vertex> turned = square;
    // The top right corner drops to y = 10.75, so the top edge is no longer level and the pair is
    // ordinary triangles.
    turned[1].position.y += 0.25f;
    EXPECT_FALSE(engine::TriangleSpans::HasRectanglePair(turned, {0, 1, 2, 0, 2, 3}));
}

}  // namespace
