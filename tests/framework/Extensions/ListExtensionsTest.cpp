/*
 * Checks the list helpers, above all the random ones, by replaying the generator. ReplayDraws
 * seeds it and makes the draws a helper is expected to make; the test then seeds it again, runs
 * the helper and compares the outcome. The next draw afterwards shows whether the helper used
 * exactly the expected number of draws. The generator is global state that each replay disturbs,
 * so the order of seeding, calling and comparing matters throughout.
 */
#include "framework/Extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Oxbrace {
namespace {

constexpr uint32_t SEED = 12345;

// The draws a seeded generator makes, replayed so a test can say which index a helper must pick.
std::vector<int> ReplayDraws(const std::vector<std::pair<int, int>>& ranges) {
    // This leaves the generator advanced by the replayed draws, so a test must seed it again
    // before it calls the helper.
    engine::Random::InitState(SEED);
    std::vector<int> draws;
    // The upper bound is exclusive: tests pass a list's size as hi and use the draw directly as an
    // index.
    for (auto [lo, hi] : ranges) draws.push_back(engine::Random::Range(lo, hi));
    return draws;
}

// The wide range makes it very unlikely that two different generator states give the same number
// and hide a missing or extra draw.
int NextDraw() {
    return engine::Random::Range(0, 1 << 30);
}

// What the generator gives next after exactly these draws from a fresh seed: a helper that made one
// draw more or fewer leaves the generator elsewhere.
int NextDrawAfter(const std::vector<std::pair<int, int>>& ranges) {
    ReplayDraws(ranges);
    return NextDraw();
}

TEST(ListExtensions, RandomItemPicksTheDrawnIndexWithOneDraw) {
    for (int size : {1, 2, 7, 100}) {
        std::vector<int> list(static_cast<size_t>(size));
        // Each value is ten times its index, so the item returned tells which index was picked.
        for (int i = 0; i < size; ++i) list[static_cast<size_t>(i)] = i * 10;
        const int expected = ReplayDraws({{0, size}})[0];

        engine::Random::InitState(SEED);
        EXPECT_EQ(RandomItem(list), expected * 10) << "size " << size;
        // Taken into a variable first because NextDrawAfter seeds the generator again, and the
        // order in which the two arguments of the comparison are evaluated is not fixed.
        const int next = NextDraw();
        EXPECT_EQ(next, NextDrawAfter({{0, size}})) << "RandomItem must draw exactly once, size " << size;
    }
}

TEST(ListExtensions, RandomItemWorksOnArraysAndTexts) {
    const std::array<std::string, 3> names{"a", "b", "c"};
    const int expected = ReplayDraws({{0, 3}})[0];
    engine::Random::InitState(SEED);
    EXPECT_EQ(RandomItem(names), names[static_cast<size_t>(expected)]);
}

TEST(ListExtensions, EmptyListsRaiseWithoutDrawing) {
    std::vector<int> empty;
    struct Case {
        const char* message;
        void (*call)(std::vector<int>&);
    };
    const Case cases[] = {
        {"Cannot select a random item from an empty list", [](std::vector<int>& l) { (void)RandomItem(l); }},
        {"Cannot remove a random item from an empty list",
         [](std::vector<int>& l) { (void)RemoveRandom(l); }},
    };
    for (const Case& c : cases) {
        engine::Random::InitState(SEED);
        try {
            c.call(empty);
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "expected an error: " << c.message;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        const int next = NextDraw();
        // With no ranges the replay only seeds, so an equal number proves that the failed call
        // drew nothing.
        EXPECT_EQ(next, NextDrawAfter({})) << c.message;
    }
}

TEST(ListExtensions, RemoveRandomTakesOutTheDrawnItemAndKeepsTheRestInOrder) {
    std::vector<std::string> list{"a", "b", "c", "d", "e"};
    const int index = ReplayDraws({{0, 5}})[0];
    std::vector<std::string> rest = list;
    rest.erase(rest.begin() + index);

    engine::Random::InitState(SEED);
    // The items are the letters from a onwards, so the drawn index gives the letter directly:
    // index 2 means "c".
    EXPECT_EQ(RemoveRandom(list), std::string(1, static_cast<char>('a' + index)));
    EXPECT_EQ(list, rest);
    const int next = NextDraw();
    EXPECT_EQ(next, NextDrawAfter({{0, 5}}));
}

TEST(ListExtensions, ShuffleIsForwardFisherYatesWithOneDrawPerItem) {
    // Size 0 must make no draw at all, while size 1 still makes one, from the range 0 to 1,
    // although there is nothing to exchange.
    for (int size : {0, 1, 2, 5, 12}) {
        std::vector<int> original(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) original[static_cast<size_t>(i)] = i;
        std::vector<std::pair<int, int>> ranges;
        // Step i draws from the places not yet settled, i up to the end. For size 5 the ranges run
        // from (0, 5) to (4, 5).
        for (int i = 0; i < size; ++i) ranges.emplace_back(i, size);
        std::vector<int> expected = original;
        const std::vector<int> draws = ReplayDraws(ranges);
        // The swaps are applied in the order of the draws, since each one works on the list the
        // previous one left.
        for (size_t i = 0; i < draws.size(); ++i)
            std::swap(expected[i], expected[static_cast<size_t>(draws[i])]);

        std::vector<int> shuffled = original;
        engine::Random::InitState(SEED);
        Shuffle(shuffled);
        EXPECT_EQ(shuffled, expected) << "size " << size;
        const int next = NextDraw();
        EXPECT_EQ(next, NextDrawAfter(ranges)) << "one draw per item, size " << size;
    }
}

TEST(ListExtensions, ShuffleGivesEveryOrderAlike) {
    // A biased shuffle (say, drawing from the whole list each step) puts some orders near 8900 and
    // others near 11100 out of 60000; a fair one keeps all six near 10000.
    engine::Random::InitState(SEED);
    std::map<std::vector<int>, int> seen;
    for (int run = 0; run < 60000; ++run) {
        std::vector<int> list{1, 2, 3};
        Shuffle(list);
        ++seen[list];
    }
    // Three items have 3! = 6 orders, and each of them must turn up.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // For a fair shuffle the standard deviation of each count is about 91, so a margin of 500
        // is more than five of them. The fixed seed makes the counts repeatable.
        EXPECT_GT(count, 9500) << order[0] << order[1] << order[2];
        EXPECT_LT(count, 10500) << order[0] << order[1] << order[2];
    }
}

TEST(ListExtensions, SwapExchangesItemsOfAnyElementType) {
    struct Case {
        int i, j;
        std::vector<int> expected;
    };
    const Case cases[] = {{0, 2, {3, 2, 1}}, {2, 0, {3, 2, 1}}, {1, 1, {1, 2, 3}}, {0, 1, {2, 1, 3}}};
    for (const Case& c : cases) {
        std::vector<int> list{1, 2, 3};
        Swap(list, c.i, c.j);
        EXPECT_EQ(list, c.expected) << c.i << "," << c.j;
    }

    std::vector<std::string> texts{"first", "second"};
    // Swapping an item with itself must leave its text intact; the next swap would otherwise carry
    // the damage into the final comparison.
    Swap(texts, 0, 0);
    Swap(texts, 0, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"second", "first"}));

    // unique_ptr cannot be copied, so Swap has to exchange the items by moving them.
    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(1));
    owned.push_back(std::make_unique<int>(2));
    Swap(owned, 0, 1);
    EXPECT_EQ(*owned[0], 2);
    EXPECT_EQ(*owned[1], 1);

    // Indexing a vector of bool yields a proxy object and not a bool reference, so a Swap built on
    // plain element references would not compile here.
    std::vector<bool> flags{true, false};
    Swap(flags, 0, 1);
    EXPECT_EQ(flags, (std::vector<bool>{false, true}));
}

