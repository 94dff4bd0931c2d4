#include "engine/sdl/SdlRenderBackend.h"

#include <SDL_image.h>

#include <algorithm>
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

int CircleSegments(float radius) {
    constexpr float PIXELS_PER_SEGMENT = 6;
    int n = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / PIXELS_PER_SEGMENT));
    return std::clamp(n, 16, 256);
}

// SDL2_image's PNG writer, from the library opened the first time a screenshot is written.
decltype(&IMG_SavePNG) PngWriter(std::string& whyNot) {
    static SdlLibrary library{"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.0.dylib",
                              "SDL2_image.dll"};
    static decltype(&IMG_SavePNG) save = nullptr;
    if (!save && !library.Bind(save, "IMG_SavePNG")) whyNot = "SDL2_image " + library.Error();
    return save;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

size_t SdlRenderBackend::TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.size));
    mix(static_cast<size_t>(k.bold));
    mix(static_cast<size_t>(k.wrapWidth));
    mix(static_cast<size_t>(k.hAlign));
    return h;
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer& renderer) : _renderer(renderer) {
    std::vector<std::string> tried;
    if (const char* chosen = std::getenv("QUILLFEN_FONT"); chosen != nullptr && *chosen != '\0') {
        if (!IsFile(chosen))
            throw std::runtime_error(std::string("QUILLFEN_FONT is set to '") + chosen +
                                     "', but there is no font file there");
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
    _pointsPerPixel = static_cast<float>(REFERENCE_POINTS) /
                      static_cast<float>(std::max(1, TTF_FontLineSkip(reference.get())));

    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
    if (_inFrame) SDL_SetRenderTarget(&_renderer, nullptr);
}

Vec2 SdlRenderBackend::ScreenSize() const {
    if (_inFrame) return {static_cast<float>(_frameWidth), static_cast<float>(_frameHeight)};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(&_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderBackend::EnsureFrameTexture(int width, int height) {
    if (_frame && width == _frameWidth && height == _frameHeight) return;
    _frame.reset(
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!_frame)
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "No frame texture (%s); screenshots are off", SDL_GetError());
    else
        SDL_SetTextureBlendMode(_frame.get(), SDL_BLENDMODE_NONE);
    _frameWidth = width;
    _frameHeight = height;
    _hasFinishedFrame = false;
}

void SdlRenderBackend::BeginFrame(Color clear) {
    if (_inFrame) SDL_SetRenderTarget(&_renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(&_renderer, &w, &h);
    EnsureFrameTexture(std::max(1, w), std::max(1, h));
    if (_frame) SDL_SetRenderTarget(&_renderer, _frame.get());
    _inFrame = true;

    // Every frame starts unclipped, so a clip left behind by a scroll view cannot hide the next frame.
    SetClip(std::nullopt);
    // Opaque: the screen ignores alpha, and the screenshot should show what the screen shows.
    SetDrawColor(clear.WithAlpha(1));
    SDL_RenderClear(&_renderer);
}

void SdlRenderBackend::EndFrame() {
    if (!_inFrame) return;
    SetClip(std::nullopt);
    if (_frame) {
        SDL_SetRenderTarget(&_renderer, nullptr);
        SDL_RenderCopy(&_renderer, _frame.get(), nullptr, nullptr);
        _hasFinishedFrame = true;
    }
    SDL_RenderPresent(&_renderer);
    _inFrame = false;
}

void SdlRenderBackend::SetDrawColor(Color c) {
    SDL_Color b = ToSdl(c);
    SDL_SetRenderDrawColor(&_renderer, b.r, b.g, b.b, b.a);
}

void SdlRenderBackend::FillRect(const Rect& r, Color c) {
    if (Clipped() || r.width <= 0 || r.height <= 0) return;
    SetDrawColor(c);
    SDL_FRect rect{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(&_renderer, &rect);
}

void SdlRenderBackend::DrawRect(const Rect& r, Color c, float thickness) {
    if (Clipped() || r.width <= 0 || r.height <= 0 || thickness <= 0) return;
    if (thickness * 2 >= r.width || thickness * 2 >= r.height) return FillRect(r, c);
    const float t = thickness;
    const SDL_FRect sides[4] = {
        {r.x, r.y, r.width, t},
        {r.x, r.y + r.height - t, r.width, t},
        {r.x, r.y + t, t, r.height - 2 * t},
        {r.x + r.width - t, r.y + t, t, r.height - 2 * t},
    };
    SetDrawColor(c);
    SDL_RenderFillRectsF(&_renderer, sides, 4);
}

void SdlRenderBackend::FillCircle(Vec2 center, float radius, Color c) {
    if (Clipped() || radius <= 0) return;
    const SDL_Color color = ToSdl(c);
    const int n = CircleSegments(radius);
    _vertices.push_back({ToSdl(center), color, {0, 0}});
    for (int i = 0; i < n; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        _vertices.push_back({ToSdl(center + Vec2{std::cos(angle), std::sin(angle)} * radius), color, {0, 0}});
        _indices.insert(_indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    FlushGeometry();
}

void SdlRenderBackend::DrawCircle(Vec2 center, float radius, Color c, float thickness) {
    if (Clipped() || radius <= 0 || thickness <= 0) return;
    const SDL_Color color = ToSdl(c);
    const float inner = std::max(0.0f, radius - thickness / 2);
    const float outer = radius + thickness / 2;
    const int n = CircleSegments(outer);
    for (int i = 0; i < n; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        Vec2 dir{std::cos(angle), std::sin(angle)};
        _vertices.push_back({ToSdl(center + dir * inner), color, {0, 0}});
        _vertices.push_back({ToSdl(center + dir * outer), color, {0, 0}});
        int a = 2 * i, b = 2 * ((i + 1) % n);
        _indices.insert(_indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    FlushGeometry();
}

void SdlRenderBackend::FillPolygon(std::span<const Vec2> points, Color c) {
    if (Clipped() || points.size() < 3) return;
    const SDL_Color color = ToSdl(c);
    for (Vec2 p : points) _vertices.push_back({ToSdl(p), color, {0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        _indices.insert(_indices.end(), {0, i, i + 1});
    FlushGeometry();
}

void SdlRenderBackend::AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color color) {
    int first = static_cast<int>(_vertices.size());
    for (Vec2 p : {a, b, c, d}) _vertices.push_back({ToSdl(p), color, {0, 0}});
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void SdlRenderBackend::DrawLine(Vec2 a, Vec2 b, Color c, float thickness) {
    if (Clipped() || thickness <= 0) return;
    if (thickness <= 1) {
        SetDrawColor(c);
        SDL_RenderDrawLineF(&_renderer, a.x, a.y, b.x, b.y);
        return;
    }
    Vec2 along = b - a;
    if (along.SqrLength() < 1e-12f) return;
    Vec2 side = Vec2{-along.y, along.x}.Normalized() * (thickness / 2);
    AddQuad(a + side, b + side, b - side, a - side, ToSdl(c));
    FlushGeometry();
}

void SdlRenderBackend::FlushGeometry() {
    if (!_indices.empty()) {
        SDL_RenderGeometry(&_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
    }
    _vertices.clear();
    _indices.clear();
}

TTF_Font& SdlRenderBackend::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return *it->second;

    const bool syntheticBold = bold && _boldPath.empty();
    const std::string& path = bold && !syntheticBold ? _boldPath : _regularPath;
    int points = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * _pointsPerPixel)));
    FontPtr font(TTF_OpenFont(path.c_str(), points));
    if (!font) throw std::runtime_error("Cannot open the font '" + path + "': " + TTF_GetError());
    if (syntheticBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return *_fonts.emplace(key, std::move(font)).first->second;
}

const SdlRenderBackend::CachedText* SdlRenderBackend::Text(std::string_view text, int pixelSize, bool bold,
                                                           int wrapWidth, EHAlign hAlign) {
    _lookupKey.text.assign(text);
    _lookupKey.size = pixelSize;
    _lookupKey.bold = bold;
    _lookupKey.wrapWidth = wrapWidth;
    _lookupKey.hAlign = hAlign;
    if (auto hit = _textIndex.find(_lookupKey); hit != _textIndex.end()) {
        _textCache.splice(_textCache.begin(), _textCache, hit->second);
        return &*hit->second;
    }

    TTF_Font& font = Font(pixelSize, bold);
    TTF_SetFontWrappedAlign(&font, hAlign == EHAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : hAlign == EHAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    CachedText entry{_lookupKey, nullptr, 0, 0};
    // White, tinted at draw time. A wrap length of 0 breaks at '\n' only.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(TTF_RenderUTF8_Blended_Wrapped(
        &font, _lookupKey.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth)));
    if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(&_renderer, surface.get()));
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
    if (_textCache.size() > TEXT_CACHE_CAPACITY) {
        _textIndex.erase(_textCache.back().key);
        _textCache.pop_back();
    }
    return &_textCache.front();
}

void SdlRenderBackend::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    if (Clipped() || text.empty() || style.size <= 0 || style.color.a <= 0) return;
    const int size = std::clamp(static_cast<int>(std::lround(style.size)), MIN_TEXT_SIZE, MAX_TEXT_SIZE);
    const int wrapWidth = style.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    const CachedText* cached = Text(text, size, style.bold, wrapWidth, style.hAlign);
    if (cached == nullptr || !cached->texture) return;

    const auto w = static_cast<float>(cached->width), h = static_cast<float>(cached->height);
    float x = style.hAlign == EHAlign::Left    ? box.x
              : style.hAlign == EHAlign::Right ? box.x + box.width - w
                                               : box.x + (box.width - w) / 2;
    float y = style.vAlign == EVAlign::Top      ? box.y
              : style.vAlign == EVAlign::Bottom ? box.y + box.height - h
                                                : box.y + (box.height - h) / 2;
    // Whole pixels keep the glyphs sharp.
    SDL_FRect dest{std::round(x), std::round(y), w, h};
    SDL_Color tint = ToSdl(style.color);
    SDL_SetTextureColorMod(cached->texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(cached->texture.get(), tint.a);
    SDL_RenderCopyF(&_renderer, cached->texture.get(), nullptr, &dest);
}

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
        if (!line.empty() && TTF_SizeUTF8(&font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(&font))};
}

void SdlRenderBackend::SetClip(std::optional<Rect> r) {
    if (!r) {
        _clipEmpty = false;
        SDL_RenderSetClipRect(&_renderer, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle as no clip at all, so an empty clip is kept here instead.
    const int left = static_cast<int>(std::floor(r->x)), top = static_cast<int>(std::floor(r->y));
    const int right = static_cast<int>(std::ceil(r->x + r->width)),
              bottom = static_cast<int>(std::ceil(r->y + r->height));
    _clipEmpty = r->width <= 0 || r->height <= 0;
    if (_clipEmpty) return;
    SDL_Rect clip{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(&_renderer, &clip);
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
    if (_inFrame || !_hasFinishedFrame || !_frame) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "No finished frame to write to %s", path.c_str());
        return false;
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, _frameWidth, _frameHeight, 32, SDL_PIXELFORMAT_RGBA32));
    bool read = false;
    if (pixels) {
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
    if (!read || save(pixels.get(), path.c_str()) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Cannot write the screenshot %s: %s", path.c_str(),
                     SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
