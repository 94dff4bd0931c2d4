#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "game/UI/Unit/AttackTextPlaces.h"

namespace Quillfen {

class AttackText;

// Keeps the damage texts shown at once apart, so that a volley of hits reads as numbers and not as a
// blob. Each text stands where its own motion puts it (over its unit, rising) while that place is free;
// otherwise it takes the nearest free place beside, above or just under it, clear of the texts shown
// before it and inside the camera's view, and keeps that place while it rises, so it never wanders. The
// text of a unit out of sight stays where its motion puts it, off the screen, in nobody's way.
class AttackTextLayout {
public:
    // Room left between two texts, in world units.
    static constexpr float GAP = 0.05f;

    // Takes a text in, placed at once among the texts shown.
    static void Add(AttackText& text);
    static void Remove(AttackText& text);
    // Places every text shown this frame, after their motion; the first call of a frame does the work.
    static void Arrange();

private:
    using Box = AttackTextPlaces::Box;
    static Box BoxOf(const AttackText& text, engine::Vec2 center);
    // Moves the text to its own place or the nearest one clear of the places taken; returns where it
    // stands.
    static Box Place(AttackText& text, AttackTextPlaces& places);
    static engine::Rect View();
    // Whether the text is shown, and so takes a place.
    static bool Takes(const AttackText& text);

    static std::vector<AttackText*>& Shown();  // oldest first
    static AttackTextPlaces& Places();
    static inline int64_t _arrangedFrame = -1;
};

}  // namespace Quillfen
