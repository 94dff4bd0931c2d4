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

engine::Vec2 Larger(engine::Vec2 a, engine::Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

std::vector<AttackText*>& AttackTextLayout::Shown() {
    static std::vector<AttackText*> shown;
    return shown;
}

// Kept from frame to frame, so that a steady battle frame does not allocate.
AttackTextPlaces& AttackTextLayout::Places() {
    static AttackTextPlaces places;
    return places;
}

bool AttackTextLayout::Takes(const AttackText& text) {
    return text._text && text.gameObject().ActiveInHierarchy();
}

engine::Rect AttackTextLayout::View() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldBounds() : engine::Rect{-1e6f, -1e6f, 2e6f, 2e6f};
}

// A text comes in where its unit took the hit, maybe after this frame's arrangement: it finds its place
// among those shown at once, so it is never drawn over them, not even for its first frame.
void AttackTextLayout::Add(AttackText& text) {
    Remove(text);
    static std::vector<Box> shown;  // kept, so that a steady battle frame does not allocate
    shown.clear();
    engine::Vec2 largest;
    for (const AttackText* other : Shown())
        if (Takes(*other)) {
            shown.push_back(BoxOf(*other, other->transform().Position().XY()));
            largest = Larger(largest, shown.back().size);
        }
    Shown().push_back(&text);
    if (!text._text) return;
    AttackTextPlaces& places = Places();
    places.Reset(View(), Larger(largest, BoxOf(text, {}).size), shown.size());
    for (const Box& box : shown) places.Take(box);
    Place(text, places);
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

void AttackTextLayout::Arrange() {
    const int64_t frame = engine::Time::FrameCount();
    if (frame == _arrangedFrame) return;
    _arrangedFrame = frame;
    engine::Vec2 largest;
    size_t count = 0;
    for (const AttackText* text : Shown())
        if (Takes(*text)) largest = Larger(largest, BoxOf(*text, {}).size), ++count;
    if (count == 0) return;
    AttackTextPlaces& places = Places();
    places.Reset(View(), largest, count);
    for (AttackText* text : Shown())
        if (Takes(*text)) places.Take(Place(*text, places));
}

AttackTextLayout::Box AttackTextLayout::Place(AttackText& text, AttackTextPlaces& places) {
    engine::Transform& t = text.transform();
    // The motion poses the text each frame; a text that nothing poses keeps its own place.
    if (!text._placed || t.LocalPosition() != text._placedLocal) text._naturalLocal = t.LocalPosition();
    t.SetLocalPosition(text._naturalLocal);
    const engine::Vec2 natural = t.Position().XY();
    const Box best = places.Find(BoxOf(text, natural), text._offset);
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
