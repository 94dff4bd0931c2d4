#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenRects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Canvas*> g_canvases;  // enabled canvases, nested ones included
std::vector<Canvas*> g_roots;     // scratch: root canvases in draw order
bool g_installed = false;

// What a parent hands down to its children. Walk copies it for each element, so changes made in
// one branch don't reach its siblings.
struct WalkState {
    Affine2D toWorld;
    Vec2 size{};  // the element's rectangle size (zero for a plain transform)
    Vec2 pivot{};
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

Rect ScreenRectFrom(const Affine2D& toWorld, Vec2 size, Vec2 pivot) {
    const float height = static_cast<float>(Screen::Height());
    const Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    const std::array<Vec2, 4> corners{
        lo, {lo.x, lo.y + size.y}, {lo.x + size.x, lo.y + size.y}, {lo.x + size.x, lo.y}};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec2 w = toWorld.Apply(corners[i]);
        Vec2 s{w.x, height - w.y};
        if (i == 0) {
            x0 = x1 = s.x;
            y0 = y1 = s.y;
        } else {
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
            y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Visits the tree under t in draw order, bringing each element's place in step with its anchors. A
// visitor that wants the elements (WANTS_GRAPHICS) gets OnGraphic(graphic, context) for each drawn
// element and OnClip(clip) whenever the clip in force changes.
template <class Visitor>
void Walk(Transform& t, const WalkState& parent, Visitor& visitor) {
    GameObject& go = t.gameObject();
    if (!go.ActiveInHierarchy() || go.IsPendingDestroy()) return;

    WalkState state = parent;
    auto* rect = AsRect(&t);
    if (rect) {
        rect->SyncWith(parent.size, parent.pivot);
        Vec2 span = rect->AnchorMax() - rect->AnchorMin();
        state.size = Vec2{parent.size.x * span.x, parent.size.y * span.y} + rect->SizeDelta();
        state.pivot = rect->Pivot();
    } else {
        state.size = {};
        state.pivot = {};
    }
    const auto& children = t.Children();
    if constexpr (!Visitor::WANTS_GRAPHICS) {
        for (size_t i = 0; i < children.size(); ++i) Walk(*children[i], state, visitor);
        return;
    }
    if constexpr (Visitor::KEPT_PLACES_SERVE) {
        state.toWorld = t.LocalToWorld();
    } else {
        Vec3 scale = t.LocalScale();
        state.toWorld =
            parent.toWorld * Affine2D::TRS(t.LocalPosition().XY(), t.LocalRotationZ(), {scale.x, scale.y});
    }

    const CanvasGroup* group = rect ? rect->AttachedGroup() : nullptr;
    if (group) {
        state.alpha = group->ignoreParentGroups ? group->alpha : parent.alpha * group->alpha;
        state.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts
                                                         : parent.blocksRaycasts && group->blocksRaycasts;
    }

    Graphic* graphic = rect ? rect->AttachedGraphic() : nullptr;
    const bool masks = rect && rect->AttachedMask();
    Rect screenRect{};
    if (graphic || masks) screenRect = ScreenRectFrom(state.toWorld, state.size, state.pivot);
    if (masks) {
        state.clip = parent.clip ? parent.clip->Intersection(screenRect) : screenRect;
        visitor.OnClip(state.clip);
    }
    if (graphic) {
        UIDrawContext context;
        context.screenRect = screenRect;
        if constexpr (Visitor::WANTS_TURNED_SHAPE) {
            // The canvas has y up and the screen y down: a turn of t counter-clockwise in the canvas is
            // an angle of -t in screen coordinates.
            const Vec2 xAxis = state.toWorld.ApplyVector({1, 0});
            context.rotation = std::atan2(-xAxis.y, xAxis.x);
            context.turnedSize = {state.toWorld.ApplyVector({state.size.x, 0}).Length(),
                                  state.toWorld.ApplyVector({0, state.size.y}).Length()};
            context.pixelsPerUnit = state.toWorld.ApplyVector({0, 1}).Length();
        }
        context.alpha = state.alpha;
        context.clip = state.clip;
        visitor.OnGraphic(*graphic, context, state.blocksRaycasts);
    }
    for (size_t i = 0; i < children.size(); ++i) Walk(*children[i], state, visitor);
    if (masks) visitor.OnClip(parent.clip);
}

template <class Visitor>
void WalkCanvases(Visitor& visitor) {
    UISystem::UpdateCanvases();
    for (Canvas* canvas : g_roots) {
        RectTransform* rect = canvas->GetRectTransform();
        if (!rect) continue;
        WalkState start;
        if (Transform* parent = rect->Parent()) {
            start.toWorld = parent->LocalToWorld();
            if (auto* parentRect = AsRect(parent)) {
                start.size = parentRect->Size();
                start.pivot = parentRect->Pivot();
            }
        }
        Walk(*rect, start, visitor);
    }
}

// WANTS_TURNED_SHAPE: the visitor reads the element's turn, turned size and scale, not only its box.
// KEPT_PLACES_SERVE: the transforms' kept world matrices may stand in for the walk's own products. They
// are the same products, but for the sign a zero may take at the top of the tree, which a hit test cannot
// tell apart; drawing keeps its own, so its pixels stay exactly as they were.
struct DrawVisitor {
    static constexpr bool WANTS_GRAPHICS = true;
    static constexpr bool WANTS_TURNED_SHAPE = true;
    static constexpr bool KEPT_PLACES_SERVE = false;
    IRenderBackend& backend;

    void OnClip(const std::optional<Rect>& clip) { backend.SetClip(clip); }
    void OnGraphic(Graphic& graphic, UIDrawContext& context, bool /*blocks*/) {
        // Only this graphic is skipped; the walk still goes on to its children, where a group that
        // ignores its parents may be visible again.
        if (context.alpha <= 0) return;
        if (context.clip && (context.clip->width <= 0 || context.clip->height <= 0)) return;
        context.backend = &backend;
        graphic.Draw(context);
    }
};

struct RaycastVisitor {
    static constexpr bool WANTS_GRAPHICS = true;
    static constexpr bool WANTS_TURNED_SHAPE = false;  // a press hits an element's box
    static constexpr bool KEPT_PLACES_SERVE = true;
    Vec2 point;
    std::vector<GameObject*>& hits;

    void OnClip(const std::optional<Rect>&) {}
    void OnGraphic(Graphic& graphic, const UIDrawContext& context, bool blocks) {
        if (!graphic.raycastTarget || !blocks) return;
        if (context.clip && !context.clip->Contains(point)) return;
        if (context.screenRect.Contains(point)) hits.push_back(&graphic.gameObject());
    }
};

// Only the walk itself: it keeps the elements in step, and is never shown an element.
struct LayoutVisitor {
    static constexpr bool WANTS_GRAPHICS = false;
    static constexpr bool WANTS_TURNED_SHAPE = false;
    static constexpr bool KEPT_PLACES_SERVE = true;
    void OnClip(const std::optional<Rect>&) {}
    void OnGraphic(Graphic&, const UIDrawContext&, bool) {}
};

void Install() {
    if (g_installed) return;
    g_installed = true;
    RenderSystem::AddPass(
        UISystem::RENDER_PASS_PRIORITY, [](IRenderBackend& backend) { UISystem::Draw(backend); },
        [] { UISystem::LayOut(); });
    ScreenRects::AddProvider([](const GameObject& go) { return UISystem::ScreenRectOf(go); });
}

}  // namespace

void UISystem::Register(Canvas& canvas) {
    Install();
    if (std::find(g_canvases.begin(), g_canvases.end(), &canvas) == g_canvases.end())
        g_canvases.push_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase(g_canvases, &canvas);
}

void UISystem::UpdateCanvases() {
    g_roots.clear();
    // Nested canvases are left out because the walk reaches them through their root's tree.
    for (Canvas* canvas : g_canvases)
        if (canvas->IsRootCanvas()) g_roots.push_back(canvas);
    // Enable sequences are unique, so this is a total order and needs no (allocating) stable sort.
    std::sort(g_roots.begin(), g_roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->EnableSequence() < b->EnableSequence();
    });
    for (Canvas* canvas : g_roots) canvas->LayOut();
}

const std::vector<Canvas*>& UISystem::RootCanvases() {
    UpdateCanvases();
    return g_roots;
}

void UISystem::Draw(IRenderBackend& backend) {
    DrawVisitor visitor{backend};
    WalkCanvases(visitor);
}

void UISystem::LayOut() {
    LayoutVisitor visitor;
    WalkCanvases(visitor);
}

void UISystem::RaycastAll(Vec2 screenPoint, std::vector<GameObject*>& hits) {
    hits.clear();
    RaycastVisitor visitor{screenPoint, hits};
    WalkCanvases(visitor);
    std::reverse(hits.begin(), hits.end());
}

GameObject* UISystem::Raycast(Vec2 screenPoint) {
    // Static so that repeated calls reuse the buffer's capacity; RaycastAll empties it first.
    static std::vector<GameObject*> hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

Vec2 UISystem::ScreenToWorldPoint(Vec2 screen) {
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
}

Vec2 UISystem::WorldToScreenPoint(Vec2 world) {
    return {world.x, static_cast<float>(Screen::Height()) - world.y};
}

std::optional<Rect> UISystem::ScreenRectOf(const GameObject& go) {
    if (!go.ActiveInHierarchy()) return std::nullopt;
    auto* rect = AsRect(&go.transform());
    if (!rect) return std::nullopt;
    const Canvas* canvas = go.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->RootCanvas().IsActiveAndEnabled()) return std::nullopt;
    return rect->ScreenRect();
}

}  // namespace engine
