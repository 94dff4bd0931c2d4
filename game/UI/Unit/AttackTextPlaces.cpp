#include "game/UI/Unit/AttackTextPlaces.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Quillfen {

namespace {

// Where a text may go instead of its own place, nearest first: in steps of half its width sideways and
// of a line up or down, at most three widths and five lines (a full battle's first volley of skills fills
// the board's rows). Down costs a little more: a text below covers its unit.
constexpr int MOST_HALF_WIDTHS = AttackTextPlaces::MOST_HALF_WIDTHS,
              MOST_LINES = AttackTextPlaces::MOST_LINES;
struct Step {
    float across;        // widths
    float up;            // lines
    int8_t column, row;  // of the steps across, from the leftmost, and of the lines, from the lowest
};
const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = [] {
        std::vector<Step> all;
        for (int up = -MOST_LINES; up <= MOST_LINES; ++up)
            for (int across = -MOST_HALF_WIDTHS; across <= MOST_HALF_WIDTHS; ++across)
                all.push_back({across * 0.5f, static_cast<float>(up),
                               static_cast<int8_t>(across + MOST_HALF_WIDTHS),
                               static_cast<int8_t>(up + MOST_LINES)});
        auto cost = [](const Step& s) {
            return std::fabs(s.across) + std::fabs(s.up) + (s.up < 0 ? 0.3f : 0.0f);
        };
        std::stable_sort(all.begin(), all.end(),
                         [&](const Step& a, const Step& b) { return cost(a) < cost(b); });
        return all;
    }();
    return steps;
}

// The area two boxes have in common.
float OverlapArea(const AttackTextPlaces::Box& a, const AttackTextPlaces::Box& b) {
    const float x = (a.size.x + b.size.x) / 2 - std::fabs(a.center.x - b.center.x);
    const float y = (a.size.y + b.size.y) / 2 - std::fabs(a.center.y - b.center.y);
    return x > 0 && y > 0 ? x * y : 0;
}

// Where a box's centre ends on one axis once moved inside the view's [low, high]; one wider or taller than
// the view is centred on it.
float InsideAlong(float center, float size, float low, float high) {
    const float half = size / 2;
    float shift = 0.0f;
    if (high - low < 2 * half)
        shift = (low + high) / 2 - center;
    else if (center - half < low)
        shift = low - (center - half);
    else if (center + half > high)
        shift = high - (center + half);
    return center + shift;
}

// The first of `values` equal to each, so that two places with the same first are the same place.
template <size_t N>
void FirstEqual(const float (&values)[N], int8_t (&first)[N]) {
    for (size_t i = 0; i < N; ++i) {
        first[i] = static_cast<int8_t>(i);
        for (size_t j = 0; j < i; ++j)
            if (values[j] == values[i]) {
                first[i] = static_cast<int8_t>(j);
                break;
            }
    }
}

template <size_t N>
int FindEqual(const float (&values)[N], float value) {
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value) return static_cast<int>(i);
    return -1;
}

// A box this many cells across or more is kept apart and checked against every place.
constexpr int64_t MAX_CELLS_ACROSS = 8;
// Cells further out than this from the origin are not worth a key of their own.
constexpr double FARTHEST_CELL = 1 << 30;

uint32_t HashOf(int32_t x, int32_t y) {
    return (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
}

}  // namespace

void AttackTextPlaces::Reset(engine::Vec2 largest, size_t count) {
    auto perUnit = [](float side) { return std::isfinite(side) && side > 0 ? 1.0 / side : 1.0; };
    _cellsPerUnit = {perUnit(largest.x), perUnit(largest.y)};
    _taken.clear();
    _words = std::max<size_t>(1, (count + 63) / 64);
    _wordsUsed = 0;
    _cellsUsed = 0;
    _everywhere = {};
    _everywhereBits.assign(_words, 0);
    // A box touches up to four cells; half the table stays empty, so that a probe ends soon.
    size_t size = 64;
    while (size < 8 * count) size *= 2;
    if (_cells.size() < size) {
        _cells.assign(size, Cell{});
        _stamp = 0;
    }
    if (++_stamp == 0) {
        std::fill(_cells.begin(), _cells.end(), Cell{});
        _stamp = 1;
    }
}

