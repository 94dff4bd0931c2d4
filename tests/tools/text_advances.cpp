// Measures the advance of every printable ASCII character, regular and bold, and a few long strings with
// the window's text back-end (the font it picks, through SDL_ttf) and with the headless one, and fails
// when they differ by more than rounding: a headless layout must wrap and overflow where the window's does.
// Prints "SKIPPED:" and succeeds when the machine has none of the fonts the window looks for.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "engine/render/HeadlessRenderBackend.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace {

// A line height at which a pixel of rounding is small beside an advance.
constexpr float SIZE = 200;
// A lone character's box holds the ink that overhangs its advance ('J', 'f'); in a run of the same
// character only the advances add up, so the advance is what a longer run adds.
constexpr int RUN = 10;
// The window's font opens at a whole point size and is hinted: its advances stray by up to a pixel.
constexpr float ADVANCE_TOLERANCE_PIXELS = 1.5f;
constexpr float STRING_TOLERANCE = 0.02f;

const char* const LONG_STRINGS[] = {
    "The quick brown fox jumps over the lazy dog",
    "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS",
    "Level 12 - 3,450 coins (x2) for 100% + 7!",
};

struct Sdl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool ttf = false;
    ~Sdl() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (ttf) TTF_Quit();
    }
};

}  // namespace

int main() {
    Sdl sdl;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "text_advances: TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    sdl.ttf = true;
    // A software renderer on a surface: measuring needs no window or display.
    sdl.surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    sdl.renderer = sdl.surface ? SDL_CreateSoftwareRenderer(sdl.surface) : nullptr;
    if (!sdl.renderer) {
        std::fprintf(stderr, "text_advances: no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::unique_ptr<engine::SdlRenderBackend> window;
    try {
        window = std::make_unique<engine::SdlRenderBackend>(*sdl.renderer);
    } catch (const std::exception& e) {
        // Only a machine without any of the fonts is skipped; a font that cannot be opened is a failure.
        if (std::string(e.what()).rfind("No font", 0) == 0) {
            std::printf("SKIPPED: %s\n", e.what());
            return 0;
        }
        std::fprintf(stderr, "text_advances: %s\n", e.what());
        return 1;
    }
    engine::HeadlessRenderBackend headless({1080, 1920});

    int failures = 0;
    float worst = 0;
    for (bool bold : {false, true}) {
        for (char c = ' '; c <= '~'; ++c) {
            auto advance = [&](engine::IRenderBackend& backend) {
                const float one = backend.MeasureText(std::string(1, c), SIZE, bold).x;
                return (backend.MeasureText(std::string(RUN + 1, c), SIZE, bold).x - one) / RUN;
            };
            const float drawn = advance(*window);
            const float laid = advance(headless);
            worst = std::max(worst, std::fabs(drawn - laid));
            if (std::fabs(drawn - laid) > ADVANCE_TOLERANCE_PIXELS) {
                std::fprintf(stderr, "'%c'%s: the window advances %.1f px, the headless layout %.1f px\n", c,
                             bold ? " bold" : "", drawn, laid);
                ++failures;
            }
        }
        for (const char* text : LONG_STRINGS) {
            const float drawn = window->MeasureText(text, SIZE, bold).x;
            const float laid = headless.MeasureText(text, SIZE, bold).x;
            if (std::fabs(drawn - laid) > STRING_TOLERANCE * drawn) {
                std::fprintf(stderr,
                             "\"%s\"%s: the window draws %.0f px wide, the headless layout has %.1f px\n",
                             text, bold ? " bold" : "", drawn, laid);
                ++failures;
            }
        }
    }
    std::printf(
        "text_advances: %d of %d widths differ; the largest advance difference is %.2f px at %.0f px\n",
        failures, 2 * (95 + static_cast<int>(std::size(LONG_STRINGS))), worst, SIZE);
    return failures == 0 ? 0 : 1;
}
