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

// For each of `values`, the first of the run of equal neighbours it ends: two places of the same run are
// the same place. A place moved inside the view only moves further on, so equal places stand together.
template <size_t N>
void FirstEqual(const float (&values)[N], int8_t (&first)[N]) {
    first[0] = 0;
    for (size_t i = 1; i < N; ++i)
        first[i] = values[i] == values[i - 1] ? first[i - 1] : static_cast<int8_t>(i);
}

template <size_t N>
int FindEqual(const float (&values)[N], float value) {
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value) return static_cast<int>(i);
    return -1;
}

// Each axis of the grid is cut in strips a quarter of the largest box: a box's strips then reach little
// past it, and few boxes that do not overlap a place are looked at.
constexpr double STRIPS_A_BOX = 4;
constexpr size_t MOST_STRIPS = 1024;

}  // namespace

void AttackTextPlaces::Axis::Lay(float low, float length, float largest) {
    const double box = std::isfinite(largest) && largest > 0 ? largest : 1.0;
    // The view and a box's width around it; a box further out is met in the outermost strip.
    const double from = std::isfinite(low) ? static_cast<double>(low) - box : 0.0;
    const double span = std::isfinite(length) && length > 0 ? static_cast<double>(length) + 2 * box : box;
    const double strip = std::max(box / STRIPS_A_BOX, span / MOST_STRIPS);
    origin = from;
    perStrip = 1 / strip;
    count = static_cast<uint32_t>(std::clamp(std::ceil(span / strip), 1.0, static_cast<double>(MOST_STRIPS)));
}

// The strips a box's extent may touch. Two boxes overlap when their centres are nearer than half their
// sizes added up; those sums are rounded, so each box reaches a little further here than it does. Any
// order-keeping map of places to strips will do, the same for every box; one that is not a number
// touches them all.
std::pair<uint32_t, uint32_t> AttackTextPlaces::Axis::Strips(float center, float size) const {
    const double half = std::fabs(static_cast<double>(size)) / 2 * 1.0001 + 1e-6;
    const double low = (static_cast<double>(center) - half - origin) * perStrip;
    const double high = (static_cast<double>(center) + half - origin) * perStrip;
    const uint32_t last = count - 1;
    const uint32_t first = low >= 0 ? static_cast<uint32_t>(std::min(low, static_cast<double>(last))) : 0;
    const uint32_t end = high < last ? static_cast<uint32_t>(std::max(high, 0.0)) : last;
    return {first, std::max(first, end)};
}

void AttackTextPlaces::Reset(const engine::Rect& view, engine::Vec2 largest, size_t count) {
    _view = view;
    _largest = largest;
    _taken.clear();
    _laid = false;
    if (count > MOST_PLAIN) Lay(count);
}

void AttackTextPlaces::Lay(size_t count) {
    _laid = true;
    _across.Lay(_view.x, _view.width, _largest.x);
    _up.Lay(_view.y, _view.height, _largest.y);
    _words = std::max<size_t>(1, (count + 63) / 64);
    _marks.assign(_across.count + _up.count, Marks{});
    const size_t words = _marks.size() * _words;
    if (_bits.size() < words) _bits.resize(words);
    std::fill_n(_bits.begin(), words, 0);
    // Searches try many of the same places; the table grows when they try more.
    size_t sums = 64;
    while (sums < 4 * count) sums *= 2;
    if (_sums.size() < sums) {
        _sums.assign(sums, Sum{});
        _stamp = 0;
    }
    if (++_stamp == 0) {
        std::fill(_sums.begin(), _sums.end(), Sum{});
        _stamp = 1;
    }
    _sumsUsed = 0;
    for (uint32_t index = 0; index < _taken.size(); ++index) Mark(index);
}

