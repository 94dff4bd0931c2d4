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

    // Forgets every place taken; the boxes to come are at most `largest` in size, about `count` of them.
    void Reset(engine::Vec2 largest, size_t count);
    void Take(const Box& box);
    // `own` moved by `offset` (its place of the frame before) while that is free; otherwise the nearest
    // free place beside, above or just under it, or else the one least covered by the places taken,
    // each moved inside the view.
    Box Find(const Box& own, engine::Vec2 offset, const engine::Rect& view);

private:
    // The cells a box may touch, with a margin for the rounding of the overlap's sums.
    struct CellSpan {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool everywhere = false;  // too large or too far out for the grid: met by every box
    };
    struct Cell {
        int32_t x = 0, y = 0;
        uint32_t stamp = 0;  // the cell is empty unless it holds the current reset's stamp
        uint32_t first = 0;  // the newest of the cell's entries
    };
    // A box taken, in one of the cells it touches.
    struct Entry {
        Box box;
        uint32_t index;  // in the order taken
        uint32_t next;   // the cell's entry taken before
        int32_t x0, y0;  // the first cell of the box's span
    };
    struct Near {
        uint32_t index;
        float area;
    };
    static constexpr uint32_t NONE = UINT32_MAX;

    CellSpan SpanOf(const Box& box) const;
    Cell* CellAt(int32_t x, int32_t y);
    Cell& OpenCell(int32_t x, int32_t y);
    void Grow();
    // The covered area of `box`, added up over the places taken in the order taken; it stops as soon as
    // the sum reaches `enough`, since a place only counts when it is covered less than the best so far.
    float Covered(const Box& box, float enough);
    float CoveredByAll(const Box& box, float enough) const;

    std::vector<Box> _taken;
    engine::Vec2 _cell{1, 1};
    std::vector<Cell> _cells;  // open addressing, a power of two in size
    uint32_t _stamp = 0;
    size_t _cellsUsed = 0;
    std::vector<Entry> _entries;
    std::vector<uint32_t> _everywhere;  // the boxes met by every box, in the order taken
    std::vector<Near> _near;            // scratch of Covered
};

}  // namespace Quillfen
