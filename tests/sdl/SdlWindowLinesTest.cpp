// SDL's renderer of a window draws a line of one pixel by its own pixels, a renderer on a surface by
// SDL's clipped lines. The software screen draws its frames through a renderer of its own: in a window
// its thin lines must still come out as the window's renderer drew them. The window is opened on SDL's
// offscreen video driver, which needs no display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr int WIDTH = 200, HEIGHT = 260;

struct Line {
    Vec2 a, b;
    Color color;
};

Line RandomLine() {
    auto x = [] { return engine::Random::Range(-30.0f, WIDTH + 30.0f); };
    auto y = [] { return engine::Random::Range(-30.0f, HEIGHT + 30.0f); };
    Line line{{x(), y()}, {x(), y()}, {engine::Random::Range(0.0f, 1.0f), 0.4f, 0.8f, 1}};
    if (engine::Random::Range(0, 4) == 0) line.b.x = line.a.x;  // upright
    if (engine::Random::Range(0, 4) == 0) line.b.y = line.a.y;  // level
    if (engine::Random::Range(0, 3) == 0) line.color.a = 0.5f;
    return line;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts SDL's video driver back as it was.
struct VideoDriver {
    std::string before;
    bool had = false;
    explicit VideoDriver(const char* name) {
        if (const char* now = std::getenv("SDL_VIDEODRIVER")) {
            had = true;
            before = now;
        }
        ::setenv("SDL_VIDEODRIVER", name, 1);
    }
    ~VideoDriver() {
        if (had)
            ::setenv("SDL_VIDEODRIVER", before.c_str(), 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
    }
};

// The lines as the screen drew them before it had a canvas: through the window's renderer into a
// frame texture, blended, over the clear colour.
bool DrawAsTheWindowDid(const std::vector<Line>& lines, const std::string& path) {
    SDL_Window* window = SDL_CreateWindow("reference", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* frame = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT)
                                  : nullptr;
    bool written = false;
    if (frame) {
        SDL_SetRenderTarget(renderer, frame);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 30, 34, 48, 255);
        SDL_RenderClear(renderer);
        for (const Line& line : lines) {
            const engine::Color32 c = engine::Color32::From(line.color);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderDrawLineF(renderer, line.a.x, line.a.y, line.b.x, line.b.y);
        }
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
        if (pixels && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                           pixels->pitch) == 0)
            written = IMG_SavePNG(pixels, path.c_str()) == 0;
        if (pixels) SDL_FreeSurface(pixels);
        SDL_DestroyTexture(frame);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    return written;
}

TEST(SdlWindowLines, ThinLinesComeOutAsTheWindowsRendererDrewThem) {
    VideoDriver offscreen("offscreen");
    std::unique_ptr<engine::SdlPlatform> platform;
    try {
        platform = std::make_unique<engine::SdlPlatform>(engine::SdlPlatform::Options{WIDTH, HEIGHT, false});
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no window on SDL's offscreen video driver: " << e.what();
    }
    engine::SdlRenderBackend& screen = platform->Backend();
    if (!screen.DrawsChangesOnly()) GTEST_SKIP() << "the window has a graphics card's renderer";
    const auto dir = std::filesystem::temp_directory_path();
    const std::string shown = (dir / ("lines_shown_" + std::to_string(::getpid()) + ".png")).string();
    const std::string drawn = (dir / ("lines_drawn_" + std::to_string(::getpid()) + ".png")).string();

    engine::Random::InitState(77);
    std::vector<Line> lines;
    for (int i = 0; i < 40; ++i) lines.push_back(RandomLine());
    for (int frame = 0; frame < 12; ++frame) {
        // A few lines move from frame to frame, so that later frames are drawn only where they changed.
        for (int k = 0; k < 3; ++k)
            lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))] =
                RandomLine();
        screen.BeginFrame(Color::FromBytes(30, 34, 48));
        for (const Line& line : lines) screen.DrawLine(line.a, line.b, line.color, 1);
        screen.EndFrame();
        ASSERT_TRUE(screen.SaveScreenshot(shown));
        ASSERT_TRUE(DrawAsTheWindowDid(lines, drawn)) << SDL_GetError();
        ASSERT_EQ(Bytes(shown), Bytes(drawn)) << "frame " << frame << ": the thin lines moved";
    }
    std::filesystem::remove(shown);
    std::filesystem::remove(drawn);
}

}  // namespace