// More boxes than the reset was told of: every strip's marks made twice as long.
void AttackTextPlaces::Widen() {
    const size_t words = 2 * _words;
    std::vector<uint64_t> bits(_marks.size() * words, 0);
    for (size_t strip = 0; strip < _marks.size(); ++strip)
        std::copy_n(_bits.begin() + static_cast<std::ptrdiff_t>(strip * _words), _words,
                    bits.begin() + static_cast<std::ptrdiff_t>(strip * words));
    _bits.swap(bits);
    _words = words;
}

bool AttackTextPlaces::OutOfView(const Box& box) const {
    const float halfX = box.size.x / 2, halfY = box.size.y / 2;
    return box.center.x + halfX <= _view.x || box.center.x - halfX >= _view.x + _view.width ||
           box.center.y + halfY <= _view.y || box.center.y - halfY >= _view.y + _view.height;
}

void AttackTextPlaces::Take(const Box& box) {
    // Every place is found inside the view: a box wholly outside it is in nobody's way.
    if (OutOfView(box)) return;
    _taken.push_back(box);
    if (_laid)
        Mark(static_cast<uint32_t>(_taken.size() - 1));
    else if (_taken.size() > MOST_PLAIN)
        Lay(_taken.size());
}

void AttackTextPlaces::Mark(uint32_t index) {
    if (index >= 64 * _words) Widen();
    const Box& box = _taken[index];
    const auto word = static_cast<uint32_t>(index / 64);
    const uint64_t bit = uint64_t{1} << (index % 64);
    auto mark = [&](size_t strip) {
        _bits[strip * _words + word] |= bit;
        Marks& marks = _marks[strip];
        marks.low = std::min(marks.low, word);
        marks.high = std::max(marks.high, word + 1);
    };
    const auto [x0, x1] = _across.Strips(box.center.x, box.size.x);
    const auto [y0, y1] = _up.Strips(box.center.y, box.size.y);
    for (uint32_t x = x0; x <= x1; ++x) mark(x);
    for (uint32_t y = y0; y <= y1; ++y) mark(_across.count + y);
}

float AttackTextPlaces::Covered(const Box& box, float enough) {
    if (!_laid) {
        float covered = 0;
        for (const Box& other : _taken)
            if ((covered += OverlapArea(box, other)) >= enough) break;
        return covered;
    }
    // The same place comes up again and again while a frame's numbers are placed (numbers of units that
    // took the same hits at the same height, places pushed to the view's edge): its sum goes on from
    // where it stopped last, over the boxes taken since or not reached then, in the same order.
    Sum& sum = SumOf(box);
    if (sum.covered >= enough || sum.next == _taken.size()) return sum.covered;
    // A box this one may overlap is marked in a strip across and a strip up that this one touches too:
    // the marks of the strips, merged word by word, give each of them once and in the order taken. A
    // box that does not overlap adds nothing to the sum.
    const auto [x0, x1] = _across.Strips(box.center.x, box.size.x);
    const auto [y0, y1] = _up.Strips(box.center.y, box.size.y);
    Marks across, up;
    for (uint32_t x = x0; x <= x1; ++x)
        across.low = std::min(across.low, _marks[x].low), across.high = std::max(across.high, _marks[x].high);
    for (uint32_t y = y0 + _across.count; y <= y1 + _across.count; ++y)
        up.low = std::min(up.low, _marks[y].low), up.high = std::max(up.high, _marks[y].high);
    float covered = sum.covered;
    const auto from = static_cast<uint32_t>(sum.next / 64);
    const uint64_t notYet = ~uint64_t{0} << (sum.next % 64);  // of the first word, the boxes not added yet
    const uint32_t end = std::min(across.high, up.high);
    for (uint32_t word = std::max({across.low, up.low, from}); word < end; ++word) {
        uint64_t inAcross = 0, inUp = 0;
        for (uint32_t x = x0; x <= x1; ++x) inAcross |= _bits[x * _words + word];
        for (uint32_t y = y0 + _across.count; y <= y1 + _across.count; ++y) inUp |= _bits[y * _words + word];
        for (uint64_t bits = inAcross & inUp & (word == from ? notYet : ~uint64_t{0}); bits != 0;
             bits &= bits - 1) {
            const size_t index = 64 * word + static_cast<size_t>(std::countr_zero(bits));
            if ((covered += OverlapArea(box, _taken[index])) >= enough) {
                sum = {sum.box, covered, static_cast<uint32_t>(index + 1), sum.stamp};
                return covered;
            }
        }
    }
    sum = {sum.box, covered, static_cast<uint32_t>(_taken.size()), sum.stamp};
    return covered;
}

