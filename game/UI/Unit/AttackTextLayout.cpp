#include "game/UI/Unit/AttackTextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "game/UI/Unit/AttackText.h"

namespace Quillfen {

namespace {

// Where a text may go instead of its own place, nearest first: in steps of half its width sideways and
// of a line up or down, at most three widths and five lines (a full battle's first volley of skills fills
// the board's rows). Down costs a little more: a text below covers its unit.
struct Step {
    float across;  // widths
    float up;      // lines
};
const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = [] {
        std::vector<Step> all;
        for (int up = -5; up <= 5; ++up)
            for (int across = -6; across <= 6; ++across)
                all.push_back({across * 0.5f, static_cast<float>(up)});
        auto cost = [](const Step& s) {
            return std::fabs(s.across) + std::fabs(s.up) + (s.up < 0 ? 0.3f : 0.0f);
        };
        std::stable_sort(all.begin(), all.end(),
                         [&](const Step& a, const Step& b) { return cost(a) < cost(b); });
        return all;
    }();
    return steps;
}

// A text's width as a share of its line height, from the advances of the game's bold face rounded up: a
// damage text is a minus, a space and digits; anything else is given the room of a wide letter.
float Width(const std::string& text) {
    float width = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // inside a UTF-8 character
        width += c >= '0' && c <= '9' ? 0.6f : c == '-' ? 0.36f : c == ' ' ? 0.3f : 0.75f;
    }
    return width;
}

}  // namespace

std::vector<AttackText*>& AttackTextLayout::Shown() {
    static std::vector<AttackText*> shown;
    return shown;
}

// A text comes in where its unit took the hit, maybe after this frame's arrangement: it finds its place
// among those shown at once, so it is never drawn over them, not even for its first frame.
void AttackTextLayout::Add(AttackText& text) {
    Remove(text);
    static std::vector<Box> shown;  // kept, so that a steady battle frame does not allocate
    shown.clear();
    for (const AttackText* other : Shown())
        if (other->_text && other->gameObject().ActiveInHierarchy())
            shown.push_back(BoxOf(*other, other->transform().Position().XY()));
    Shown().push_back(&text);
    if (text._text) Place(text, shown);
}

void AttackTextLayout::Remove(AttackText& text) {
    std::erase(Shown(), &text);
}

AttackTextLayout::Box AttackTextLayout::BoxOf(const AttackText& text, engine::Vec2 center) {
    const engine::TextRenderer& label = *text._text;
    const engine::Vec3 scale = label.transform().LossyScale();
    const float line = label.fontSize * std::fabs(scale.y);
    const float width = label.fontSize * std::fabs(scale.x) * Width(label.text);
    return {center, {width + GAP, line + GAP}};
}

float AttackTextLayout::OverlapArea(const Box& a, const Box& b) {
    const float x = (a.size.x + b.size.x) / 2 - std::fabs(a.center.x - b.center.x);
    const float y = (a.size.y + b.size.y) / 2 - std::fabs(a.center.y - b.center.y);
    return x > 0 && y > 0 ? x * y : 0;
}

// How far the box must move to lie inside the view; one wider or taller than the view is centred on it.
engine::Vec2 AttackTextLayout::InsideView(const Box& box, const engine::Rect& view) {
    auto along = [](float center, float half, float low, float high) {
        if (high - low < 2 * half) return (low + high) / 2 - center;
        if (center - half < low) return low - (center - half);
        if (center + half > high) return high - (center + half);
        return 0.0f;
    };
    return {along(box.center.x, box.size.x / 2, view.x, view.x + view.width),
            along(box.center.y, box.size.y / 2, view.y, view.y + view.height)};
}

void AttackTextLayout::Arrange() {
    const int64_t frame = engine::Time::FrameCount();
    if (frame == _arrangedFrame) return;
    _arrangedFrame = frame;
    // Kept from frame to frame, so that a steady battle frame does not allocate.
    static std::vector<Box> placed;
    placed.clear();
    placed.reserve(Shown().size());
    for (AttackText* text : Shown())
        if (text->_text && text->gameObject().ActiveInHierarchy()) placed.push_back(Place(*text, placed));
}

AttackTextLayout::Box AttackTextLayout::Place(AttackText& text, const std::vector<Box>& placed) {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Rect view = camera ? camera->WorldBounds() : engine::Rect{-1e6f, -1e6f, 2e6f, 2e6f};
    engine::Transform& t = text.transform();
    // The motion poses the text each frame; a text that nothing poses keeps its own place.
    if (!text._placed || t.LocalPosition() != text._placedLocal) text._naturalLocal = t.LocalPosition();
    t.SetLocalPosition(text._naturalLocal);
    const engine::Vec2 natural = t.Position().XY();
    const Box own = BoxOf(text, natural);

    auto tryAt = [&](engine::Vec2 offset) {
        Box box = own;
        box.center = natural + offset;
        box.center += InsideView(box, view);
        float covered = 0;
        for (const Box& other : placed) covered += OverlapArea(box, other);
        return std::pair{covered, box};
    };
    // The place found before comes first, so a text stays put while it is free.
    auto [covered, best] = tryAt(text._offset);
    for (size_t i = 0; covered > 0 && i < Steps().size(); ++i) {
        auto [c, box] = tryAt({Steps()[i].across * own.size.x, Steps()[i].up * own.size.y});
        if (c < covered) covered = c, best = box;
    }
    text._offset = best.center - natural;

    const engine::Vec3 parentScale = t.Parent() ? t.Parent()->LossyScale() : engine::Vec3{1, 1, 1};
    auto local = [](float world, float scale) { return std::fabs(scale) > 1e-6f ? world / scale : world; };
    text._placedLocal = text._naturalLocal + engine::Vec3{local(text._offset.x, parentScale.x),
                                                          local(text._offset.y, parentScale.y), 0};
    t.SetLocalPosition(text._placedLocal);
    text._placed = true;
    return best;
}

}  // namespace Quillfen
