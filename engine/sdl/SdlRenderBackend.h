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
#include "engine/sdl/TriangleSpans.h"

namespace engine {

// Draws on an SDL_Renderer it does not own. Each frame is drawn into a target texture and then
// copied to the screen, so the last finished frame can still be read back for a screenshot.
// Rectangle outlines lie inside the rectangle; circle outlines are centred on the radius.
// Text is rendered white once and tinted per draw, so fades and colour changes need no new texture.
//
// A frame's draws are kept as a list and drawn at its end. On SDL's software renderer (no graphics
// card) every pixel costs the processor, and most of a frame is the same as the one before, so only
// the parts of the screen where the two lists differ are drawn again: there each draw that touches
// them is replayed, clipped to them, over the clear colour, which gives the same pixels as drawing
// the whole frame. A graphics card draws every frame whole.
class SdlRenderBackend : public IRenderBackend {
public:
    static constexpr size_t TEXT_CACHE_CAPACITY = 256;
    static constexpr int MIN_TEXT_SIZE = 4;
    static constexpr int MAX_TEXT_SIZE = 400;
    static constexpr int MAX_LINE_PIXELS = 1 << 16;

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
    // Whether only what changed is drawn again (SDL's software renderer), and the pixels drawn for the
    // last frame: the whole screen for a frame drawn whole.
    bool DrawsChangesOnly() const { return _changesOnly; }
    long PixelsDrawnLastFrame() const { return _pixelsDrawn; }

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
        uint64_t id = 0;           // names the picture, where an address could be reused by a later text
        uint64_t usedInFrame = 0;  // a text drawn in the frame being made stays until its end
    };

    // One draw of a frame, as it is replayed.
    struct Command {
        enum class EKind : uint8_t {
            FillRect,
            DrawRect,
            FillCircle,
            DrawCircle,
            FillPolygon,
            DrawLine,
            Text
        };
        EKind kind = EKind::FillRect;
        SDL_Color color{};
        // FillRect, DrawRect: x, y, w, h, thickness; circles: x, y, radius, thickness; a line: its two
        // ends and its thickness; text: the destination x, y, w, h.
        float v[5] = {};
        uint32_t first = 0, count = 0;  // a polygon's points in the frame's point list
        uint64_t textId = 0;
        SDL_Texture* texture = nullptr;  // the text's picture, named by textId
        bool hasClip = false;
        SDL_Rect clip{};
        SDL_Rect bounds{};  // every pixel it may change, within its clip and the screen
        uint64_t hash = 0;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<Vec2> points;
        Color clear;
        int width = 0, height = 0;
        bool drawn = false;  // it is what the frame texture holds
    };

    TTF_Font& Font(int pixelSize, bool bold);
    const CachedText* Text(std::string_view text, int pixelSize, bool bold, int wrapWidth, EHAlign hAlign);
    void EnsureFrameTexture(int width, int height);
    // The canvas of the software screen at this size; false when it cannot be made.
    bool EnsureCanvas(int width, int height);
    void SendCanvasToScreen(bool changesOnly);
    void DrawLineByPixels(Vec2 a, Vec2 b);
    void SetDrawColor(SDL_Color c);
    bool Clipped() const { return _clipEmpty; }
    // Keeps a draw for the end of the frame; false bounds: it changes no pixel and is dropped.
    void Record(Command& c, float left, float top, float right, float bottom);
    void Execute(const Command& c, const Frame& frame);
    void SetBlendMode(SDL_BlendMode mode);
    // Sets SDL's clip (none: the whole frame) and keeps it, for the triangles filled by rows.
    void ApplyClip(const SDL_Rect* clip);
    // Where the frame being made differs from the one the frame texture holds, as rectangles of pixels.
    void FindChanges(std::vector<SDL_Rect>& out);
    void DrawRegions(const std::vector<SDL_Rect>& regions);
    // A line of one pixel, which SDL draws by its two ends as cut by the clip.
    static bool IsThinLine(const Command& c) { return c.kind == Command::EKind::DrawLine && c.v[4] <= 1; }
    void DrawWholeFrame();
    // Filled triangles from _vertices/_indices in one call.
    void FlushGeometry();
    void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color color);

    SDL_Renderer& _renderer;
    std::string _regularPath;
    std::string _boldPath;  // empty: the regular face with a synthetic bold style
    float _pointsPerPixel = 1;

    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    // On the software screen the frame is drawn into pixels of our own (the canvas), through a
    // software renderer of its own, and the changed parts are sent to the screen through _upload.
    // Declared before the texts, whose pictures belong to the canvas's renderer.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> _canvas;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _canvasRenderer;
    TexturePtr _upload;
    SDL_Renderer* _draw = nullptr;  // what the frame is drawn with: the canvas's renderer or the screen's
    bool _linesByPixels = false;    // thin lines drawn as the screen's renderer draws them
    std::vector<SDL_Point> _linePixels;

    std::map<std::pair<int, bool>, FontPtr> _fonts;
    std::list<CachedText> _textCache;  // most recently used first
    std::unordered_map<TextKey, std::list<CachedText>::iterator, TextKeyHash> _textIndex;
    TextKey _lookupKey;  // reused so a cache hit copies into existing capacity

    TexturePtr _frame;
    int _frameWidth = 0, _frameHeight = 0;
    bool _inFrame = false;
    bool _hasFinishedFrame = false;
    bool _clipEmpty = false;
    bool _hasClip = false;
    SDL_Rect _clip{};
    bool _changesOnly = false;
    SDL_BlendMode _blendMode = SDL_BLENDMODE_BLEND;
    uint64_t _frameNumber = 0;
    uint64_t _nextTextId = 0;
    long _pixelsDrawn = 0;
    Frame _making, _shown;  // the frame being made, and the one the frame texture holds
    std::vector<std::pair<uint64_t, uint32_t>> _shownByHash;
    std::vector<char> _matched;
    std::vector<char> _changedTiles;
    std::vector<SDL_Rect> _regions;
    SDL_Surface* _screen = nullptr;  // the window's pixels the last frame was copied to
    SDL_Rect _activeClip{};
    bool _clipApplied = false;  // SDL's clip is the one below
    bool _appliedHasClip = false;
    SDL_Rect _appliedClip{};
    TriangleSpans _spans;
    std::vector<SDL_Rect> _spanRows;

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