AttackTextPlaces::Sum& AttackTextPlaces::SumOf(const Box& box) {
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    const uint32_t hash = (bits(box.center.x) * 2654435761u) ^ (bits(box.center.y) * 2246822519u) ^
                          (bits(box.size.x) * 3266489917u) ^ (bits(box.size.y) * 668265263u);
    auto same = [&](const Box& other) {
        return bits(other.center.x) == bits(box.center.x) && bits(other.center.y) == bits(box.center.y) &&
               bits(other.size.x) == bits(box.size.x) && bits(other.size.y) == bits(box.size.y);
    };
    if (2 * (_sumsUsed + 1) > _sums.size()) GrowSums();
    const size_t mask = _sums.size() - 1;
    for (size_t i = (hash ^ (hash >> 15)) & mask;; i = (i + 1) & mask) {
        Sum& sum = _sums[i];
        if (sum.stamp != _stamp) {
            sum = {box, 0, 0, _stamp};
            ++_sumsUsed;
            return sum;
        }
        if (same(sum.box)) return sum;
    }
}

// More places than the reset made room for: a table twice the size, with the sums so far.
void AttackTextPlaces::GrowSums() {
    std::vector<Sum> old(std::max<size_t>(64, 2 * _sums.size()));
    old.swap(_sums);
    _sumsUsed = 0;
    for (const Sum& sum : old)
        if (sum.stamp == _stamp) SumOf(sum.box) = sum;
}

AttackTextPlaces::Box AttackTextPlaces::Find(const Box& own, engine::Vec2 offset) {
    // The number of a unit the camera does not show: pulled inside the view it would stand at the
    // screen's edge, far from its unit, in the way of the numbers of units in sight.
    if (OutOfView(own)) return own;
    const float left = _view.x, right = _view.x + _view.width, bottom = _view.y, top = _view.y + _view.height;

    // The place found before comes first, so a text stays put while it is free (as nearly every text is:
    // the steps beside it are laid out only when it is not).
    Box best = own;
    best.center = {InsideAlong(own.center.x + offset.x, own.size.x, left, right),
                   InsideAlong(own.center.y + offset.y, own.size.y, bottom, top)};
    float covered = Covered(best, std::numeric_limits<float>::infinity());
    if (!(covered > 0)) return best;

    // A step's place is its column's x and its row's y, each moved inside the view on its own axis; a
    // place pushed inside the view is often the same for several steps, and is covered as much.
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
    uint16_t tried[ACROSS_STEPS] = {};  // of each column, a bit for each row tried
    static_assert(UP_STEPS <= 16);
    if (const int x = FindEqual(xs, best.center.x), y = FindEqual(ys, best.center.y); x >= 0 && y >= 0)
        tried[column[x]] |= static_cast<uint16_t>(1u << row[y]);
    const std::vector<Step>& steps = Steps();
    for (size_t i = 0; covered > 0 && i < steps.size(); ++i) {
        uint16_t& done = tried[column[steps[i].column]];
        const auto bit = static_cast<uint16_t>(1u << row[steps[i].row]);
        if (done & bit) continue;
        done |= bit;
        Box box = own;
        box.center = {xs[steps[i].column], ys[steps[i].row]};
        const float c = Covered(box, covered);
        if (c < covered) covered = c, best = box;
    }
    return best;
}

}  // namespace Quillfen
