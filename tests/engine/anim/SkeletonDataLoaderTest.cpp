/*
 * Feeds looks to SkeletonDataLoader and checks both the data it builds and the messages it throws.
 * Texts written inline go through Parse, whose second argument is the source name shown in errors;
 * looks that are files go through Load, which finds them under the assets root and shares what it
 * has read. The plain tests work on the root as they find it. The SkeletonBaseTest ones need
 * several files that refer to each other, so that fixture swaps in a root of its own and clears
 * the loader's cache on both sides of the swap.
 */
#include "engine/anim/SkeletonDataLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/platform/Assets.h"

namespace engine {
namespace {

// Only std::runtime_error is caught, so an exception of another type escapes and fails the test
// that called. The path passed here is just a label for the messages; the look itself is the given
// text.
std::string ErrorOf(const std::string& text) {
    try {
        SkeletonDataLoader::Parse(text, "looks/test.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(SkeletonDataLoader, ReadsTheSampleFigure) {
    auto data = SkeletonDataLoader::Load("looks/sample_figure.json");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->source, "looks/sample_figure.json");
    // Compares the pointers, not the contents: a second read giving an equal figure would still
    // fail.
    EXPECT_EQ(SkeletonDataLoader::Load("looks/sample_figure.json"), data);  // read once, shared

    for (const char* name : {"Attack", "Die", "Idle", "Victory", "Walk"})
        EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    EXPECT_TRUE(data->FindAnimation("Idle")->loop);
    EXPECT_FALSE(data->FindAnimation("Die")->loop);

    const SkeletonData::Animation& attack = *data->FindAnimation("Attack");
    ASSERT_EQ(attack.events.size(), 2u);
    // SkeletonAnimationTest plays Attack for 60 frames, one second, and expects both hits by then,
    // so a hit moved to 1.0 or later breaks that test too.
    for (const auto& ev : attack.events) {
        EXPECT_EQ(ev.name, "hit");
        EXPECT_LT(ev.time, 1.0f);
    }
    // A far limb listed before the body still hangs from it.
    int armBack = data->FindPart("armBack");
    // Must stop the test on a negative index, since the cast to size_t below would turn it into a
    // huge one.
    ASSERT_GE(armBack, 0);
    EXPECT_EQ(data->parts[static_cast<size_t>(armBack)].parent, data->FindPart("body"));
    // A child may come before its parent in the list, so code that walks the parts in order can't
    // count on the parent having been handled already.
    EXPECT_LT(armBack, data->FindPart("body"));
}

TEST(SkeletonDataLoader, ReadsEveryFieldOfAPartAndItsKeys) {
    auto data = SkeletonDataLoader::Parse(R"({
      "parts": [ { "name": "joint", "shape": "none", "offset": [1, 2], "rotation": 30, "scale": 2 },
                 { "name": "blade", "parent": "joint", "shape": "polygon", "points": [[0,0],[1,0],[0,1]],
                   "center": [0.5, 0.5], "color": "#FF000080", "filled": false, "width": 0.1,
                   "scale": [1, 3] } ],
      "animations": { "Swing": { "duration": 2, "loop": true, "keys": { "blade": [
          { "t": 0, "offset": [1, 1], "scale": 2 }, { "t": 1, "x": 3, "rotation": 45 },
          { "t": 2, "scale": [1, 0.5] } ] } } }
    })",
                                          "inline");
    const auto& joint = data->parts[0];
    // The shape "none" makes a part that is not drawn but can still carry children, as this one
    // carries the blade.
    EXPECT_FALSE(joint.visible);
    EXPECT_EQ(joint.offset, Vec2(1, 2));
    EXPECT_EQ(joint.scale, Vec2(2, 2));
    const auto& blade = data->parts[1];
    EXPECT_EQ(blade.parent, 0);
    EXPECT_EQ(blade.shape, EShape::Polygon);
    EXPECT_EQ(blade.points.size(), 3u);
    EXPECT_EQ(blade.center, Vec2(0.5f, 0.5f));
    EXPECT_FALSE(blade.filled);
    // The colour's last two digits are its alpha: hex 80 is 128, about 0.502 once divided by 255.
    EXPECT_FLOAT_EQ(blade.color.a, 128 / 255.0f);
    EXPECT_EQ(blade.scale, Vec2(1, 3));

