/*
 * Looks up dictionary keys by their value in ordered, sorted and hashed maps. Where several keys
 * share a value, the list follows the map's own order and the single lookup gives the first of
 * them; a failed lookup clears the key passed in.
 */
#include "framework/Extensions/DictionaryExtension.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

namespace Oxbrace {
namespace {

TEST(DictionaryExtension, KeysByValueComeInEnumerationOrder) {
    // An insertion-ordered map shows that the order is the dictionary's own, not sorted.
    nlohmann::ordered_map<std::string, int> ordered;
    ordered.emplace("zeta", 1);
    ordered.emplace("alpha", 2);
    ordered.emplace("mid", 1);

    EXPECT_EQ(GetKeysByValue(ordered, 1), (std::vector<std::string>{"zeta", "mid"}));
    EXPECT_TRUE(GetKeysByValue(ordered, 7).empty());

    std::string key = "untouched";
    EXPECT_TRUE(TryGetKeyByValue(ordered, 1, key));
    EXPECT_EQ(key, "zeta");
    EXPECT_FALSE(TryGetKeyByValue(ordered, 7, key));
    EXPECT_EQ(key, "") << "a failed lookup resets the key to its default";
}

TEST(DictionaryExtension, WorksOnSortedAndHashedMaps) {
    const std::map<int, std::string> sorted{{3, "x"}, {1, "x"}, {2, "y"}};
    EXPECT_EQ(GetKeysByValue(sorted, "x"), (std::vector<int>{1, 3}));
    int key = -1;
    // The key starts at -1, so the 0 that follows shows that a miss resets it and does not just
    // leave it alone.
    EXPECT_FALSE(TryGetKeyByValue(sorted, "none", key));
    EXPECT_EQ(key, 0);

    const std::unordered_map<int, int> hashed{{5, 50}};
    EXPECT_TRUE(TryGetKeyByValue(hashed, 50, key));
    EXPECT_EQ(key, 5);
}

TEST(DictionaryExtension, IsNullOrEmpty) {
    const std::map<int, int>* none = nullptr;
    const std::map<int, int> empty;
    const std::map<int, int> one{{1, 1}};
    // The pointer form counts null as empty; the reference form can only be asked about a map that
    // exists.
    EXPECT_TRUE(IsNullOrEmpty(none));
    EXPECT_TRUE(IsNullOrEmpty(&empty));
    EXPECT_FALSE(IsNullOrEmpty(&one));
    EXPECT_TRUE(IsNullOrEmpty(empty));
    EXPECT_FALSE(IsNullOrEmpty(one));
}

}  // namespace
}  // namespace Oxbrace
