/*
 * Draw calls made between BeginFrame and EndFrame are recorded as commands, with polygon corners
 * in a shared list of points, and nothing is rasterised until EndFrame. On a software renderer
 * EndFrame compares the new list (_making) with the last frame's (_shown), draws again just the
 * rectangles that differ into a canvas surface that keeps its pixels, and uploads those to the
 * screen. On other renderers, or when the screen changed, the whole list is drawn. The two lists
 * then swap, so the frame just drawn is the next one's baseline. Text is rasterised when it is
 * recorded and kept as textures in a cache. Screenshots read the canvas or frame texture after a
 * frame has ended.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/sdl/SdlLibrary.h"

namespace engine {

namespace {

// A pair counts as found when its regular file exists. A missing bold file is tolerated, and
// Font() then emboldens the regular face.
struct FontCandidate {
    const char* regular;
    const char* bold;
};

// The system fonts package first, then what other desktops ship.
constexpr FontCandidate FONT_CANDIDATES[] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/TTF/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
     "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"},
    {"/usr/local/share/fonts/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
     "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/freefont/FreeSans.ttf",
     "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf"},
    {"/System/Library/Fonts/Supplemental/Arial.ttf", "/System/Library/Fonts/Supplemental/Arial Bold.ttf"},
    {"C:/Windows/Fonts/arial.ttf", "C:/Windows/Fonts/arialbd.ttf"},
};

// The overload taking an error code is used so that a path that cannot be examined counts as no
// file instead of throwing out of the font search.
bool IsFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

SDL_Color ToSdl(Color c) {
    Color32 b = Color32::From(c);
    return {b.r, b.g, b.b, b.a};
}

SDL_FPoint ToSdl(Vec2 v) {
    return {v.x, v.y};
}

// One segment for about 6 pixels of circumference. A radius of 50 gives 314.2 / 6, rounded up to
// 53. A radius of 10 would give 11 and is raised to 16 so that small circles stay round, and above
// a radius of about 244 the count stays at 256.
int CircleSegments(float radius) {
    constexpr float PIXELS_PER_SEGMENT = 6;
    int n = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / PIXELS_PER_SEGMENT));
    return std::clamp(n, 16, 256);
}

// SDL2_image's PNG writer, from the library opened the first time a screenshot is written.
decltype(&IMG_SavePNG) PngWriter(std::string& whyNot) {
    // Static, so the library outlives the function pointer taken from it.
    static SdlLibrary library{"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.0.dylib",
                              "SDL2_image.dll"};
    // Stays null after a failed bind, so a later screenshot tries again and whyNot is filled in on
    // that call too.
    static decltype(&IMG_SavePNG) save = nullptr;
    if (!save && !library.Bind(save, "IMG_SavePNG")) whyNot = "SDL2_image " + library.Error();
    return save;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Pixels of a side of the squares the screen is cut into to find what changed.
constexpr int TILE = 16;

// Folds one value into a running hash. The result depends on the order of the values, so swapping
// two coordinates normally gives another hash.
uint64_t Mix(uint64_t h, uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}
// The exact bit pattern, not the numeric value: 0.0 and -0.0 count as different, which costs at
// most a needless redraw, and a NaN equals itself when its bits are the same, which == would deny.
uint64_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}
bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// Mixes in the same fields that Text() fills in for a lookup. Colour is not among them, because
// the cached picture is white and tinted when drawn.
size_t SdlRenderBackend::TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.size));
    mix(static_cast<size_t>(k.bold));
    mix(static_cast<size_t>(k.wrapWidth));
    mix(static_cast<size_t>(k.hAlign));
    return h;
}

// Settles the font files first and throws if there are none, so a constructed backend has a
// regular font that could be opened at least once. The canvas and the frame texture are left to
// the first BeginFrame.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer& renderer) : _renderer(renderer) {
    std::vector<std::string> tried;
    if (const char* chosen = std::getenv("QUILLFEN_FONT"); chosen != nullptr && *chosen != '\0') {
        // A chosen font that is missing is an error and not a reason to fall back to the list, so
        // a mistyped path does not go unnoticed.
        if (!IsFile(chosen))
            throw std::runtime_error(std::string("QUILLFEN_FONT is set to '") + chosen +
                                     "', but there is no font file there");
        // _boldPath stays empty here, so bold text in a chosen font is made by SDL_ttf from the
        // regular face.
        _regularPath = chosen;
    } else {
        for (const FontCandidate& candidate : FONT_CANDIDATES) {
            tried.emplace_back(candidate.regular);
            if (!IsFile(candidate.regular)) continue;
            _regularPath = candidate.regular;
            if (IsFile(candidate.bold)) _boldPath = candidate.bold;
            break;
        }
    }
    if (_regularPath.empty()) {
        std::string message =
            "No font for text was found (install fonts-dejavu-core or set QUILLFEN_FONT to a "
            ".ttf file). Tried:";
        for (const std::string& path : tried) message += "\n  " + path;
        throw std::runtime_error(message);
    }

    // TextStyle sizes are line heights in pixels; find the point size that gives one.
    constexpr int REFERENCE_POINTS = 100;
    FontPtr reference(TTF_OpenFont(_regularPath.c_str(), REFERENCE_POINTS));
    if (!reference)
        throw std::runtime_error("Cannot open the font '" + _regularPath + "': " + TTF_GetError());
    // If the line skip at 100 points is 117 pixels, this is 100 / 117, about 0.855, and a text
    // size of 20 pixels opens the font at 17 points. The lower bound of 1 keeps a font reporting
    // no line height from dividing by zero.
    _pointsPerPixel = static_cast<float>(REFERENCE_POINTS) /
                      static_cast<float>(std::max(1, TTF_FontLineSkip(reference.get())));

    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
    _draw = &_renderer;
    SDL_RendererInfo info{};
    // Redrawing by changes is for the software renderer, where the cost grows with the pixels
    // touched. If the renderer's details cannot be read, frames are drawn whole.
    _changesOnly = SDL_GetRendererInfo(&_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderBackend::~SdlRenderBackend() = default;

Vec2 SdlRenderBackend::ScreenSize() const {
    // Within a frame the size is the one taken at BeginFrame, so layout and recorded bounds agree
    // even if the window is resized meanwhile.
    if (_inFrame) return {static_cast<float>(_frameWidth), static_cast<float>(_frameHeight)};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(&_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

namespace {
// SDL_HINT_RENDER_LINE_METHOD as a window's renderer reads it: 0 or 1 by pixels, 2 SDL's lines, 3
// triangles.
int LineMethodHint() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_LINE_METHOD);
    const int method = hint ? std::atoi(hint) : 0;
    // An unset hint, 0, text that is not a number and values out of range all become 1, so callers
    // see just 1, 2 or 3.
    return method >= 1 && method <= 3 ? method : 1;
}
}  // namespace

// Makes the canvas, the software renderer that draws on it and the streaming texture that carries
// it to the screen, or keeps the ones there if the size is unchanged. False means the caller must
// draw frames whole by way of the frame texture.
bool SdlRenderBackend::EnsureCanvas(int width, int height) {
    // A window whose lines are drawn as triangles is left to draw every frame whole, as it did.
    if (SDL_RenderGetWindow(&_renderer) && LineMethodHint() == 3) return false;
    if (_canvas && width == _frameWidth && height == _frameHeight) return true;
    // The texts' pictures belong to the old canvas's renderer.
    _textIndex.clear();
    _textCache.clear();
    _upload.reset();
    // Order matters: textures are freed before the renderer that made them, and that renderer
    // before the surface it draws on.
    _canvasRenderer.reset();
    _canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (_canvas) _canvasRenderer.reset(SDL_CreateSoftwareRenderer(_canvas.get()));
    if (_canvasRenderer)
        _upload.reset(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        width, height));
    // Tests the last of the three to be made, and since each depends on the one before, a null
    // here covers a failure of any of them.
    if (!_upload) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "No canvas (%s); every frame is drawn whole", SDL_GetError());
        _canvasRenderer.reset();
        _canvas.reset();
        _draw = &_renderer;
        return false;
    }
    // The canvas is already the finished picture, so its pixels replace those on the screen and
    // its alpha plays no part.
    SDL_SetTextureBlendMode(_upload.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(_canvasRenderer.get(), SDL_BLENDMODE_BLEND);
    // The canvas's renderer draws a thin line as SDL's software renderers on a surface do (cut to the
    // clip, then drawn); a renderer of a window draws it by its pixels unless told otherwise. The
    // canvas draws it as the screen's renderer would have.
    _linesByPixels = SDL_RenderGetWindow(&_renderer) != nullptr && LineMethodHint() <= 1;
    // Must repeat the mode just set on the new renderer, because SetBlendMode skips a call when
    // this field already matches.
    _blendMode = SDL_BLENDMODE_BLEND;
    _draw = _canvasRenderer.get();
    _frameWidth = width;
    _frameHeight = height;
    // The new canvas holds no picture yet. Clearing both flags forbids screenshots until a frame
    // is finished and makes the next EndFrame draw everything instead of comparing with a list
    // drawn on the old canvas.
    _hasFinishedFrame = false;
    _shown.drawn = false;
    return true;
}

// Prepares whatever keeps the frame's pixels, at the given size. Once the canvas has been refused,
// _changesOnly stays off, since nothing but the constructor turns it on.
void SdlRenderBackend::EnsureFrameTexture(int width, int height) {
    if (_changesOnly) {
        if (EnsureCanvas(width, height)) return;
        _changesOnly = false;  // without a canvas the frame is drawn whole into the frame texture
    }
    if (_frame && width == _frameWidth && height == _frameHeight) return;
    // If this fails, drawing goes straight to the screen's renderer, and because _frame stays null
    // the next BeginFrame tries again.
    _frame.reset(
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!_frame)
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "No frame texture (%s); screenshots are off", SDL_GetError());
    else
        SDL_SetTextureBlendMode(_frame.get(), SDL_BLENDMODE_NONE);
    _frameWidth = width;
    _frameHeight = height;
    _hasFinishedFrame = false;
    _shown.drawn = false;
}

// Starts a new list and fixes the frame's size and clear colour. The surfaces come first because
// Record() cuts bounds to _frameWidth and _frameHeight.
void SdlRenderBackend::BeginFrame(Color clear) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(&_renderer, &w, &h);
    // A window may report a size of 0, and a surface or texture needs at least one pixel each way.
    EnsureFrameTexture(std::max(1, w), std::max(1, h));
    _inFrame = true;
    ++_frameNumber;
    // Every frame starts unclipped, so a clip left behind by a scroll view cannot hide the next frame.
    SetClip(std::nullopt);
    _making.commands.clear();
    _making.points.clear();
    // Opaque: the screen ignores alpha, and the screenshot should show what the screen shows.
    _making.clear = clear.WithAlpha(1);
    _making.width = _frameWidth;
    _making.height = _frameHeight;
}

// Draws the recorded list, brings it to the screen and makes it the baseline for the next frame.
// Does nothing without a BeginFrame before it.
void SdlRenderBackend::EndFrame() {
    if (!_inFrame) return;
    _clipApplied = false;  // a change of target resets SDL's clip
    if (_frame) SDL_SetRenderTarget(&_renderer, _frame.get());
    // The last list can serve as a baseline if its pixels were kept and the size and clear colour
    // are the same. Colours are compared as bytes, so a change too small to alter a byte does not
    // force a whole redraw.
    const bool sameScreen = _shown.drawn && _shown.width == _making.width &&
                            _shown.height == _making.height &&
                            SameColor(ToSdl(_shown.clear), ToSdl(_making.clear));
    if (_changesOnly && sameScreen) {
        FindChanges(_regions);
        DrawRegions(_regions);
    } else {
        DrawWholeFrame();
    }
    SDL_RenderSetClipRect(_draw, nullptr);
    _clipApplied = false;
    if (_canvas) {
        SendCanvasToScreen(_changesOnly && sameScreen);
    } else if (_frame) {
        // The target goes back to the screen before the copy, as the frame texture cannot be both
        // source and target.
        SDL_SetRenderTarget(&_renderer, nullptr);
        SDL_RenderCopy(&_renderer, _frame.get(), nullptr, nullptr);
        _hasFinishedFrame = true;
    }
    SDL_RenderPresent(&_renderer);
    _inFrame = false;
    // The list just drawn becomes the one to compare with, and the older one is emptied and
    // refilled by the next BeginFrame.
    std::swap(_making, _shown);
    // Without a canvas or frame texture the pixels were not kept, so there is nothing for a later
    // frame to build on.
    _shown.drawn = _canvas || _frame;
}

// Uploads the canvas, either the rectangles in _regions or all of it, and copies it to the
// screen's renderer. _regions must be the ones FindChanges made for this same frame.
void SdlRenderBackend::SendCanvasToScreen(bool changesOnly) {
    // SDL queues draws, so the canvas's pixels are up to date only after a flush, and they are
    // read directly below.
    SDL_RenderFlush(_draw);
    // The software screen keeps its pixels from one frame to the next (until it is made anew, at a
    // new size), so only what changed is sent to it.
    SDL_Window* window = SDL_RenderGetWindow(&_renderer);
    SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
    const SDL_Rect whole{0, 0, _frameWidth, _frameHeight};
    auto send = [&](const SDL_Rect& r) {
        // The pitch is in bytes and a pixel takes 4. With a pitch of 3200, a region at (32, 16)
        // starts 16 * 3200 + 32 * 4 = 51328 bytes in.
        const auto* pixels = static_cast<const Uint8*>(_canvas->pixels) + r.y * _canvas->pitch + r.x * 4;
        SDL_UpdateTexture(_upload.get(), &r, pixels, _canvas->pitch);
        SDL_RenderCopy(&_renderer, _upload.get(), &r, &r);
    };
    // A different surface pointer means the window's pixels were made anew, so all of them must be
    // sent. A renderer without a window gives null each time, which compares equal after the first
    // whole send.
    if (changesOnly && screen == _screen) {
        for (const SDL_Rect& region : _regions) send(region);
    } else {
        send(whole);
    }
    _screen = screen;
    _hasFinishedFrame = true;
}

// Replays the whole list over a cleared target, in the order of recording, which decides what
// covers what.
void SdlRenderBackend::DrawWholeFrame() {
    SetDrawColor(ToSdl(_making.clear));
    ApplyClip(nullptr);
    SDL_RenderClear(_draw);
    const SDL_Rect* clip = nullptr;
    for (const Command& c : _making.commands) {
        const SDL_Rect* wanted = c.hasClip ? &c.clip : nullptr;
        // Pointers are compared first and rectangles after, so a run of commands under one clip
        // asks for it once.
        if (wanted != clip && (!wanted || !clip || !SDL_RectEquals(wanted, clip))) ApplyClip(wanted);
        clip = wanted;
        Execute(c, _making);
    }
    // The frame's area, however many draws overlap on it, and so comparable with the sum made in
    // DrawRegions.
    _pixelsDrawn = static_cast<long>(_making.width) * _making.height;
}

// Clears the given rectangles and replays the commands that reach them. The rectangles must not
// overlap, or a translucent draw would be blended twice where they do; those from FindChanges
// never share a tile.
void SdlRenderBackend::DrawRegions(const std::vector<SDL_Rect>& regions) {
    _pixelsDrawn = 0;
    // The clear colour is opaque, so it can be written straight over the last frame's pixels
    // without blending.
    SetBlendMode(SDL_BLENDMODE_NONE);
    SetDrawColor(ToSdl(_making.clear));
    for (const SDL_Rect& region : regions) {
        ApplyClip(&region);
        SDL_RenderFillRect(_draw, &region);
        _pixelsDrawn += static_cast<long>(region.w) * region.h;
    }
    // Draw by draw, into every region it touches, so that a draw that must not be cut by a region
    // (see ThinLine) is drawn once, whole, where all its pixels are being drawn again.
    for (const Command& c : _making.commands) {
        if (IsThinLine(c)) {
            bool touches = false;
            for (const SDL_Rect& region : regions)
                touches = touches || SDL_HasIntersection(&c.bounds, &region);
            if (!touches) continue;
            // The line keeps its own clip and is not cut to the regions. That works because
            // FindChanges has grown the changed area over all the tiles of any thin line touching
            // it, so no pixel of the line lands on an uncleared tile.
            ApplyClip(c.hasClip ? &c.clip : nullptr);
            Execute(c, _making);
            continue;
        }
        for (const SDL_Rect& region : regions) {
            if (!SDL_HasIntersection(&c.bounds, &region)) continue;
            // Both limits apply: the region, outside which the old pixels must stay, and the clip
            // the draw was recorded with. Where they do not meet there is nothing to draw.
            SDL_Rect clip = region;
            if (c.hasClip && !SDL_IntersectRect(&c.clip, &region, &clip)) continue;
            ApplyClip(&clip);
            Execute(c, _making);
        }
    }
}

// Completes a command whose kind, colour and values the caller has set, working out its bounds,
// clip and hash, and appends it. A draw wholly off the frame or outside the clip is dropped, so a
// recorded command's bounds are never empty. Polygon corners must already be in _making.points,
// since they are hashed here.
void SdlRenderBackend::Record(Command& c, float left, float top, float right, float bottom) {
    // Room for how each kind of draw rounds its edges to pixels.
    constexpr float MARGIN = 2;
    // A draw from 10.5 to 30.5 gets bounds from 8 to 33. Bounds that are too large cost some
    // redrawing, while bounds that are too small would leave stale pixels behind.
    float l = std::floor(left - MARGIN), t = std::floor(top - MARGIN);
    float r = std::ceil(right + MARGIN), b = std::ceil(bottom + MARGIN);
    // Written so that a coordinate that is not a number reaches the whole screen.
    if (!(l >= 0)) l = 0;
    if (!(t >= 0)) t = 0;
    if (!(r <= static_cast<float>(_frameWidth))) r = static_cast<float>(_frameWidth);
    if (!(b <= static_cast<float>(_frameHeight))) b = static_cast<float>(_frameHeight);
    if (!(r > l && b > t)) return;
    // The edges have been cut to the frame by now, so these conversions fit an int even for huge
    // or infinite coordinates.
    SDL_Rect bounds{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
                    static_cast<int>(b - t)};
    c.hasClip = _hasClip;
    c.clip = _hasClip ? _clip : SDL_Rect{};
    if (_hasClip && !SDL_IntersectRect(&bounds, &_clip, &bounds)) return;
    c.bounds = bounds;
    // The hash only narrows the search in FindChanges, which then compares the commands in full.
    // It can therefore leave out the clip and the size of the bounds.
    uint64_t h = static_cast<uint64_t>(c.kind);
    h = Mix(h, (uint64_t{c.color.r} << 24) | (uint64_t{c.color.g} << 16) | (uint64_t{c.color.b} << 8) |
                   c.color.a);
    for (float v : c.v) h = Mix(h, Bits(v));
    h = Mix(h, c.textId);
    h = Mix(h, (static_cast<uint64_t>(bounds.x) << 32) | static_cast<uint32_t>(bounds.y));
    for (uint32_t i = 0; i < c.count; ++i) {
        // Corners are hashed by value and not by their place in the list, so an unchanged polygon
        // still matches when others before it come or go.
        const Vec2 p = _making.points[c.first + i];
        h = Mix(h, (Bits(p.x) << 32) | Bits(p.y));
    }
    c.hash = h;
    _making.commands.push_back(c);
}

// Fills out with rectangles covering every pixel that may differ from the last frame. It marks
// tiles where the two lists disagree, widens the marks over thin lines that touch them, and joins
// marked tiles into rectangles. Both lists must be for the same frame size.
void SdlRenderBackend::FindChanges(std::vector<SDL_Rect>& out) {
    out.clear();
    const auto& before = _shown.commands;
    const auto& now = _making.commands;
    // Rounded up, so a partial tile at the edge counts. A width of 100 gives 7 columns, the last
    // covering pixels 96 to 99.
    const int columns = (_making.width + TILE - 1) / TILE, rows = (_making.height + TILE - 1) / TILE;
    _changedTiles.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
    auto mark = [&](const SDL_Rect& b) {
        // The last tile is found from the last pixel inside, hence the - 1. An x of 8 and a width
        // of 25 end at pixel 32, giving tiles 0 to 2. This relies on bounds that are not empty and
        // lie within the frame, as Record() ensures.
        const int x0 = b.x / TILE, x1 = (b.x + b.w - 1) / TILE, y0 = b.y / TILE, y1 = (b.y + b.h - 1) / TILE;
        for (int y = y0; y <= y1; ++y)
            std::fill_n(_changedTiles.begin() + static_cast<ptrdiff_t>(y) * columns + x0, x1 - x0 + 1, 1);
    };
    auto same = [&](const Command& a, const Command& b) {
        // The texture pointer is left out on purpose: textId stands for it, and the last frame's
        // pointer may belong to a text the cache has since dropped.
        if (a.kind != b.kind || !SameColor(a.color, b.color) || a.textId != b.textId || a.count != b.count ||
            a.hasClip != b.hasClip || !SDL_RectEquals(&a.bounds, &b.bounds) ||
            (a.hasClip && !SDL_RectEquals(&a.clip, &b.clip)))
            return false;
        for (int i = 0; i < 5; ++i)
            if (Bits(a.v[i]) != Bits(b.v[i])) return false;
        for (uint32_t i = 0; i < a.count; ++i) {
            const Vec2 p = _shown.points[a.first + i], q = _making.points[b.first + i];
            if (Bits(p.x) != Bits(q.x) || Bits(p.y) != Bits(q.y)) return false;
        }
        return true;
    };

    // A pixel comes out as before when the draws that touch it are the same draws in the same order.
    // Each draw of this frame is matched with an equal one of the last; a draw without a match, or
    // matched out of the order of those before it, marks the pixels it touches, as does every draw of
    // the last frame left without a match.
    _shownByHash.clear();
    for (uint32_t i = 0; i < before.size(); ++i) _shownByHash.emplace_back(before[i].hash, i);
    // Pairs sort by hash and then by index, so identical draws are matched in the order they were
    // drawn.
    std::sort(_shownByHash.begin(), _shownByHash.end());
    _matched.assign(before.size(), 0);
    // The highest place in the last list matched in order so far. If the last frame was A B C and
    // this one is B A C, B takes place 1, A is found at 0 and so is marked, and C at 2 is in order
    // again. Marking A is enough, as the swap can only show where A lies.
    int64_t last = -1;
    for (const Command& c : now) {
        auto it =
            std::lower_bound(_shownByHash.begin(), _shownByHash.end(), std::make_pair(c.hash, uint32_t{0}));
        int64_t found = -1;
        for (; it != _shownByHash.end() && it->first == c.hash; ++it)
            if (!_matched[it->second] && same(before[it->second], c)) {
                found = it->second;
                break;
            }
        if (found >= 0) {
            // Taken even when out of order, so that no later twin matches it again. Its old bounds
            // equal the new ones, which are marked below.
            _matched[static_cast<size_t>(found)] = 1;
            if (found > last) {
                last = found;
                continue;
            }
        }
        mark(c.bounds);
    }
    // Draws that are gone leave pixels to be replaced by what lies under them.
    for (size_t i = 0; i < before.size(); ++i)
        if (!_matched[i]) mark(before[i].bounds);
    // SDL cuts a thin line at the clip before it picks the line's pixels, so one drawn again inside
    // a smaller clip would come out on other pixels: a thin line that touches a changed square is
    // drawn again whole, over squares all drawn again, which may touch further lines.
    auto touched = [&](const SDL_Rect& b) {
        const int x0 = b.x / TILE, x1 = (b.x + b.w - 1) / TILE, y0 = b.y / TILE, y1 = (b.y + b.h - 1) / TILE;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (_changedTiles[static_cast<size_t>(y) * columns + x]) return true;
        return false;
    };
    // Starts over after each growth, because the new tiles may touch a line already passed. Each
    // further round has marked at least one new tile, so it ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Command& c : now) {
            if (!IsThinLine(c) || !touched(c.bounds)) continue;
            const int x0 = c.bounds.x / TILE, x1 = (c.bounds.x + c.bounds.w - 1) / TILE;
            const int y0 = c.bounds.y / TILE, y1 = (c.bounds.y + c.bounds.h - 1) / TILE;
            for (int y = y0; y <= y1 && !grew; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (!_changedTiles[static_cast<size_t>(y) * columns + x]) {
                        grew = true;
                        break;
                    }
            if (grew) {
                mark(c.bounds);
                break;
            }
        }
    }

    // The marked squares as few rectangles: runs along each row, a run that continues one of the row
    // above the same width growing that rectangle downwards.
    struct Open {
        // Tile columns from x0 up to but not including x1, and the row the rectangle starts at.
        int x0, x1, y0;
        // Whether the row being scanned has a run of exactly this rectangle's columns.
        bool continued;
    };
    // Kept between calls for its storage alone, and emptied before use.
    static thread_local std::vector<Open> open;
    open.clear();
    auto close = [&](const Open& o, int y1) {
        // Tiles become pixels, and the last column and row are cut to the frame: in a frame 100
        // wide, a run from column 0 to 7 gives 112 and is cut to 100.
        SDL_Rect r{o.x0 * TILE, o.y0 * TILE, o.x1 * TILE - o.x0 * TILE, y1 * TILE - o.y0 * TILE};
        r.w = std::min(r.w, _making.width - r.x);
        r.h = std::min(r.h, _making.height - r.y);
        out.push_back(r);
    };
    // Goes one row past the last. That row has no runs, so the rectangles still open are closed in
    // it.
    for (int y = 0; y <= rows; ++y) {
        for (Open& o : open) o.continued = false;
        // Only rectangles from the rows above can grow. Those opened during this row lie past this
        // count.
        const size_t opened = open.size();
        for (int x = 0; y < rows && x < columns;) {
            if (!_changedTiles[static_cast<size_t>(y) * columns + x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < columns && _changedTiles[static_cast<size_t>(y) * columns + end]) ++end;
            bool grown = false;
            // Runs over columns 2 to 4 in rows 0 and 1 become one rectangle at (32, 0), 48 wide
            // and 32 high. If the second run reached column 5 instead, the first rectangle would
            // end after row 0 and a new one would start.
            for (size_t k = 0; k < opened; ++k)
                if (open[k].x0 == x && open[k].x1 == end && !open[k].continued) {
                    open[k].continued = grown = true;
                    break;
                }
            if (!grown) open.push_back({x, end, y, true});
            x = end;
        }
        for (size_t k = 0; k < open.size();) {
            if (k < opened && !open[k].continued) {
                close(open[k], y);
                // The next entry moves into place k, so k does not advance. A rectangle opened in
                // this row may slide below the old count, but it was added as continued and so is
                // not closed.
                open.erase(open.begin() + static_cast<ptrdiff_t>(k));
                continue;
            }
            ++k;
        }
    }
}

// _blendMode mirrors the state of _draw, so changes of mode have to go through here or be noted
// there too, as EnsureCanvas does.
void SdlRenderBackend::SetBlendMode(SDL_BlendMode mode) {
    if (mode == _blendMode) return;
    SDL_SetRenderDrawBlendMode(_draw, mode);
    _blendMode = mode;
}

// Rasterises one command onto _draw under the clip already applied. Shapes made of triangles fill
// _vertices and _indices, which must be empty on entry, and hand them to FlushGeometry.
void SdlRenderBackend::Execute(const Command& c, const Frame& frame) {
    using K = Command::EKind;
    // The meaning depends on the kind: x, y, width and height of a rectangle, then thickness;
    // centre and radius of a circle, then thickness; both ends of a line, then thickness. The
    // recording methods must fill them in the same order.
    const float* v = c.v;
    // The software renderer blends a shape's triangles through a picture of their own, made and
    // blended anew for each; an opaque colour gives the same pixels written straight, at a fraction
    // of the cost.
    if (c.kind != K::Text)
        SetBlendMode(_changesOnly && c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    switch (c.kind) {
        case K::FillRect: {
            SetDrawColor(c.color);
            SDL_FRect rect{v[0], v[1], v[2], v[3]};
            SDL_RenderFillRectF(_draw, &rect);
            return;
        }
        case K::DrawRect: {
            const float t = v[4];
            // The sides do not overlap, so a translucent border is not darker at its corners. For
            // a 10 by 10 box with a thickness of 2, top and bottom are 10 by 2, and left and right
            // are 2 by 6.
            const SDL_FRect sides[4] = {
                {v[0], v[1], v[2], t},
                {v[0], v[1] + v[3] - t, v[2], t},
                {v[0], v[1] + t, t, v[3] - 2 * t},
                {v[0] + v[2] - t, v[1] + t, t, v[3] - 2 * t},
            };
            SetDrawColor(c.color);
            SDL_RenderFillRectsF(_draw, sides, 4);
            return;
        }
        case K::FillCircle: {
            const Vec2 center{v[0], v[1]};
            const float radius = v[2];
            const int n = CircleSegments(radius);
            // A fan: the centre is vertex 0 and the rim is 1 to n. The remainder closes it, so
            // with 16 segments the last triangle is 0, 16, 1.
            _vertices.push_back({ToSdl(center), c.color, {0, 0}});
            for (int i = 0; i < n; ++i) {
                float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
                _vertices.push_back(
                    {ToSdl(center + Vec2{std::cos(angle), std::sin(angle)} * radius), c.color, {0, 0}});
                _indices.insert(_indices.end(), {0, 1 + i, 1 + (i + 1) % n});
            }
            FlushGeometry();
            return;
        }
        case K::DrawCircle: {
            const Vec2 center{v[0], v[1]};
            // The stroke is centred on the radius. A stroke wider than the diameter would give a
            // negative inner edge, so it stops at the centre: radius 3 and thickness 8 give 0 and
            // 7.
            const float inner = std::max(0.0f, v[2] - v[3] / 2);
            const float outer = v[2] + v[3] / 2;
            const int n = CircleSegments(outer);
            for (int i = 0; i < n; ++i) {
                float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
                Vec2 dir{std::cos(angle), std::sin(angle)};
                _vertices.push_back({ToSdl(center + dir * inner), c.color, {0, 0}});
                _vertices.push_back({ToSdl(center + dir * outer), c.color, {0, 0}});
                // Vertices alternate between the inner edge (even) and the outer edge (odd), and
                // each step joins two pairs with two triangles. With 16 segments the last step
                // joins pair 30, 31 back to 0, 1.
                int a = 2 * i, b = 2 * ((i + 1) % n);
                _indices.insert(_indices.end(), {a, a + 1, b + 1, a, b + 1, b});
            }
            FlushGeometry();
            return;
        }
        case K::FillPolygon: {
            for (uint32_t i = 0; i < c.count; ++i)
                _vertices.push_back({ToSdl(frame.points[c.first + i]), c.color, {0, 0}});
            // A fan from the first corner, which follows the outline of a convex polygon. Four
            // corners give the triangles 0, 1, 2 and 0, 2, 3.
            for (int i = 1; i + 1 < static_cast<int>(c.count); ++i)
                _indices.insert(_indices.end(), {0, i, i + 1});
            FlushGeometry();
            return;
        }
        case K::DrawLine: {
            const Vec2 a{v[0], v[1]}, b{v[2], v[3]};
            const float thickness = v[4];
            if (thickness <= 1) {
                SetDrawColor(c.color);
                if (_linesByPixels)
                    DrawLineByPixels(a, b);
                else
                    SDL_RenderDrawLineF(_draw, a.x, a.y, b.x, b.y);
                return;
            }
            // At right angles to the line and half the thickness long. From (0, 0) to (10, 0) with
            // a thickness of 4 it is (0, 2), so the quad spans y from -2 to 2.
            Vec2 side = Vec2{-(b - a).y, (b - a).x}.Normalized() * (thickness / 2);
            AddQuad(a + side, b + side, b - side, a - side, c.color);
            FlushGeometry();
            return;
        }
        case K::Text: {
            SDL_FRect dest{v[0], v[1], v[2], v[3]};
            // The tint belongs to the texture, and texts differing just in colour share one, so it
            // is set again before each copy. Blending follows the texture's own mode, which is why
            // text skips SetBlendMode above.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopyF(_draw, c.texture, nullptr, &dest);
            return;
        }
    }
}

// The canvas's counterpart of a window renderer's one-pixel line. It works on the full line and
// leaves cutting to the clip, so the same pixels are picked whatever the clip is.
void SdlRenderBackend::DrawLineByPixels(Vec2 a, Vec2 b) {
    // As a window's renderer draws a line of one pixel: a run of one pixel's width when it is upright
    // or level, else the pixels of the line between its rounded ends, each then cut by the clip.
    if (a.x == b.x || a.y == b.y) {
        const bool upright = a.x == b.x;
        const float low = upright ? std::min(a.y, b.y) : std::min(a.x, b.x);
        const float high = upright ? std::max(a.y, b.y) : std::max(a.x, b.x);
        // Both ends are included, hence the + 1: from y 3 to 7 the run is 5 high, and a line whose
        // ends coincide gives one pixel.
        const SDL_FRect run =
            upright ? SDL_FRect{a.x, low, 1, high - low + 1} : SDL_FRect{low, a.y, high - low + 1, 1};
        SDL_RenderFillRectF(_draw, &run);
        return;
    }
    const int x1 = static_cast<int>(SDL_roundf(a.x)), y1 = static_cast<int>(SDL_roundf(a.y));
    const int x2 = static_cast<int>(SDL_roundf(b.x)), y2 = static_cast<int>(SDL_roundf(b.y));
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const bool wide = dx >= dy;
    // One pixel for each step along the longer axis, plus the starting one.
    const int count = (wide ? dx : dy) + 1;
    // Absurdly long (a corner far out): SDL's own line, rather than walking millions of pixels.
    if (count > MAX_LINE_PIXELS) {
        SDL_RenderDrawLineF(_draw, a.x, a.y, b.x, b.y);
        return;
    }
    // Bresenham's method: the sign of d tells whether the next pixel also moves along the shorter
    // axis. From (0, 0) to (4, 2), d starts at 0 and the steps are 4 and -4, which gives (0, 0),
    // (1, 1), (2, 1), (3, 2), (4, 2).
    int d = wide ? 2 * dy - dx : 2 * dx - dy;
    const int step1 = wide ? 2 * dy : 2 * dx, step2 = wide ? 2 * (dy - dx) : 2 * (dx - dy);
    // The first pair moves along the longer axis alone and the second along both. The signs are
    // flipped below for lines running left or up.
    int xin1 = wide ? 1 : 0, yin1 = wide ? 0 : 1, xin2 = 1, yin2 = 1;
    if (x1 > x2) xin1 = -xin1, xin2 = -xin2;
    if (y1 > y2) yin1 = -yin1, yin2 = -yin2;
    _linePixels.clear();
    for (int i = 0, x = x1, y = y1; i < count; ++i) {
        // Those off the frame would be dropped by the clip anyway.
        if (x >= 0 && y >= 0 && x < _frameWidth && y < _frameHeight) _linePixels.push_back({x, y});
        if (d < 0) {
            d += step1;
            x += xin1;
            y += yin1;
        } else {
            d += step2;
            x += xin2;
            y += yin2;
        }
    }
    if (_linePixels.empty()) return;
    SDL_RenderDrawPoints(_draw, _linePixels.data(), static_cast<int>(_linePixels.size()));
}

void SdlRenderBackend::SetDrawColor(SDL_Color c) {
    SDL_SetRenderDrawColor(_draw, c.r, c.g, c.b, c.a);
}

void SdlRenderBackend::FillRect(const Rect& r, Color c) {
    // Empty and negative sizes draw nothing. A NaN passes these comparisons, and Record() then
    // stretches the bounds to the frame's edge.
    if (Clipped() || r.width <= 0 || r.height <= 0) return;
    Command cmd{Command::EKind::FillRect, ToSdl(c), {r.x, r.y, r.width, r.height, 0}};
    Record(cmd, r.x, r.y, r.x + r.width, r.y + r.height);
}

void SdlRenderBackend::DrawRect(const Rect& r, Color c, float thickness) {
    if (Clipped() || r.width <= 0 || r.height <= 0 || thickness <= 0) return;
    // When the sides would meet there is no hole left, as with a thickness of 5 on a box 10 wide.
    // This also keeps the side pieces in Execute from getting a zero or negative length.
    if (thickness * 2 >= r.width || thickness * 2 >= r.height) return FillRect(r, c);
    Command cmd{Command::EKind::DrawRect, ToSdl(c), {r.x, r.y, r.width, r.height, thickness}};
    Record(cmd, r.x, r.y, r.x + r.width, r.y + r.height);
}

void SdlRenderBackend::FillCircle(Vec2 center, float radius, Color c) {
    if (Clipped() || radius <= 0) return;
    Command cmd{Command::EKind::FillCircle, ToSdl(c), {center.x, center.y, radius, 0, 0}};
    Record(cmd, center.x - radius, center.y - radius, center.x + radius, center.y + radius);
}

void SdlRenderBackend::DrawCircle(Vec2 center, float radius, Color c, float thickness) {
    if (Clipped() || radius <= 0 || thickness <= 0) return;
    Command cmd{Command::EKind::DrawCircle, ToSdl(c), {center.x, center.y, radius, thickness, 0}};
    // Half of the stroke lies outside the radius: radius 20 and thickness 4 reach 22, and the
    // bounds must include that.
    const float outer = radius + thickness / 2;
    Record(cmd, center.x - outer, center.y - outer, center.x + outer, center.y + outer);
}

void SdlRenderBackend::FillPolygon(std::span<const Vec2> points, Color c) {
    if (Clipped() || points.size() < 3) return;
    Command cmd{Command::EKind::FillPolygon, ToSdl(c)};
    // The corners are about to be appended at this index. The command keeps an index and not a
    // pointer, since the list may move as it grows.
    cmd.first = static_cast<uint32_t>(_making.points.size());
    cmd.count = static_cast<uint32_t>(points.size());
    Vec2 low = points[0], high = points[0];
    for (Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    _making.points.insert(_making.points.end(), points.begin(), points.end());
    const size_t before = _making.commands.size();
    Record(cmd, low.x, low.y, high.x, high.y);
    // Record() dropped the polygon, so its corners are taken back and the list holds just those in
    // use.
    if (_making.commands.size() == before) _making.points.resize(cmd.first);
}

// Corners must be given in order around the quad, as its two triangles share the diagonal from a
// to c. Indices are offset by the vertices already waiting.
void SdlRenderBackend::AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color color) {
    int first = static_cast<int>(_vertices.size());
    for (Vec2 p : {a, b, c, d}) _vertices.push_back({ToSdl(p), color, {0, 0}});
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void SdlRenderBackend::DrawLine(Vec2 a, Vec2 b, Color c, float thickness) {
    if (Clipped() || thickness <= 0) return;
    // A thick line of no length has no direction to widen across. A thin one is let through and
    // draws a single pixel.
    if (thickness > 1 && (b - a).SqrLength() < 1e-12f) return;
    Command cmd{Command::EKind::DrawLine, ToSdl(c), {a.x, a.y, b.x, b.y, thickness}};
    const float half = std::max(1.0f, thickness / 2);
    Record(cmd, std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
           std::max(a.y, b.y) + half);
}

// Sets the clip of _draw, with null for none, unless it is already in force. _clipApplied is false
// whenever SDL may have lost the clip, such as after a change of target, and the next call then
// goes through even if the rectangle is the same.
void SdlRenderBackend::ApplyClip(const SDL_Rect* clip) {
    // Each change of clip is a command of SDL's queue and a new clip of its surface.
    const bool same =
        _clipApplied && (clip ? _appliedHasClip && SDL_RectEquals(clip, &_appliedClip) : !_appliedHasClip);
    if (same) return;
    SDL_RenderSetClipRect(_draw, clip);
    _clipApplied = true;
    _appliedHasClip = clip != nullptr;
    if (clip) _appliedClip = *clip;
    // _activeClip is the clip cut to the frame. FlushGeometry needs it because pixels written
    // straight into the canvas do not pass through SDL's clip.
    const SDL_Rect whole{0, 0, _frameWidth, _frameHeight};
    if (!clip)
        _activeClip = whole;
    else if (!SDL_IntersectRect(clip, &whole, &_activeClip))
        _activeClip = {0, 0, 0, 0};
}

// Draws the waiting triangles as one shape and empties both lists. The emptying matters to the
// next shape, as circles and polygons number their vertices from 0.
void SdlRenderBackend::FlushGeometry() {
    if (!_indices.empty()) {
        // The software renderer tests every pixel of each triangle's box, many times a wide fan's own
        // area; an opaque shape's rows of pixels, found as SDL would find them, are filled instead.
        const SDL_Color color = _vertices.front().color;
        // Filled rows overwrite what is under them, so this path is for opaque colours. Other
        // shapes go to SDL, which blends them.
        if (_changesOnly && color.a == 255 && TriangleSpans::InRange(_vertices) &&
            !TriangleSpans::HasRectanglePair(_vertices, _indices)) {
            _spans.Fill(_vertices, _indices, _activeClip, _spanRows);
            if (_canvas) {
                // Straight into the canvas, after what SDL has queued before it; the colour as SDL
                // writes it.
                SDL_RenderFlush(_draw);
                const Uint32 pixel = SDL_MapRGBA(_canvas->format, color.r, color.g, color.b, color.a);
                for (const SDL_Rect& row : _spanRows) {
                    // The row offset is in bytes and so is added to a byte pointer; row.x is added
                    // after the cast and counts whole pixels.
                    auto* at = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_canvas->pixels) +
                                                         row.y * _canvas->pitch) +
                               row.x;
                    std::fill_n(at, row.w, pixel);
                }
            } else {
                SetDrawColor(color);
                if (!_spanRows.empty())
                    SDL_RenderFillRects(_draw, _spanRows.data(), static_cast<int>(_spanRows.size()));
            }
        } else {
            SDL_RenderGeometry(_draw, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), static_cast<int>(_indices.size()));
        }
    }
    _vertices.clear();
    _indices.clear();
}

// Opens a font the first time a size and weight are asked for and keeps it. Throws if the file can
// no longer be opened, so text calls can throw in the middle of a frame.
TTF_Font& SdlRenderBackend::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return *it->second;

    // No bold file is known, so the regular one is opened under the bold key and given SDL_ttf's
    // bold style. It is a separate font object, so regular text is unaffected.
    const bool syntheticBold = bold && _boldPath.empty();
    const std::string& path = bold && !syntheticBold ? _boldPath : _regularPath;
    int points = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * _pointsPerPixel)));
    FontPtr font(TTF_OpenFont(path.c_str(), points));
    if (!font) throw std::runtime_error("Cannot open the font '" + path + "': " + TTF_GetError());
    if (syntheticBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return *_fonts.emplace(key, std::move(font)).first->second;
}

// Finds or makes the picture of a text. The list runs from most to least recently used, and the
// index maps keys to places in it. A text that could not be rendered comes back as an entry
// without a texture, which the caller must check.
const SdlRenderBackend::CachedText* SdlRenderBackend::Text(std::string_view text, int pixelSize, bool bold,
                                                           int wrapWidth, EHAlign hAlign) {
    _lookupKey.text.assign(text);
    _lookupKey.size = pixelSize;
    _lookupKey.bold = bold;
    _lookupKey.wrapWidth = wrapWidth;
    _lookupKey.hAlign = hAlign;
    if (auto hit = _textIndex.find(_lookupKey); hit != _textIndex.end()) {
        // Splicing moves the entry to the front without copying it, and the iterators held by the
        // index stay valid.
        _textCache.splice(_textCache.begin(), _textCache, hit->second);
        hit->second->usedInFrame = _frameNumber;
        return &*hit->second;
    }

    TTF_Font& font = Font(pixelSize, bold);
    TTF_SetFontWrappedAlign(&font, hAlign == EHAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : hAlign == EHAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    // A fresh id for each rendering, never used before: a text that was dropped and made again
    // counts as changed in FindChanges.
    CachedText entry{_lookupKey, nullptr, 0, 0, ++_nextTextId, _frameNumber};
    // White, tinted at draw time. A wrap length of 0 breaks at '\n' only.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(TTF_RenderUTF8_Blended_Wrapped(
        &font, _lookupKey.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth)));
    // Made by _draw's renderer, since SDL textures work just with the renderer that created them.
    // This is why EnsureCanvas empties the cache.
    if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(_draw, surface.get()));
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        entry.width = surface->w;
        entry.height = surface->h;
    } else {
        // Remembered as a failure too, so a broken text is reported once and not re-rendered every frame.
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Cannot render the text \"%.60s\" at size %d: %s",
                     _lookupKey.text.c_str(), pixelSize, SDL_GetError());
    }

    _textCache.push_front(std::move(entry));
    _textIndex.emplace(_textCache.front().key, _textCache.begin());
    // A text drawn in this frame is drawn at its end, so it stays until then.
    while (_textCache.size() > TEXT_CACHE_CAPACITY && _textCache.back().usedInFrame != _frameNumber) {
        // The key is read from the entry itself, so the index must be cleaned before the entry is
        // removed.
        _textIndex.erase(_textCache.back().key);
        _textCache.pop_back();
    }
    return &_textCache.front();
}

// Places a text in its box and records it as a textured rectangle. The box sets alignment and
// wrapping but does not clip, so a text larger than the box runs over its edges.
void SdlRenderBackend::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    if (Clipped() || text.empty() || style.size <= 0 || style.color.a <= 0) return;
    const int size = std::clamp(static_cast<int>(std::lround(style.size)), MIN_TEXT_SIZE, MAX_TEXT_SIZE);
    // A box narrower than one pixel still wraps at 1, because 0 would turn wrapping off.
    const int wrapWidth = style.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    const CachedText* cached = Text(text, size, style.bold, wrapWidth, style.hAlign);
    if (cached == nullptr || !cached->texture) return;

    const auto w = static_cast<float>(cached->width), h = static_cast<float>(cached->height);
    // For a box at 10 that is 100 wide and a text 40 wide, x is 10, 70 or 40 for left, right and
    // centre. A centred text 120 wide starts at 0 and sticks out equally on both sides.
    float x = style.hAlign == EHAlign::Left    ? box.x
              : style.hAlign == EHAlign::Right ? box.x + box.width - w
                                               : box.x + (box.width - w) / 2;
    float y = style.vAlign == EVAlign::Top      ? box.y
              : style.vAlign == EVAlign::Bottom ? box.y + box.height - h
                                                : box.y + (box.height - h) / 2;
    // Whole pixels keep the glyphs sharp.
    const float left = std::round(x), top = std::round(y);
    Command cmd{Command::EKind::Text, ToSdl(style.color), {left, top, w, h, 0}};
    cmd.textId = cached->id;
    // Followed only while this frame is drawn, and until then the cache keeps the texture.
    // Afterwards the command may outlive it, which is harmless as later comparisons go by textId.
    cmd.texture = cached->texture.get();
    Record(cmd, left, top, left + w, top + h);
}

// Gives the width of the widest line and the height of all lines, breaking at '\n' alone, so the
// wrapping that DrawText can do is not included. Empty text measures one line high and 0 wide, and
// a trailing '\n' adds a line.
Vec2 SdlRenderBackend::MeasureText(std::string_view text, float size, bool bold) {
    const int pixelSize = std::clamp(static_cast<int>(std::lround(size)), MIN_TEXT_SIZE, MAX_TEXT_SIZE);
    TTF_Font& font = Font(pixelSize, bold);
    int widest = 0, lines = 0;
    std::string& line = _lookupKey.text;  // scratch; the next lookup overwrites it anyway
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        line.assign(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        int w = 0, h = 0;
        // An empty line or one that cannot be measured adds no width, but it still counts towards
        // the height.
        if (!line.empty() && TTF_SizeUTF8(&font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(&font))};
}

// Sets the clip that later draws are recorded with; SDL itself is not told until the frame is
// drawn.
void SdlRenderBackend::SetClip(std::optional<Rect> r) {
    if (!r) {
        _clipEmpty = false;
        _hasClip = false;
        return;
    }
    // SDL treats an empty clip rectangle as no clip at all, so an empty clip is kept here instead.
    const int left = static_cast<int>(std::floor(r->x)), top = static_cast<int>(std::floor(r->y));
    const int right = static_cast<int>(std::ceil(r->x + r->width)),
              bottom = static_cast<int>(std::ceil(r->y + r->height));
    // Judged by the size before rounding. A width of 0 at 10.4 would otherwise round out to one
    // visible pixel.
    _clipEmpty = r->width <= 0 || r->height <= 0;
    _hasClip = !_clipEmpty;
    _clip = {left, top, right - left, bottom - top};
}

// Writes the last finished frame as a PNG. It has to be called between frames, and returns false
// after logging the reason if anything fails.
bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
    if (_inFrame || !_hasFinishedFrame || (!_frame && !_canvas)) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "No finished frame to write to %s", path.c_str());
        return false;
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, _frameWidth, _frameHeight, 32, SDL_PIXELFORMAT_RGBA32));
    bool read = false;
    if (pixels && _canvas) {
        // Draws still queued must reach the canvas before its memory is read.
        SDL_RenderFlush(_draw);
        read = SDL_ConvertPixels(_frameWidth, _frameHeight, _canvas->format->format, _canvas->pixels,
                                 _canvas->pitch, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0;
    } else if (pixels) {
        // Reading takes pixels from the current target, so the frame texture is made the target
        // for the read and the screen is restored after it.
        SDL_SetRenderTarget(&_renderer, _frame.get());
        read = SDL_RenderReadPixels(&_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                    pixels->pitch) == 0;
        SDL_SetRenderTarget(&_renderer, nullptr);
    }
    std::string whyNot;
    auto save = PngWriter(whyNot);
    if (!save) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Cannot write the screenshot %s: %s", path.c_str(),
                     whyNot.c_str());
        return false;
    }
    // If the surface could not be made, read is still false, so the writer is never handed a null
    // surface.
    if (!read || save(pixels.get(), path.c_str()) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Cannot write the screenshot %s: %s", path.c_str(),
                     SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
