#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

namespace {
uint64_t g_enableSequence = 0;

// One enabled renderer and its place in the draw order: layer rank, then order in layer, then when it
// was enabled (unique, so the order is total and any sort gives the same list).
struct DrawEntry {
    int rank;
    int order;
    uint64_t sequence;
    Renderer* renderer;
    bool visible;  // not fully transparent, as of the last sort

    bool operator<(const DrawEntry& o) const {
        if (rank != o.rank) return rank < o.rank;
        if (order != o.order) return order < o.order;
        return sequence < o.sequence;
    }
};

// Kept sorted from frame to frame: between two frames only some renderers change place (a unit that
// walks, a text that pops up).
// A renderer disabled leaves an empty entry behind, taken out by the next sort: an effect put back in
// its pool does not search the whole list.
std::vector<DrawEntry> g_drawList;
size_t g_emptyEntries = 0;
size_t g_sortedCount = 0;  // the entries in order at the last sort; those after were enabled since

}  // namespace

void Renderer::OnEnable() {
    // A fresh number at each enabling puts a re-enabled renderer on top of those with the same
    // layer and order.
    _enableSequence = ++g_enableSequence;
    RenderSystem::Register(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Unregister(*this);
}

void RenderSystem::CompactDrawList() {
    size_t sortedLeft = 0;
    for (size_t i = 0; i < g_sortedCount && i < g_drawList.size(); ++i)
        sortedLeft += g_drawList[i].renderer != nullptr ? 1 : 0;
    g_sortedCount = sortedLeft;
    std::erase_if(g_drawList, [](const DrawEntry& e) { return e.renderer == nullptr; });
    g_emptyEntries = 0;
    for (size_t i = 0; i < g_drawList.size(); ++i) g_drawList[i].renderer->_drawIndex = i;
}

void RenderSystem::Register(Renderer& r) {
    // Frames that are not drawn do not sort, and effects come and go all the same.
    if (g_emptyEntries > 64 && 2 * g_emptyEntries > g_drawList.size()) CompactDrawList();
    r._drawIndex = g_drawList.size();
    g_drawList.push_back({r.sortingLayerName.Rank(), r.sortingOrder, r.EnableSequence(), &r, r.color.a > 0});
}

void RenderSystem::Unregister(Renderer& r) {
    if (r._drawIndex < g_drawList.size() && g_drawList[r._drawIndex].renderer == &r) {
        g_drawList[r._drawIndex].renderer = nullptr;
        ++g_emptyEntries;
    }
}

void RenderSystem::SortDrawList() {
    if (g_emptyEntries > 0) CompactDrawList();
    // The entries whose place in the order changed since the last sort (and those enabled since,
    // at the end) are taken out, sorted and merged back with the others, which are still in order
    // among themselves: a frame where many units walk costs about one pass over the list.
    static std::vector<DrawEntry> moved, merged;
    moved.clear();
    size_t kept = 0;
    // Each entry is brought up to date where it stands and copied only when it leaves its place: copied
    // whole into a local and back, an entry's padding went through the stack in overlapping pieces the
    // processor cannot forward, a stall for every entry of the list.
    for (size_t i = 0; i < g_drawList.size(); ++i) {
        DrawEntry& e = g_drawList[i];
        const int rank = e.renderer->sortingLayerName.Rank(), order = e.renderer->sortingOrder;
        // Read here, where the renderer is at hand anyway, for the draw that follows the sort.
        e.visible = e.renderer->color.a > 0;
        const bool enabledSince = i >= g_sortedCount;
        if (enabledSince || rank != e.rank || order != e.order) {
            e.rank = rank;
            e.order = order;
            moved.push_back(e);
        } else {
            if (kept != i) g_drawList[kept] = e;
            ++kept;
        }
    }
    g_sortedCount = g_drawList.size();
    // With nothing moved every entry kept its place (compacting tells the renderers their new ones).
    if (moved.empty()) return;
    std::sort(moved.begin(), moved.end());
    merged.resize(g_drawList.size());
    std::merge(g_drawList.begin(), g_drawList.begin() + static_cast<ptrdiff_t>(kept), moved.begin(),
               moved.end(), merged.begin());
    g_drawList.swap(merged);
    for (size_t i = 0; i < g_drawList.size(); ++i) g_drawList[i].renderer->_drawIndex = i;
}

std::vector<RenderSystem::PassEntry>& RenderSystem::Passes() {
    static std::vector<PassEntry> passes;
    return passes;
}

int RenderSystem::AddPass(int priority, Pass pass, UndrawnStep undrawn) {
    static int nextId = 0;
    auto& passes = Passes();
    int id = ++nextId;
    auto at =
        std::find_if(passes.begin(), passes.end(), [&](const PassEntry& e) { return e.priority > priority; });
    passes.insert(at, PassEntry{id, priority, std::move(pass), std::move(undrawn)});
    return id;
}

void RenderSystem::RemovePass(int id) {
    std::erase_if(Passes(), [id](const PassEntry& e) { return e.id == id; });
}

namespace {

// Takes every draw call of a frame nobody sees and keeps nothing; text is measured by the real screen,
// so whatever is laid out from the measures comes out as on a drawn frame.
class DiscardingBackend final : public IRenderBackend {
public:
    explicit DiscardingBackend(IRenderBackend& screen) : _screen(screen) {}
    Vec2 ScreenSize() const override { return _screen.ScreenSize(); }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillRect(const Rect&, Color) override {}
    void DrawRect(const Rect&, Color, float) override {}
    void FillCircle(Vec2, float, Color) override {}
    void DrawCircle(Vec2, float, Color, float) override {}
    void FillPolygon(std::span<const Vec2>, Color) override {}
    void DrawLine(Vec2, Vec2, Color, float) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    Vec2 MeasureText(std::string_view text, float size, bool bold) override {
        return _screen.MeasureText(text, size, bold);
    }
    void SetClip(std::optional<Rect>) override {}
    bool SaveScreenshot(const std::string&) override { return false; }

private:
    IRenderBackend& _screen;
};

}  // namespace

void RenderSystem::SkipFrame(IRenderBackend& screen) {
    DiscardingBackend discard(screen);
    for (auto& p : Passes()) {
        if (p.undrawn)
            p.undrawn();
        else
            p.pass(discard);
    }
    screen.ForgetLastFrame();
}

void RenderSystem::Render(IRenderBackend& backend) {
    Camera* camera = Camera::Main();
    backend.BeginFrame(camera ? camera->backgroundColor : Color::Black());
    if (camera) {
        SortDrawList();
        for (const DrawEntry& e : g_drawList)
            if (e.visible) e.renderer->Draw(backend, *camera);
    }
    for (auto& p : Passes()) p.pass(backend);
    backend.EndFrame();
}

// ---------------------------------------------------------------- shapes

void ShapeRenderer::ScreenPoints(const Camera& camera, std::vector<Vec2>& out) const {
    const Affine2D m = transform().LocalToWorld();
    const Camera::ScreenMap toScreen = camera.WorldToScreen();
    if (shape == EShape::Rectangle) {
        const Vec2 h = size * 0.5f;
        const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        out.resize(4);
        for (size_t k = 0; k < 4; ++k) out[k] = toScreen(m.Apply(corners[k] + offset));
    } else {
        out.resize(points.size());
        for (size_t k = 0; k < points.size(); ++k) out[k] = toScreen(m.Apply(points[k] + offset));
    }
}

namespace {
std::vector<Vec2> g_points;

float ScreenRadius(const ShapeRenderer& s, const Camera& camera) {
    Vec3 scale = s.transform().LossyScale();
    // size.x is the diameter, and only the x scale counts, so the circle stays round under uneven
    // scaling. Size 2, scale -3 and 50 pixels per unit give 1 × 3 × 50 = 150.
    return s.size.x * 0.5f * std::fabs(scale.x) * camera.PixelsPerUnit();
}
}  // namespace

void ShapeRenderer::Draw(IRenderBackend& backend, const Camera& camera) const {
    if (shape == EShape::Circle) {
        Vec2 c = camera.WorldToScreenPoint(transform().LocalToWorld().Apply(offset));
        float r = ScreenRadius(*this, camera);
        if (filled)
            backend.FillCircle(c, r, color);
        else
            backend.DrawCircle(c, r, color, thickness);
        return;
    }
    ScreenPoints(camera, g_points);
    if (g_points.size() < 2) return;
    if (shape == EShape::Line) {
        for (size_t i = 0; i + 1 < g_points.size(); ++i)
            backend.DrawLine(g_points[i], g_points[i + 1], color, thickness);
        return;
    }
    if (filled) {
        backend.FillPolygon(g_points, color);
    } else {
        for (size_t i = 0; i < g_points.size(); ++i)
            backend.DrawLine(g_points[i], g_points[(i + 1) % g_points.size()], color, thickness);
    }
}

std::optional<Rect> ShapeRenderer::ScreenRect(const Camera& camera) const {
    if (shape == EShape::Circle) {
        Vec2 c = camera.WorldToScreenPoint(transform().LocalToWorld().Apply(offset));
        float r = ScreenRadius(*this, camera);
        return Rect::FromCenter(c, {2 * r, 2 * r});
    }
    ScreenPoints(camera, g_points);
    if (g_points.empty()) return std::nullopt;
    // Starts at the first point, as a default rectangle could stretch the result to the origin.
    Rect r{g_points[0].x, g_points[0].y, 0, 0};
    for (Vec2 p : g_points) r = r.Union({p.x, p.y, 0, 0});
    return r;
}

// ---------------------------------------------------------------- text

std::optional<Rect> TextRenderer::ScreenRect(const Camera& camera) const {
    return BoxOnScreen(camera, transform().LossyScale(), camera.PixelsPerUnit());
}

Rect TextRenderer::BoxOnScreen(const Camera& camera, Vec3 scale, float ppu) const {
    Vec2 c = camera.WorldToScreenPoint(transform().Position().XY());
    return Rect::FromCenter(c, {boxSize.x * std::fabs(scale.x) * ppu, boxSize.y * std::fabs(scale.y) * ppu});
}

void TextRenderer::Draw(IRenderBackend& backend, const Camera& camera) const {
    if (text.empty()) return;
    // Read once for the line height and the box both.
    const Vec3 scale = transform().LossyScale();
    const float ppu = camera.PixelsPerUnit();
    TextStyle style;
    style.size = fontSize * std::fabs(scale.y) * ppu;
    style.color = color;
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    style.wrap = wrap;
    style.bold = bold;
    if (style.size < 1) return;
    backend.DrawText(text, BoxOnScreen(camera, scale, ppu), style);
}

}  // namespace engine