    // The 0 is a place in the list of timelines, not a part index: the blade is part 1, yet its
    // timeline comes first because the joint has no keys. TimelineOf, used further down, takes the
    // part index instead.
    const auto& tl = data->FindAnimation("Swing")->timelines.at(0);
    EXPECT_EQ(tl.x.size(), 2u);  // offset and x each set x
    EXPECT_EQ(tl.y.size(), 1u);
    EXPECT_EQ(tl.rotation.size(), 1u);
    EXPECT_EQ(tl.scaleY.size(), 2u);
    // Halfway between x = 1 at time 0 and x = 3 at time 1.
    EXPECT_FLOAT_EQ(SkeletonData::Sample(tl.x, 0.5f, 0), 2);
    // The key at time 1 sets no scale, so the line runs from 2 at time 0 straight to 0.5 at time
    // 2: three quarters along, 2 - 0.75 * 1.5 = 0.875.
    EXPECT_FLOAT_EQ(SkeletonData::Sample(tl.scaleY, 1.5f, 1), 0.875f);
    EXPECT_FLOAT_EQ(SkeletonData::Sample(tl.y, 1.5f, 0), 1);  // held after the last key
}

TEST(SkeletonDataLoader, MistakesNameTheFileAndTheField) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;  // follows "looks/test.json: "
    };
    // The text lands inside the array's brackets, so a case can pass several parts with commas
    // between them, as the duplicate and the loop do.
    auto withPart = [](const std::string& part) { return R"({ "parts": [ )" + part + R"( ] })"; };
    // The one part is "arm" and the animation is always "Attack", so keys for "arm" resolve, keys
    // for "leg" don't, and expected paths begin with animations.Attack.
    auto withAnim = [](const std::string& anim) {
        return R"({ "parts": [ { "name": "arm" } ], "animations": { "Attack": )" + anim + " } }";
    };
    // A path gives a part's index and, where it has one, its name. Of two clashing entries the
    // later is blamed: parts[1] for a repeated name, arm[1] for a key at 0.2 after one at 0.5. The
    // polygon with a size has no points either, and the size is what must be reported.
    const Case cases[] = {
        {"not JSON", "{ \"parts\": [", "not valid JSON"},
        {"no parts", "{}", "parts: missing"},
        {"a typo in a field name", withPart(R"({ "name": "a", "colour": "#FFFFFF" })"),
         "parts[0] (\"a\").colour: unknown field"},
        {"a part without a name", withPart(R"({ "shape": "rect" })"), "parts[0]: missing \"name\""},
        {"two parts of one name", withPart(R"({ "name": "a" }, { "name": "a" })"),
         "parts[1].name: a second part named \"a\""},
        {"an unknown parent", withPart(R"({ "name": "a", "parent": "torso" })"),
         "parts[0] (\"a\").parent: no part named \"torso\""},
        {"parents in a loop", withPart(R"({ "name": "a", "parent": "b" }, { "name": "b", "parent": "a" })"),
         "parent: parents loop: a -> b -> a"},
        {"an unknown shape", withPart(R"({ "name": "a", "shape": "star" })"), "\"star\" is not a shape"},
        {"a bad colour", withPart(R"({ "name": "a", "color": "blue" })"),
         "parts[0] (\"a\").color: \"blue\" is not a colour"},
        {"a polygon of two points",
         withPart(R"({ "name": "a", "shape": "polygon", "points": [[0,0],[1,1]] })"),
         "points: a polygon needs at least 3 points, got 2"},
        {"a size on a polygon", withPart(R"({ "name": "a", "shape": "polygon", "size": 1 })"),
         "size: only rect and circle parts have a size"},
        {"a text where a number belongs", withPart(R"({ "name": "a", "rotation": "90" })"),
         "rotation: expected a number, got a string"},
        {"a pair of three", withPart(R"({ "name": "a", "offset": [1, 2, 3] })"),
         "offset: expected [x, y], got an array of 3"},
        {"an animation without a duration", withAnim(R"({ "loop": true })"),
         "animations.Attack: missing \"duration\""},
        {"an event past the end",
         withAnim(
             R"({ "duration": 1, "events": [ { "name": "hit", "t": 0.4 }, { "name": "hit", "t": 1.5 } ] })"),
         "animations.Attack.events[1].t: 1.5 is past the animation's duration (1)"},
        {"an event without a time", withAnim(R"({ "duration": 1, "events": [ { "name": "hit" } ] })"),
         "animations.Attack.events[0]: missing \"t\""},
        {"keys for a part that does not exist", withAnim(R"({ "duration": 1, "keys": { "leg": [] } })"),
         "animations.Attack.keys.leg: no part named \"leg\""},
        {"keys out of order",
         withAnim(R"({ "duration": 1, "keys": { "arm": [ { "t": 0.5 }, { "t": 0.2 } ] } })"),
         "animations.Attack.keys.arm[1].t: 0.2 comes before the previous key's 0.5"},
        {"a typo in a key", withAnim(R"({ "duration": 1, "keys": { "arm": [ { "t": 0, "rotate": 5 } ] } })"),
         "animations.Attack.keys.arm[0].rotate: unknown field"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.text);
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix; the expected fragment may stand anywhere in the message.
        EXPECT_EQ(error.rfind("looks/test.json: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

// A look laid over a base, in a scratch assets folder.
class SkeletonBaseTest : public testing::Test {
protected:
    SkeletonBaseTest() : _savedRoot(Assets::Root()) {
        // mkdtemp: tests run side by side in separate processes, and a fixture's address is the
        // same in each of them.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillfen-looks-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so the pattern has to be a writable
        // string and holds the folder's path afterwards. A throw here leaves the assets root
        // untouched, which matters because the destructor won't run.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
        _dir = pattern;
        std::filesystem::create_directories(_dir / "looks");
        Assets::SetRoot(_dir.string());
        // Drops looks read under the former root, so none of them can answer for a scratch file of
        // the same path.
        SkeletonDataLoader::ClearCache();
    }
    ~SkeletonBaseTest() override {
        // The root goes back and the cache is emptied before the folder is deleted, so later tests
        // in this process get neither a root that is gone nor a scratch look.
        Assets::SetRoot(_savedRoot);
        SkeletonDataLoader::ClearCache();
        std::filesystem::remove_all(_dir);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a Load. It creates no folders: paths must stay within "looks", which the constructor
        // made.
        std::ofstream(_dir / relative) << text;
    }

private:
    std::string _savedRoot;
    std::filesystem::path _dir;
};

TEST_F(SkeletonBaseTest, ALookChangesOnlyWhatItNamesOfItsBase) {
    Write("looks/base.json", R"({
      "parts": [ { "name": "body", "color": "#0000FF", "size": [1, 2] },
                 { "name": "arm", "parent": "body" } ],
      "animations": {
        "Attack": { "duration": 1, "events": [ { "name": "hit", "t": 0.5 } ],
                    "keys": { "arm": [ { "t": 0, "rotation": 10 } ], "body": [ { "t": 0, "y": 1 } ] } },
        "Idle": { "duration": 1, "loop": true } } })");
    Write("looks/strong.json", R"({ "base": "looks/base.json",
      "parts": [ { "name": "body", "color": "#FF0000" },
                 { "name": "crown", "parent": "body", "shape": "circle" } ],
      "animations": { "Attack": { "events": [ { "name": "hit", "t": 0.2 }, { "name": "hit", "t": 0.6 } ],
                                  "keys": { "arm": [ { "t": 0, "rotation": 50 } ] } } } })");
    auto data = SkeletonDataLoader::Load("looks/strong.json");
    // Parts are matched by name: "body" changes in place at index 0, "arm" stays at 1 and the new
    // "crown" is added at 2.
    ASSERT_EQ(data->parts.size(), 3u);
    EXPECT_EQ(data->parts[0].color, Color::Red());
    EXPECT_EQ(data->parts[0].size, Vec2(1, 2));  // kept from the base
    EXPECT_EQ(data->parts[2].name, "crown");
    const auto& attack = *data->FindAnimation("Attack");
    EXPECT_FLOAT_EQ(attack.duration, 1);
    // A look's event list replaces the base's rather than adding to it, which would give 3.
    EXPECT_EQ(attack.events.size(), 2u);
    ASSERT_NE(attack.TimelineOf(0), nullptr);  // the body's keys come from the base
    // Keys are laid over part by part: the arm's 50 takes the place of the base's 10, while the
    // body, which the look gives no keys, keeps its own.
    EXPECT_FLOAT_EQ(attack.TimelineOf(1)->rotation[0].value, 50);
    EXPECT_NE(data->FindAnimation("Idle"), nullptr);
}

TEST_F(SkeletonBaseTest, BaseMistakesAreReported) {
    // These two name each other as base, so reading the first leads back to itself while it is
    // still being read.
    Write("looks/a.json", R"({ "base": "looks/b.json", "parts": [ { "name": "x" } ] })");
    Write("looks/b.json", R"({ "base": "looks/a.json" })");
    Write("looks/orphan.json", R"({ "base": "looks/missing.json" })");
    Write("looks/bad-over.json",
          R"({ "base": "looks/plain.json", "parts": [ { "name": "x", "sise": 1 } ] })");
    Write("looks/plain.json", R"({ "parts": [ { "name": "x" } ] })");
    struct Case {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"looks/a.json", "\"looks/a.json\" is already being read"},
        {"looks/orphan.json", "looks/orphan.json: base: cannot read \"looks/missing.json\""},
        {"looks/bad-over.json",
         "looks/bad-over.json (on base looks/plain.json): parts[0] (\"x\").sise: unknown field"},
        {"looks/nowhere.json", "looks/nowhere.json: cannot read the look"},
    };
    for (const Case& c : cases) {
        try {
            SkeletonDataLoader::Load(c.file);
            // Without this, a look that loads without throwing would pass unnoticed. It doesn't
            // end the test, so the remaining cases still run.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