TEST(ListExtensions, SwapOutsideTheListRaisesAndLeavesItAlone) {
    // The pairs put the bad index first, second or in both places. 3 is one past the end, and (3,
    // 3) shows that equal indices are checked too.
    const std::pair<int, int> bad[] = {{-1, 0}, {0, 3}, {3, 3}, {0, -5}};
    for (auto [i, j] : bad) {
        std::vector<int> list{1, 2, 3};
        EXPECT_THROW(Swap(list, i, j), std::out_of_range) << i << "," << j;
        EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    }
    std::vector<int> list{1, 2, 3};
    try {
        Swap(list, 0, 7);
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        // The message names the offending index, 7, and not the valid 0.
        EXPECT_STREQ(error.what(), "Cannot swap index 7 in a list of 3 items");
    }
}

TEST(ListExtensions, NullEmptyAndIndexQueries) {
    const std::vector<int> empty;
    const std::vector<int> three{1, 2, 3};
    const std::vector<int>* none = nullptr;

    EXPECT_TRUE(IsNull(none));
    EXPECT_FALSE(IsNull(&empty));
    EXPECT_TRUE(IsEmpty(empty));
    EXPECT_FALSE(IsEmpty(three));
    EXPECT_TRUE(IsNullOrEmpty(none));
    // The query takes a pointer, which may be null, or a reference to a list; both forms are tried
    // on the same lists.
    EXPECT_TRUE(IsNullOrEmpty(&empty));
    EXPECT_FALSE(IsNullOrEmpty(&three));
    EXPECT_TRUE(IsNullOrEmpty(empty));
    EXPECT_FALSE(IsNullOrEmpty(three));

    const std::pair<int, bool> indices[] = {{-1, true}, {0, false}, {2, false}, {3, true}, {100, true}};
    for (auto [index, outside] : indices) EXPECT_EQ(IsIndexOutOfList(three, index), outside) << index;
    // In an empty list even index 0 is outside.
    EXPECT_TRUE(IsIndexOutOfList(empty, 0));
}

}  // namespace
}  // namespace Oxbrace
