#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws on an SDL_Renderer it does not own. Each frame is drawn into a target texture and then
// copied to the screen, so the last finished frame can still be read back for a screenshot.
// Rectangle outlines lie inside the rectangle; circle outlines are centred on the radius.
// Text is rendered white once and tinted per draw, so fades and colour changes need no new texture.
class SdlRenderBackend : public IRenderBackend {
public:
    static constexpr size_t TEXT_CACHE_CAPACITY = 256;
    static constexpr int MIN_TEXT_SIZE = 4;
    static constexpr int MAX_TEXT_SIZE = 400;

    // Throws std::runtime_error when no font can be found or opened.
    explicit SdlRenderBackend(SDL_Renderer& renderer);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    Vec2 ScreenSize() const override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;

    void FillRect(const Rect& r, Color c) override;
    void DrawRect(const Rect& r, Color c, float thickness) override;
    void FillCircle(Vec2 center, float radius, Color c) override;
    void DrawCircle(Vec2 center, float radius, Color c, float thickness) override;
    void FillPolygon(std::span<const Vec2> points, Color c) override;
    void DrawLine(Vec2 a, Vec2 b, Color c, float thickness) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, float size, bool bold) override;
    void SetClip(std::optional<Rect> r) override;
    bool SaveScreenshot(const std::string& path) override;
    void ForgetLastFrame() override { _hasFinishedFrame = false; }

    const std::string& RegularFontPath() const { return _regularPath; }
    size_t CachedTextCount() const { return _textCache.size(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct FontDeleter {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
    using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

    struct TextKey {
        std::string text;
        int size = 0;
        bool bold = false;
        int wrapWidth = 0;  // 0: break at '\n' only
        EHAlign hAlign = EHAlign::Center;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        size_t operator()(const TextKey& k) const;
    };
    struct CachedText {
        TextKey key;
        TexturePtr texture;
        int width = 0, height = 0;
    };

    TTF_Font& Font(int pixelSize, bool bold);
    const CachedText* Text(std::string_view text, int pixelSize, bool bold, int wrapWidth, EHAlign hAlign);
    void EnsureFrameTexture(int width, int height);
    void SetDrawColor(Color c);
    bool Clipped() const { return _clipEmpty; }
    // Filled triangles from _vertices/_indices in one call.
    void FlushGeometry();
    void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color color);

    SDL_Renderer& _renderer;
    std::string _regularPath;
    std::string _boldPath;  // empty: the regular face with a synthetic bold style
    float _pointsPerPixel = 1;

    std::map<std::pair<int, bool>, FontPtr> _fonts;
    std::list<CachedText> _textCache;  // most recently used first
    std::unordered_map<TextKey, std::list<CachedText>::iterator, TextKeyHash> _textIndex;
    TextKey _lookupKey;  // reused so a cache hit copies into existing capacity

    TexturePtr _frame;
    int _frameWidth = 0, _frameHeight = 0;
    bool _inFrame = false;
    bool _hasFinishedFrame = false;
    bool _clipEmpty = false;

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
