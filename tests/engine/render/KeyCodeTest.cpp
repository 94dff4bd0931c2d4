/*
 * Checks that key codes and their names convert both ways: each code below Count has a name of its
 * own that reads back to the same code, and lookup ignores case, takes "enter" for Return and
 * answers None for unknown or null text.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(KeyCode, EveryKeyRoundTripsThroughAUniqueName) {
    std::set<std::string> seen;
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        auto key = static_cast<KeyCode>(i);
        const char* name = KeyName(key);
        // Stops at a null name, because building the std::string for the set from null is
        // undefined.
        ASSERT_NE(name, nullptr) << i;
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
}

TEST(KeyCode, NamesAreReadCaseInsensitively) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    const Case cases[] = {
        {"escape", KeyCode::Escape},
        {"ESCAPE", KeyCode::Escape},
        {"Return", KeyCode::Return},
        {"enter", KeyCode::Return},
        {"space", KeyCode::Space},
        {"BackSpace", KeyCode::Backspace},
        {"left", KeyCode::Left},
        {"Down", KeyCode::Down},
        {"F1", KeyCode::F1},
        {"f12", KeyCode::F12},
        {"a", KeyCode::A},
        {"Z", KeyCode::Z},
        {"0", KeyCode::Alpha0},
        {"9", KeyCode::Alpha9},
        // Unknown names
        {"", KeyCode::None},
        {"f13", KeyCode::None},
        {"escape ", KeyCode::None},
        {"aa", KeyCode::None},
        {"10", KeyCode::None},
        {"count", KeyCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << '"' << c.name << '"';
    EXPECT_EQ(KeyFromName(nullptr), KeyCode::None);
    EXPECT_STREQ(KeyName(KeyCode::Alpha5), "5");
    // Count is one past the last key, so KeyName answers with a fallback word here, not null.
    EXPECT_STREQ(KeyName(KeyCode::Count), "none");
}

}  // namespace
}  // namespace engine
