/*
 * Checks how plain structs are written to JSON and read back. A struct describes itself in a
 * Fields template that passes each name and member to a visitor, and reading and writing both rely
 * on that one description. FromJson is all or nothing, while FromJsonLeniently keeps whatever
 * reads and reports the rest. Most tests compare whole records, so a member that is added to
 * Record but not to Fields would be lost on a round trip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/SerializableDictionary.h"

namespace {

using engine::json::FromJson;
using engine::json::ToJson;

// Blue is 7 rather than 2, so the written number shows that the value is used and not the position
// in the list.
enum class EColour { Red = 0, Green = 1, Blue = 7 };

struct Inner {
    // The defaults here and in Record are mostly not zero, so a member that kept its default can
    // be told from one that was merely zeroed.
    int level = 1;
    std::string tag = "none";
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("tag", tag);
    }
    bool operator==(const Inner&) const = default;
};

struct Record {
    int curLevel = 1;
    std::string name = "Player";
    std::vector<int> grid;
    bool music = true;
    EColour colour = EColour::Green;
    int64_t coins = 0;
    float volume = 0.5f;
    double played = 0;
    std::vector<float> speeds;
    std::vector<std::string> names;
    Inner inner;
    std::vector<Inner> inners;
    engine::SerializableDictionary<int, int> skills;

    template <class V>
    void Fields(V& v) {
        // The order of these calls is the order of the members in the written text and of the
        // problems that a lenient read reports. The strings are the JSON names, so changing one
        // makes older text lose that field.
        v("curLevel", curLevel);
        v("name", name);
        v("grid", grid);
        v("music", music);
        v("colour", colour);
        v("coins", coins);
        v("volume", volume);
        v("played", played);
        v("speeds", speeds);
        v("names", names);
        v("inner", inner);
        v("inners", inners);
        v("skills", skills);
    }
    // Compares every member, so a new one takes part in the equality checks without further work.
    bool operator==(const Record&) const = default;
};

// Sets every field to something other than its default. Tests also call it again to get a fresh
// copy to compare with, so it must return the same record each time.
Record FilledRecord() {
    Record r;
    r.curLevel = 42;
    // The quote must come out escaped, while the two bytes of the accented letter are written as
    // they are.
    r.name = "Ma\"ria \xc3\xa9";
    r.grid = {0, -3, 7};
    r.music = false;
    r.colour = EColour::Blue;
    // This is 2^53 + 1. Passed through a double it would come back as 9007199254740992.
    r.coins = 9007199254740993LL;  // beyond a double's exact integers
    // Must be written as 0.1, the short form that reads back to the same float, and not with the
    // extra digits it shows once widened to double.
    r.volume = 0.1f;
    r.played = 1234.5678;
    r.speeds = {1.5f, -0.25f};
    r.names = {"a", ""};
    r.inner = {5, "boss"};
    r.inners = {{2, "x"}, {3, "y"}};
    // Set in the order 2, 1 to show that the dictionary keeps insertion order: the keys are
    // written as [2,1], not sorted.
    r.skills.Set(2, 10);
    r.skills.Set(1, 20);
    return r;
}

TEST(JsonRecord, WritesCompactMembersInFieldOrder) {
    EXPECT_EQ(ToJson(FilledRecord()),
              R"({"curLevel":42,"name":"Ma\"ria é","grid":[0,-3,7],"music":false,"colour":7,)"
              R"("coins":9007199254740993,"volume":0.1,"played":1234.5678,"speeds":[1.5,-0.25],)"
              R"("names":["a",""],"inner":{"level":5,"tag":"boss"},)"
              R"("inners":[{"level":2,"tag":"x"},{"level":3,"tag":"y"}],)"
              R"("skills":{"_keyValues":[2,1],"_keys":[2,1],"_values":[10,20]}})");
}

TEST(JsonRecord, RoundTripKeepsEveryField) {
    Record original = FilledRecord();
    // Starts from the defaults, all of which differ from the filled record, so a field that was
    // not read makes the comparison fail.
    Record read;
    std::string error;
    ASSERT_TRUE(FromJson(ToJson(original), read, &error)) << error;
    EXPECT_EQ(read, original);
}

TEST(JsonRecord, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Record read;
    ASSERT_TRUE(FromJson(R"({"name":"Ann","retired":[1,2],"inner":{"tag":"t","old":true},)"
                         R"("inners":[{"level":9},{}],"coins":null})",
                         read));
    Record expected;
    expected.name = "Ann";
    expected.inner.tag = "t";
    // List elements start from Inner's own defaults: {"level":9} gives 9 and "none", and {} gives
    // 1 and "none". The null for coins likewise leaves it at 0.
    expected.inners = {{9, "none"}, {1, "none"}};
    EXPECT_EQ(read, expected);
}

TEST(JsonRecord, WrongTypeFailsNamingTheFieldAndLeavesTheRecordUnchanged) {
    struct Case {
        const char* text;
        // Only a part of the message, searched for with find, so a row can check the path alone
        // and leave the wording open.
        const char* inError;
    };
    // The rows cover wrong types, numbers that do not fit, broken text and a top level that is not
    // an object. 4294967296 is 2^32, too large for a 32-bit int, and 1e39 is above the largest
    // float, about 3.4e38. Positions in a path count from 0, so the "x" in [1,2,"x"] is grid[2].
    const Case cases[] = {
        {R"({"curLevel":"3"})", "field 'curLevel': expected an integer, got a string"},
        {R"({"curLevel":2.5})", "field 'curLevel'"},
        {R"({"curLevel":4294967296})", "field 'curLevel': integer 4294967296 is out of range"},
        {R"({"name":7})", "field 'name': expected a string"},
        {R"({"music":1})", "field 'music': expected a boolean"},
        {R"({"grid":[1,2,"x"]})", "field 'grid[2]'"},
        {R"({"grid":{}})", "field 'grid': expected an array"},
        {R"({"volume":"loud"})", "field 'volume': expected a number"},
        {R"({"volume":1e39})", "field 'volume': number 1e+39 is out of range"},
        {R"({"inner":{"level":true}})", "field 'inner.level'"},
        {R"({"inners":[{},{"tag":[]}]})", "field 'inners[1].tag'"},
        {R"({"skills":{"_keys":[1],"_values":["a"]}})", "field 'skills._values[0]'"},
        {R"({"skills":{"_keys":5,"_values":[]}})", "field 'skills._keys': expected an array"},
        {R"([1,2])", "expected an object"},
        {R"({"curLevel":)", "not valid JSON"},
        {"", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // Starts filled rather than default, so a read that stored some members before it failed
        // would show. In the "inners" row the first element is good and must still not be kept.
        Record record = FilledRecord();
        std::string error;
        EXPECT_FALSE(FromJson(c.text, record, &error)) << c.text;
        EXPECT_NE(error.find(c.inError), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(record, FilledRecord()) << c.text;
    }
}

// A lenient read keeps everything that reads: only the part that does not keeps its default (a field)
// or is left out (an element), and each such part is described once.
TEST(JsonRecord, ALenientReadKeepsWhatReadsAndDescribesEachPartThatDoesNot) {
    struct Case {
        const char* text;
        std::function<void(Record&)> expect;  // applied to a record that read everything but the bad part
        // Whole messages in the order reported, unlike the partial texts of the strict test.
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {R"({"curLevel":"lots","name":"Ann"})",
         [](Record& r) { r.name = "Ann"; },
         {"field 'curLevel': expected an integer, got a string; it keeps its default 1"}},
        {R"({"grid":[1,"x",3],"music":false})",
         [](Record& r) {
             // The list closes up around the bad element: 3 moves from position 1 + 1 to position
             // 1, while the message still names its neighbour by its place in the text, grid[1].
             r.grid = {1, 3};
             r.music = false;
         },
         {"field 'grid[1]': expected an integer, got a string; the element is left out"}},
        {R"({"inner":{"level":true,"tag":"t"},"coins":4})",
         [](Record& r) {
             r.inner.tag = "t";
             r.coins = 4;
         },
         {"field 'inner.level': expected an integer, got a boolean; it keeps its default 1"}},
        {R"({"inner":[],"volume":"loud","curLevel":4294967296})",
         [](Record&) {},
         // in the record's field order
         {"field 'curLevel': integer 4294967296 is out of range; it keeps its default 1",
          "field 'volume': expected a number, got a string; it keeps its default 0.5",
          "field 'inner': expected an object, got an array; it keeps its default "
          "{\"level\":1,\"tag\":\"none\"}"}},
        {R"({"skills":{"_keys":[1,"two",3],"_values":[10,20,30]}})",
         [](Record& r) {
             // A bad key takes its value with it. The 20 is dropped along with "two", so 3 still
             // pairs with 30 instead of sliding to 20.
             r.skills.Set(1, 10);
             r.skills.Set(3, 30);
         },
         {"field 'skills._keys[1]': expected an integer, got a string; the pair is left out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Record read;
        std::vector<std::string> problems;
        std::string error;
        // Returns true even though parts were bad; the problems list is the only sign of them.
        ASSERT_TRUE(engine::json::FromJsonLeniently(c.text, read, problems, &error)) << error;
        // Built from the defaults and then given only what should have been read, so anything else
        // the read changed would show.
        Record expected;
        c.expect(expected);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(problems, c.problems);
    }
    // Text that is not a record at all is refused whole, the value untouched.
    for (const char* text : {"[1,2]", "null", R"({"curLevel":)"}) {
        // Null is refused for a whole record, though as the value of a single field it just keeps
        // the default.
        Record record = FilledRecord();
        std::vector<std::string> problems;
        EXPECT_FALSE(engine::json::FromJsonLeniently(text, record, problems)) << text;
        EXPECT_EQ(record, FilledRecord()) << text;
    }
}

TEST(JsonRecord, NonFiniteFloatsReadBackAsTheDefault) {
    // JSON has no NaN: it is written as null, and null keeps the default instead of failing the record.
    Record record;
    record.volume = std::numeric_limits<float>::quiet_NaN();
    record.curLevel = 3;
    Record read;
    ASSERT_TRUE(FromJson(ToJson(record), read));
    // Both the written record and the target began with volume 0.5, so the NaN is lost and the
    // default stands. The check on curLevel shows that the rest of the record was still read.
    EXPECT_EQ(read.volume, 0.5f);
    EXPECT_EQ(read.curLevel, 3);
}

TEST(JsonRecord, TextThatIsNotUtf8IsWrittenAsValidJson) {
    Record record;
    // The bytes 0xFF and 0xFE never occur in valid UTF-8, so they cannot be copied into the text
    // as they are.
    record.name = "bad\xff\xfe";
    std::string text = ToJson(record);
    Record read;
    ASSERT_TRUE(FromJson(text, read)) << text;
    // Only the readable start is compared, which leaves open what the two bad bytes turn into.
    EXPECT_EQ(read.name.substr(0, 3), "bad");
}

}  // namespace