AttackTextPlaces::CellSpan AttackTextPlaces::SpanOf(const Box& box) const {
    // Two boxes overlap when their centres are nearer than half their sizes added up; the sums are
    // rounded, so each box reaches a little further here than it does.
    // Any map of places to cells that keeps their order will do, the same for every box.
    auto along = [](float center, float size, double perCell, int32_t& first, int32_t& last) {
        const double half = std::fabs(static_cast<double>(size)) / 2 * 1.0001 + 1e-6;
        const double low = (static_cast<double>(center) - half) * perCell;
        const double high = (static_cast<double>(center) + half) * perCell;
        if (!(low >= -FARTHEST_CELL && high <= FARTHEST_CELL)) return false;  // NaN too
        const auto a = static_cast<int64_t>(std::floor(low)), b = static_cast<int64_t>(std::floor(high));
        if (b - a >= MAX_CELLS_ACROSS) return false;
        first = static_cast<int32_t>(a);
        last = static_cast<int32_t>(b);
        return true;
    };
    CellSpan span;
    span.everywhere = !along(box.center.x, box.size.x, _cellsPerUnit.x, span.x0, span.x1) ||
                      !along(box.center.y, box.size.y, _cellsPerUnit.y, span.y0, span.y1);
    return span;
}

const AttackTextPlaces::Cell* AttackTextPlaces::CellAt(int32_t x, int32_t y) const {
    const size_t mask = _cells.size() - 1;
    for (size_t i = HashOf(x, y) & mask;; i = (i + 1) & mask) {
        const Cell& cell = _cells[i];
        if (cell.stamp != _stamp) return nullptr;
        if (cell.x == x && cell.y == y) return &cell;
    }
}

AttackTextPlaces::Cell& AttackTextPlaces::OpenCell(int32_t x, int32_t y) {
    if (2 * (_cellsUsed + 1) > _cells.size()) Grow();
    const size_t mask = _cells.size() - 1;
    for (size_t i = HashOf(x, y) & mask;; i = (i + 1) & mask) {
        Cell& cell = _cells[i];
        if (cell.stamp == _stamp && cell.x == x && cell.y == y) return cell;
        if (cell.stamp == _stamp) continue;
        cell = {x, y, _stamp, static_cast<uint32_t>(_wordsUsed), {}};
        _wordsUsed += _words;
        if (_bits.size() < _wordsUsed) _bits.resize(std::max(_wordsUsed, 2 * _bits.size()));
        std::fill_n(_bits.begin() + static_cast<std::ptrdiff_t>(cell.bits), _words, 0);
        ++_cellsUsed;
        return cell;
    }
}

// More cells than the reset was told of (boxes larger or more of them): a table twice the size, with the
// cells so far.
void AttackTextPlaces::Grow() {
    std::vector<Cell> old(_cells.size() * 2);
    old.swap(_cells);
    const size_t mask = _cells.size() - 1;
    for (const Cell& cell : old) {
        if (cell.stamp != _stamp) continue;
        size_t i = HashOf(cell.x, cell.y) & mask;
        while (_cells[i].stamp == _stamp) i = (i + 1) & mask;
        _cells[i] = cell;
    }
}

// More boxes than the reset was told of: every cell's marks made twice as long.
void AttackTextPlaces::Widen() {
    const size_t words = 2 * _words;
    std::vector<uint64_t> bits(std::max(_bits.size(), _cellsUsed * words), 0);
    size_t used = 0;
    for (Cell& cell : _cells) {
        if (cell.stamp != _stamp) continue;
        std::copy_n(_bits.begin() + static_cast<std::ptrdiff_t>(cell.bits), _words,
                    bits.begin() + static_cast<std::ptrdiff_t>(used));
        cell.bits = static_cast<uint32_t>(used);
        used += words;
    }
    _bits.swap(bits);
    _wordsUsed = used;
    _everywhereBits.resize(words, 0);
    _words = words;
}

void AttackTextPlaces::Take(const Box& box) {
    const auto index = static_cast<uint32_t>(_taken.size());
    if (index >= 64 * _words) Widen();
    _taken.push_back(box);
    const size_t word = index / 64;
    const uint64_t bit = uint64_t{1} << (index % 64);
    auto mark = [&](uint64_t* bits, Marks& marks) {
        bits[word] |= bit;
        marks.low = std::min(marks.low, static_cast<uint32_t>(word));
        marks.high = std::max(marks.high, static_cast<uint32_t>(word + 1));
    };
    const CellSpan span = SpanOf(box);
    if (span.everywhere) {
        mark(_everywhereBits.data(), _everywhere);
        return;
    }
    for (int32_t y = span.y0; y <= span.y1; ++y)
        for (int32_t x = span.x0; x <= span.x1; ++x) {
            Cell& cell = OpenCell(x, y);
            mark(&_bits[cell.bits], cell.marks);
        }
}

