#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Platform.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace engine {

// The real window system: a resizable portrait window, or (offscreen) no window at all and a
// software renderer on a surface, so a headless run can still write real screenshots.
class SdlPlatform : public IPlatform {
public:
    struct Options {
        int width = 540;
        int height = 1170;
        bool offscreen = false;
    };

    SdlPlatform();
    // Throws std::runtime_error naming what failed (no display, no renderer, no font).
    explicit SdlPlatform(Options options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void PollEvents(std::vector<PlatformEvent>& out) override;
    SdlRenderBackend& Backend() override { return *_backend; }
    bool IsHeadless() const override { return _offscreen; }
    // Offscreen, the pixels are seen only by screenshots.
    bool ShowsEveryFrame() const override { return !_offscreen; }

private:
    // Started first and stopped last, also when the constructor throws half-way.
    class Libraries {
    public:
        explicit Libraries(bool video);
        ~Libraries();
        Libraries(const Libraries&) = delete;
        Libraries& operator=(const Libraries&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    void OpenWindow(int width, int height);
    void CreateOffscreen(int width, int height);
    void Translate(const SDL_Event& e, std::vector<PlatformEvent>& out);
    Vec2 ToRendererPixels(int x, int y) const;

    bool _offscreen;
    bool _minimised = false;
    Libraries _libraries;
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> _surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    std::unique_ptr<SdlRenderBackend> _backend;
};

}  // namespace engine
