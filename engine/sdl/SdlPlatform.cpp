#include "engine/sdl/SdlPlatform.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Whether a graphics card's driver can draw for OpenGL. Without one (a virtual display, a server with
// no card) OpenGL is emulated in software, and loading that emulation alone takes a tenth of a second
// before the first frame; SDL's own software renderer then draws the same picture at once, the one the
// headless screenshots show.
bool HasGraphicsDevice() {
#if defined(__linux__)
    std::error_code ignored;
    if (std::filesystem::exists("/dev/nvidia0", ignored)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
#else
    return true;
#endif
}

// Call it straight after the SDL call that failed: the text comes from SDL's last error, which a
// later SDL call may replace.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Letters and digits are mapped by offset, so KeyCode must keep A to Z and Alpha0 to Alpha9
// consecutive and in order: SDLK_c lies 2 after SDLK_a and becomes KeyCode::A + 2. Keys without a
// case become None, which Translate drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_F4:
            return KeyCode::F4;
        case SDLK_F5:
            return KeyCode::F5;
        case SDLK_F12:
            return KeyCode::F12;
        default:
            return KeyCode::None;
    }
}

}  // namespace

SdlPlatform::Libraries::Libraries(bool video) {
    // Events even offscreen: SDL turns Ctrl-C into a quit event, so a headless run ends cleanly.
    Uint32 systems = SDL_INIT_EVENTS | (video ? SDL_INIT_VIDEO : 0);
    if (SDL_Init(systems) != 0) {
        std::string why = std::string("Cannot start SDL") +
                          (video ? " video (is there a display? offscreen mode needs none)" : "");
        Fail(why);
    }
    if (TTF_Init() != 0) {
        std::string why = std::string("Cannot start SDL_ttf: ") + TTF_GetError();
        SDL_Quit();
        throw std::runtime_error(why);
    }
}

SdlPlatform::Libraries::~Libraries() {
    TTF_Quit();
    SDL_Quit();
}

SdlPlatform::SdlPlatform() : SdlPlatform(Options{}) {}

// _libraries is initialised before the body runs, so SDL is up for the calls below. If the body
// throws, ~SdlPlatform does not run, but the finished members are destroyed in reverse order of
// declaration, which again ends with SDL shutting down.
SdlPlatform::SdlPlatform(Options options) : _offscreen(options.offscreen), _libraries(!options.offscreen) {
    if (options.width <= 0 || options.height <= 0)
        throw std::invalid_argument("Screen size must be positive, got " + std::to_string(options.width) +
                                    "x" + std::to_string(options.height));
    if (_offscreen)
        CreateOffscreen(options.width, options.height);
    else
        OpenWindow(options.width, options.height);
    _backend = std::make_unique<SdlRenderBackend>(*_renderer);
}

SdlPlatform::~SdlPlatform() {
    // Textures and fonts before their renderer, the renderer before its window or surface.
    _backend.reset();
    _renderer.reset();
    _surface.reset();
    _window.reset();
}

void SdlPlatform::OpenWindow(int width, int height) {
    // A portrait window taller than the desktop is shrunk to fit, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        float scale = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(width),
                                static_cast<float>(usable.h) / static_cast<float>(height)});
        width = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
    }
    _window.reset(SDL_CreateWindow("Quillfen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("Cannot open the window");

    // A renderer named in SDL_RENDER_DRIVER is the player's choice and is left to SDL.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || HasGraphicsDevice()) {
        _renderer.reset(SDL_CreateRenderer(
            _window.get(), -1,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
        if (!_renderer)
            SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "No accelerated renderer (%s); drawing in software",
                        SDL_GetError());
    } else {
        // The window's own pixels, not a texture drawn through the emulated OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!_renderer) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!_renderer) Fail("Cannot create a renderer for the window");
}

void SdlPlatform::CreateOffscreen(int width, int height) {
    // The renderer draws into the surface's memory without owning it, so _surface has to outlive
    // _renderer.
    _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!_surface) Fail("Cannot create the offscreen surface");
    _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
    if (!_renderer) Fail("Cannot create the offscreen renderer");
}

Vec2 SdlPlatform::ToRendererPixels(int x, int y) const {
    // On high-density screens the renderer has more pixels than the window has points.
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(_window.get(), &windowW, &windowH);
    SDL_GetRendererOutputSize(_renderer.get(), &pixelW, &pixelH);
    // A 540-point window with 1080 pixels gives a factor of 2, so a click at x = 100 becomes 200.
    // A window size of 0 falls back to factor 1 instead of dividing by zero.
    float sx = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1;
    float sy = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Appends to out without clearing it, in the order SDL hands the events over; one SDL event adds
// at most one entry.
void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
}

void SdlPlatform::Translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
    using Kind = PlatformEvent::Kind;
    // The returned reference points into out and holds only until the next push, so the details
    // are filled in at once.
    auto push = [&out](Kind kind) -> PlatformEvent& { return out.emplace_back(PlatformEvent{kind}); };
    switch (e.type) {
        // Closing the only window also ends in SDL_QUIT, so the window close is not reported twice.
        case SDL_QUIT:
            push(Kind::Quit);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && _window) {
                push(e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp).position =
                    ToRendererPixels(e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (_window) push(Kind::PointerMove).position = ToRendererPixels(e.motion.x, e.motion.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;  // a held key is one press
            KeyCode key = ToKeyCode(e.key.keysym.sym);
            if (key != KeyCode::None) push(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp).key = key;
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    push(Kind::FocusGained);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    push(Kind::FocusLost);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // _minimised pairs the events: a repeated minimise adds no second Paused, and
                    // Resumed follows only after a Paused.
                    if (!_minimised) push(Kind::Paused);
                    _minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // Also sent when a maximised window is restored, which never paused.
                    if (_minimised) push(Kind::Resumed);
                    _minimised = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    PlatformEvent& resized = push(Kind::Resized);
                    // Asked from the renderer, because the event itself carries the size in window
                    // points.
                    SDL_GetRendererOutputSize(_renderer.get(), &resized.width, &resized.height);
                    break;
                }
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
