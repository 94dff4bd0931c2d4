#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace Quillfen {

// The places the damage texts of a frame have taken, and the search for a free one for the next text.
// A full battle shows hundreds of numbers at once, so the taken boxes are kept in a grid of cells about
// a box in size, and a place is checked only against the boxes in the cells it touches; the boxes are
// still visited in the order they were taken, so the covered areas add up to the very same sums as
// against the whole list, and every text lands where a search over all of them would put it.
class AttackTextPlaces {
public:
    struct Box {
        engine::Vec2 center;
        engine::Vec2 size;
    };
    // The steps a search may take from a text's own place: half widths sideways, lines up or down.
    static constexpr int MOST_HALF_WIDTHS = 6, MOST_LINES = 5;
    static constexpr int ACROSS_STEPS = 2 * MOST_HALF_WIDTHS + 1, UP_STEPS = 2 * MOST_LINES + 1;

    // Forgets every place taken; the boxes to come are at most `largest` in size, about `count` of them.
    void Reset(engine::Vec2 largest, size_t count);
    void Take(const Box& box);
    // `own` moved by `offset` (its place of the frame before) while that is free; otherwise the nearest
    // free place beside, above or just under it, or else the one least covered by the places taken,
    // each moved inside the view.
    Box Find(const Box& own, engine::Vec2 offset, const engine::Rect& view) const;

private:
    // The cells a box may touch, with a margin for the rounding of the overlap's sums.
    struct CellSpan {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool everywhere = false;  // too large or too far out for the grid: met by every box
    };
    // The words of a cell's marks that hold any.
    struct Marks {
        uint32_t low = UINT32_MAX, high = 0;
    };
    struct Cell {
        int32_t x = 0, y = 0;
        uint32_t stamp = 0;  // the cell is empty unless it holds the current reset's stamp
        uint32_t bits = 0;   // where its marks start: a bit for each box taken that touches it
        Marks marks;
    };

    CellSpan SpanOf(const Box& box) const;
    const Cell* CellAt(int32_t x, int32_t y) const;
    Cell& OpenCell(int32_t x, int32_t y);
    void Grow();
    void Widen();
    // The covered area of `box`, added up over the places taken in the order taken; it stops as soon as
    // the sum reaches `enough`, since a place only counts when it is covered less than the best so far.
    float Covered(const Box& box, float enough) const;
    float CoveredByAll(const Box& box, float enough) const;

    std::vector<Box> _taken;
    struct {
        double x = 1, y = 1;
    } _cellsPerUnit;           // cells of the grid a world unit holds
    std::vector<Cell> _cells;  // open addressing, a power of two in size
    uint32_t _stamp = 0;
    size_t _cellsUsed = 0;
    // Each cell's marks, `_words` long, one after the other.
    std::vector<uint64_t> _bits;
    size_t _words = 1, _wordsUsed = 0;
    // The boxes met by every box.
    std::vector<uint64_t> _everywhereBits;
    Marks _everywhere;
};

}  // namespace Quillfen