float AttackTextPlaces::CoveredByAll(const Box& box, float enough) const {
    float covered = 0;
    for (const Box& other : _taken)
        if ((covered += OverlapArea(box, other)) >= enough) break;
    return covered;
}

float AttackTextPlaces::Covered(const Box& box, float enough) const {
    const CellSpan span = SpanOf(box);
    if (span.everywhere) return CoveredByAll(box, enough);
    // Every box this one may overlap is marked in a cell it touches, or everywhere; the marks, merged
    // word by word, give each of them once and in the order taken. A box that does not overlap adds
    // nothing to the sum.
    constexpr size_t MOST_LISTS = MAX_CELLS_ACROSS * MAX_CELLS_ACROSS + 1;
    const uint64_t* lists[MOST_LISTS];
    size_t count = 0;
    Marks marks;
    auto add = [&](const uint64_t* bits, const Marks& m) {
        if (m.low >= m.high) return;
        lists[count++] = bits;
        marks.low = std::min(marks.low, m.low);
        marks.high = std::max(marks.high, m.high);
    };
    add(_everywhereBits.data(), _everywhere);
    for (int32_t y = span.y0; y <= span.y1; ++y)
        for (int32_t x = span.x0; x <= span.x1; ++x)
            if (const Cell* cell = CellAt(x, y)) add(&_bits[cell->bits], cell->marks);
    float covered = 0;
    for (uint32_t word = marks.low; word < marks.high; ++word) {
        uint64_t bits = 0;
        for (size_t i = 0; i < count; ++i) bits |= lists[i][word];
        for (; bits != 0; bits &= bits - 1) {
            const size_t index = 64 * word + static_cast<size_t>(std::countr_zero(bits));
            if ((covered += OverlapArea(box, _taken[index])) >= enough) return covered;
        }
    }
    return covered;
}

AttackTextPlaces::Box AttackTextPlaces::Find(const Box& own, engine::Vec2 offset,
                                             const engine::Rect& view) const {
    // A step's place is its column's x and its row's y, each moved inside the view on its own axis; a
    // place pushed inside the view is often the same for several steps, and is covered as much.
    const float left = view.x, right = view.x + view.width, bottom = view.y, top = view.y + view.height;
    float xs[ACROSS_STEPS], ys[UP_STEPS];
    for (int i = 0; i < ACROSS_STEPS; ++i)
        xs[i] = InsideAlong(own.center.x + (static_cast<float>(i - MOST_HALF_WIDTHS) * 0.5f) * own.size.x,
                            own.size.x, left, right);
    for (int i = 0; i < UP_STEPS; ++i)
        ys[i] = InsideAlong(own.center.y + static_cast<float>(i - MOST_LINES) * own.size.y, own.size.y,
                            bottom, top);
    int8_t column[ACROSS_STEPS], row[UP_STEPS];
    FirstEqual(xs, column);
    FirstEqual(ys, row);
    bool tried[ACROSS_STEPS][UP_STEPS] = {};

    // The place found before comes first, so a text stays put while it is free.
    Box best = own;
    best.center = {InsideAlong(own.center.x + offset.x, own.size.x, left, right),
                   InsideAlong(own.center.y + offset.y, own.size.y, bottom, top)};
    float covered = Covered(best, std::numeric_limits<float>::infinity());
    if (const int x = FindEqual(xs, best.center.x), y = FindEqual(ys, best.center.y); x >= 0 && y >= 0)
        tried[column[x]][row[y]] = true;
    const std::vector<Step>& steps = Steps();
    for (size_t i = 0; covered > 0 && i < steps.size(); ++i) {
        bool& done = tried[column[steps[i].column]][row[steps[i].row]];
        if (done) continue;
        done = true;
        Box box = own;
        box.center = {xs[steps[i].column], ys[steps[i].row]};
        const float c = Covered(box, covered);
        if (c < covered) covered = c, best = box;
    }
    return best;
}

}  // namespace Quillfen
