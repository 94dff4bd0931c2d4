#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace Quillfen {

// The places the damage texts of a frame have taken, and the search for a free one for the next text.
// A full battle shows hundreds of numbers at once, so the taken boxes are kept in a grid of narrow strips
// across and up the view, and a place is checked only against the boxes in the strips it touches; the
// boxes are still visited in the order they were taken, so the covered areas add up to the very same sums
// as against the whole list, and every text lands where a search over all of them would put it. A few
// boxes are quicker to look at one by one than through the grid: up to `MOST_PLAIN` of them, the grid is
// laid only once more are taken.
class AttackTextPlaces {
public:
    struct Box {
        engine::Vec2 center;
        engine::Vec2 size;
    };
    // The steps a search may take from a text's own place: half widths sideways, lines up or down.
    static constexpr int MOST_HALF_WIDTHS = 6, MOST_LINES = 5;
    static constexpr int ACROSS_STEPS = 2 * MOST_HALF_WIDTHS + 1, UP_STEPS = 2 * MOST_LINES + 1;
    static constexpr size_t MOST_PLAIN = 32;

    // Forgets every place taken; the boxes to come are at most `largest` in size, about `count` of them,
    // and are placed inside `view`.
    void Reset(const engine::Rect& view, engine::Vec2 largest, size_t count);
    // A box wholly outside the view is not taken: it is in the way of no place inside it.
    void Take(const Box& box);
    // `own` moved by `offset` (its place of the frame before) while that is free; otherwise the nearest
    // free place beside, above or just under it, or else the one least covered by the places taken,
    // each moved inside the view. `own` wholly outside the view stays where it is.
    Box Find(const Box& own, engine::Vec2 offset);

private:
    // One axis of the grid: strips of equal width over the view.
    struct Axis {
        double origin = 0, perStrip = 1;
        uint32_t count = 1;

        void Lay(float low, float length, float largest);
        // The first and last strip a box from `center - size / 2` to `center + size / 2` touches.
        std::pair<uint32_t, uint32_t> Strips(float center, float size) const;
    };
    // The words of a strip's marks that hold any.
    struct Marks {
        uint32_t low = UINT32_MAX, high = 0;
    };

    bool OutOfView(const Box& box) const;
    // The grid over the view, for about `count` boxes, with the boxes taken so far marked in it.
    void Lay(size_t count);
    void Mark(uint32_t index);
    void Widen();
    // The covered area of `box`, added up over the places taken in the order taken; it stops as soon as
    // the sum reaches `enough`, since a place only counts when it is covered less than the best so far.
    float Covered(const Box& box, float enough);
    // A place's covered area as far as it was added up since the reset: over the boxes taken before
    // `next`.
    struct Sum {
        Box box;
        float covered = 0;
        uint32_t next = 0;
        uint32_t stamp = 0;  // the sum is not there unless it holds the current reset's stamp
    };
    Sum& SumOf(const Box& box);
    void GrowSums();

    engine::Rect _view;
    engine::Vec2 _largest;
    bool _laid = false;  // whether the boxes taken are marked in the grid, or only listed
    std::vector<Box> _taken;
    Axis _across, _up;
    // A bit for each box taken in each strip it touches: `_words` for each strip across, then for each
    // strip up.
    std::vector<uint64_t> _bits;
    std::vector<Marks> _marks;
    size_t _words = 1;
    std::vector<Sum> _sums;  // open addressing, a power of two in size
    size_t _sumsUsed = 0;
    uint32_t _stamp = 0;
};

}  // namespace Quillfen
