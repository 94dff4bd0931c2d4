#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "game/UI/Unit/AttackTextPlaces.h"

namespace {

using engine::Rect;
using engine::Vec2;
using Box = Quillfen::AttackTextPlaces::Box;

// The search the grid must agree with, as it stood before it: every candidate against every place taken.
namespace reference {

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

float OverlapArea(const Box& a, const Box& b) {
    const float x = (a.size.x + b.size.x) / 2 - std::fabs(a.center.x - b.center.x);
    const float y = (a.size.y + b.size.y) / 2 - std::fabs(a.center.y - b.center.y);
    return x > 0 && y > 0 ? x * y : 0;
}

Vec2 InsideView(const Box& box, const Rect& view) {
    auto along = [](float center, float half, float low, float high) {
        if (high - low < 2 * half) return (low + high) / 2 - center;
        if (center - half < low) return low - (center - half);
        if (center + half > high) return high - (center + half);
        return 0.0f;
    };
    return {along(box.center.x, box.size.x / 2, view.x, view.x + view.width),
            along(box.center.y, box.size.y / 2, view.y, view.y + view.height)};
}

bool OutOfView(const Box& box, const Rect& view) {
    return box.center.x + box.size.x / 2 <= view.x || box.center.x - box.size.x / 2 >= view.x + view.width ||
           box.center.y + box.size.y / 2 <= view.y || box.center.y - box.size.y / 2 >= view.y + view.height;
}

// A number wholly outside the view stays at its own place and is in the way of none inside it.
Box Find(const Box& own, Vec2 offset, const Rect& view, const std::vector<Box>& placed) {
    if (OutOfView(own, view)) return own;
    const Vec2 natural = own.center;
    auto tryAt = [&](Vec2 shift) {
        Box box = own;
        box.center = natural + shift;
        box.center += InsideView(box, view);
        float covered = 0;
        for (const Box& other : placed)
            if (!OutOfView(other, view)) covered += OverlapArea(box, other);
        return std::pair{covered, box};
    };
    auto [covered, best] = tryAt(offset);
    for (size_t i = 0; covered > 0 && i < Steps().size(); ++i) {
        auto [c, box] = tryAt({Steps()[i].across * own.size.x, Steps()[i].up * own.size.y});
        if (c < covered) covered = c, best = box;
    }
    return best;
}

}  // namespace reference

// The same floats, to the bit.
bool Same(const Box& a, const Box& b) {
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    return bits(a.center.x) == bits(b.center.x) && bits(a.center.y) == bits(b.center.y) &&
           bits(a.size.x) == bits(b.size.x) && bits(a.size.y) == bits(b.size.y);
}

// A rising damage number, as the layout keeps it.
struct Text {
    Vec2 natural;  // where its motion puts it
    Vec2 size;
    Vec2 offset;  // where the layout moved it from there
    Vec2 placed;  // where it stands
    bool huge = false;
};

struct Volleys {
    const char* name;
    Rect view;
    Rect arrivals;  // where new numbers come in, partly or wholly outside the view
    int mostShown;
    float scale;              // of the numbers' size
    float hugeShare;          // of numbers far larger than the rest
    bool crowds = true;       // whether the numbers come in too close for all to keep their own places
    float pan = 0;            // how far the view moves each frame, leaving numbers placed before outside it
    bool leavesView = false;  // whether many numbers stand wholly outside the view
};

void PrintTo(const Volleys& v, std::ostream* out) {
    *out << v.name;
}

class AttackTextPlacesTest : public ::testing::TestWithParam<Volleys> {};

// Frame after frame, numbers come in (each placed among those shown, as a hit does), rise, grow a digit,
// leave; then every number shown is placed again, oldest first, as a frame's arrangement does. Every
// place found through the grid, or among few boxes one by one, must be the one the search over every
// box finds; the boxes taken pass from the one to the other as they grow past a few.
TEST_P(AttackTextPlacesTest, GridFindsTheSamePlacesAsTheSearchOverEveryBox) {
    const Volleys& v = GetParam();
    std::mt19937 random(20240314);
    auto uniform = [&](float low, float high) {
        return low + (high - low) * static_cast<float>(random() >> 8) / static_cast<float>(1 << 24);
    };
    auto sizeOf = [&](int digits) {
        const float line = 0.4f * v.scale;
        return Vec2{line * (0.66f + 0.6f * static_cast<float>(digits)) + 0.05f, line + 0.05f};
    };

    Quillfen::AttackTextPlaces places;
    std::vector<Box> placed;  // the reference's places taken
    std::vector<Text> shown;
    Rect view = v.view;
    long finds = 0, moved = 0, outside = 0;
    auto find = [&](const Box& own, Vec2 offset) {
        const Box fast = places.Find(own, offset);
        const Box slow = reference::Find(own, offset, view, placed);
        EXPECT_TRUE(Same(fast, slow))
            << v.name << ", search " << finds << ": the grid put (" << fast.center.x << ", " << fast.center.y
            << "), every box (" << slow.center.x << ", " << slow.center.y << ")";
        // A number of a unit out of sight is never pulled into the view.
        if (reference::OutOfView(own, view)) {
            EXPECT_TRUE(Same(fast, own))
                << v.name << ", search " << finds << ": a number outside the view was "
                << "moved to (" << fast.center.x << ", " << fast.center.y << ")";
            ++outside;
        }
        ++finds;
        if (!Same(fast, own) && !reference::OutOfView(own, view)) ++moved;
        return fast;
    };
    // Now and then the grid is told of the common numbers only, and the huge ones reach over many strips.
    auto largest = [&](bool huge) {
        Vec2 most;
        for (const Text& t : shown)
            if (huge || !t.huge) most = {std::max(most.x, t.size.x), std::max(most.y, t.size.y)};
        return most;
    };

    for (int frame = 0; frame < 40 && !HasFailure(); ++frame) {
        view.x += v.pan;
        // Some leave.
        std::erase_if(shown, [&](const Text&) { return uniform(0, 1) < 0.08f; });
        // A volley: the new ones come in among those shown, at their places.
        const int arriving = static_cast<int>(uniform(0, static_cast<float>(v.mostShown) / 6));
        for (int i = 0; i < arriving && static_cast<int>(shown.size()) < v.mostShown; ++i) {
            Text t;
            t.natural = {uniform(v.arrivals.x, v.arrivals.x + v.arrivals.width) + (view.x - v.view.x),
                         uniform(v.arrivals.y, v.arrivals.y + v.arrivals.height)};
            t.size = sizeOf(1 + static_cast<int>(uniform(0, 4)));
            t.huge = uniform(0, 1) < v.hugeShare;
            if (t.huge) t.size = t.size * 40;
            // Units that took the same hit at the same height: a number just like the last one.
            if (!shown.empty() && uniform(0, 1) < 0.25f) {
                t.natural = shown.back().natural;
                t.size = shown.back().size;
                t.huge = shown.back().huge;
            }
            placed.clear();
            for (const Text& other : shown) placed.push_back({other.placed, other.size});
            Vec2 most = largest(frame % 2 == 0);
            places.Reset(view, {std::max(most.x, t.size.x), std::max(most.y, t.size.y)}, placed.size());
            for (const Box& box : placed) places.Take(box);
            const Box at = find({t.natural, t.size}, {});
            t.offset = at.center - t.natural;
            t.placed = at.center;
            shown.push_back(t);
        }
        // They rise; now and then a hit more adds a digit.
        for (Text& t : shown) {
            t.natural.y += 0.35f / 60;
            if (uniform(0, 1) < 0.02f) t.size.x += 0.24f * v.scale;
        }
        placed.clear();
        // Now and then told of fewer than come, as a layout that guessed wrong would be.
        places.Reset(view, largest(frame % 2 == 1), frame % 3 == 0 ? shown.size() / 4 : shown.size());
        for (Text& t : shown) {
            const Box at = find({t.natural, t.size}, t.offset);
            t.offset = at.center - t.natural;
            t.placed = at.center;
            placed.push_back(at);
            places.Take(at);
        }
    }
    // The volleys crowd the numbers in the view: many searches must have had to move one.
    if (v.crowds) EXPECT_GT(moved, (finds - outside) / 4) << v.name;
    if (v.leavesView) EXPECT_GT(outside, finds / 10) << v.name;
}

INSTANTIATE_TEST_SUITE_P(
    Volleys, AttackTextPlacesTest,
    ::testing::Values(
        // A battle on the board: the view holds the units and their numbers.
        Volleys{"board", {-3.7f, -8, 7.4f, 16}, {-3, -6, 6, 10}, 60, 1, 0},
        // A small fight: so few numbers that they are looked at one by one, crowded on a few units.
        Volleys{"few shown", {-3.7f, -8, 7.4f, 16}, {-1, -1, 2, 2}, 24, 1, 0},
        // The camera moving on while the numbers rise.
        Volleys{"panning", {-3.7f, -8, 7.4f, 16}, {-3, -6, 6, 10}, 60, 1, 0, true, 0.4f, true},
        // Boards past the view's right-hand edge and above it: their numbers stay out of sight, those of
        // units partly in it are pulled inside it.
        Volleys{"past the edge", {-3.7f, -8, 7.4f, 16}, {-3, -9, 60, 19}, 100, 1, 0, true, 0, true},
        // Numbers of every size, a few wider than the view itself.
        Volleys{"some huge", {-3.7f, -8, 7.4f, 16}, {-5, -9, 10, 18}, 60, 1.5f, 0.05f},
        // Tiny numbers far from the origin, where the floats are coarse.
        Volleys{"far out", {40000, 40000, 3, 6}, {39999, 39999, 5, 8}, 60, 0.05f, 0},
        // So far out that a step is below the floats' resolution.
        Volleys{"coarse floats", {1e8f, 1e8f, 300, 600}, {1e8f, 1e8f, 300, 600}, 30, 1, 0, false}),
    [](const ::testing::TestParamInfo<Volleys>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
