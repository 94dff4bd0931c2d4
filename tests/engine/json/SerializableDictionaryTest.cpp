/*
 * Checks a dictionary that keeps insertion order and is stored in JSON as parallel arrays. The
 * first test works on the container alone, the next two look at writing and reading separately,
 * and the last sends typed keys and values through both as a field of a record. Entries() turns a
 * dictionary into a list of pairs, so that comparisons cover order as well as content.
 */
#include "engine/json/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace {

using Dictionary = engine::SerializableDictionary<std::string, std::string>;
using engine::json::FromJson;
using engine::json::ToJson;

struct Grid {
    engine::SerializableDictionary<int, std::vector<int>> cells;
    template <class V>
    void Fields(V& v) {
        v("cells", cells);
    }
};

std::vector<std::pair<std::string, std::string>> Entries(const Dictionary& dictionary) {
    // The braces pick the vector's iterator-range constructor, which copies the pairs in the
    // dictionary's own order.
    return {dictionary.begin(), dictionary.end()};
}

TEST(SerializableDictionary, KeepsInsertionOrderThroughReplaceAndRemove) {
    Dictionary d;
    d.Set("b", "1");
    d.Set("a", "2");
    d.Set("c", "3");
    d.Set("b", "4");  // replaced where it stands
    EXPECT_EQ(Entries(d), (decltype(Entries(d)){{"b", "4"}, {"a", "2"}, {"c", "3"}}));

    // Removing the first entry moves "a" and "c" one place forward, which is what the lookups
    // further down depend on.
    EXPECT_TRUE(d.Remove("b"));
    EXPECT_FALSE(d.Remove("b"));
    // Indexing a missing key appends an entry, while the next line changes an existing value in
    // place, from "2" to "2!".
    d["d"] = "5";
    d["a"] += "!";
    EXPECT_EQ(Entries(d), (decltype(Entries(d)){{"a", "2!"}, {"c", "3"}, {"d", "5"}}));
    EXPECT_EQ(d.Count(), 3u);

    // Lookups still find the right entries after the positions moved.
    std::string value;
    EXPECT_TRUE(d.TryGet("c", value));
    EXPECT_EQ(value, "3");
    EXPECT_TRUE(d.Contains("d"));
    EXPECT_FALSE(d.TryGet("b", value));
    EXPECT_EQ(*d.Find("d"), "5");
}

TEST(SerializableDictionary, WritesThreeParallelArrays) {
    Dictionary d;
    // The value is itself JSON text, so its quotes have to come out escaped inside the outer
    // string.
    d.Set("UserData", R"({"curLevel":3})");
    d.Set("SoundManager", "{}");
    EXPECT_EQ(ToJson(d), R"({"_keyValues":["UserData","SoundManager"],"_keys":["UserData","SoundManager"],)"
                         R"("_values":["{\"curLevel\":3}","{}"]})");
    // An empty dictionary still writes its three arrays.
    EXPECT_EQ(ToJson(Dictionary{}), R"({"_keyValues":[],"_keys":[],"_values":[]})");
}

TEST(SerializableDictionary, ReaderPairsKeysWithValuesByPosition) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // A wrong type in "_keyValues" is no error, because that member isn't read. For the repeated
    // key, "a" takes the later value 3 but keeps its first place, ahead of "b".
    const Case cases[] = {
        // "_keyValues" and members it does not know are ignored.
        {R"({"reorderableList":{},"_keyValues":["zz"],"_keys":["a","b"],"_values":["1","2"]})",
         {{"a", "1"}, {"b", "2"}}},
        {R"({"_keyValues":7,"_keys":["a"],"_values":["1"]})", {{"a", "1"}}},
        // A missing or null array means an empty map.
        {R"({"_keyValues":["a"],"_values":["1"]})", {}},
        {R"({"_keys":["a"],"_values":null})", {}},
        {R"({})", {}},
        // Unpaired entries of the longer array are dropped.
        {R"({"_keys":["a","b","c"],"_values":["1"]})", {{"a", "1"}}},
        {R"({"_keys":["a"],"_values":["1","2"]})", {{"a", "1"}}},
        // The later pair of a repeated key wins.
        {R"({"_keys":["a","b","a"],"_values":["1","2","3"]})", {{"a", "3"}, {"b", "2"}}},
        // A null value is no value.
        {R"({"_keys":["a","b"],"_values":[null,"2"]})", {{"a", ""}, {"b", "2"}}},
    };
    for (const auto& c : cases) {
        Dictionary d;
        // Must be gone after each read, even for {}, because reading replaces the content instead
        // of adding to it.
        d.Set("old", "x");
        std::string error;
        ASSERT_TRUE(FromJson(c.text, d, &error)) << c.text << ": " << error;
        EXPECT_EQ(Entries(d), c.expected) << c.text;
    }
}

TEST(SerializableDictionary, TypedKeysAndValuesRoundTripAsAFieldOfARecord) {
    Grid grid;
    // Inserted as 3, then -1, so the expected text also shows that integer keys aren't sorted. The
    // second value is an empty list, which must survive as [].
    grid.cells.Set(3, {1, 2});
    grid.cells.Set(-1, {});
    std::string text = ToJson(grid);
    EXPECT_EQ(text, R"({"cells":{"_keyValues":[3,-1],"_keys":[3,-1],"_values":[[1,2],[]]}})");
    Grid read;
    ASSERT_TRUE(FromJson(text, read));
    EXPECT_EQ(read.cells, grid.cells);

    std::string error;
    // A quoted number isn't converted to an integer key, and the error path runs from the record's
    // field down to the array element.
    EXPECT_FALSE(FromJson(R"({"cells":{"_keys":["3"],"_values":[[]]}})", read, &error));
    EXPECT_NE(error.find("field 'cells._keys[0]': expected an integer"), std::string::npos) << error;
}

}  // namespace
