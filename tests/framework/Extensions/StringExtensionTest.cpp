/*
 * Checks text matching, word splitting, capitalizing and number parsing with tables of inputs and
 * expected results. The helpers are called on plain text, so the tests share no state. The tables
 * concentrate on the borders: empty text, runs of capitals, digits, characters of several bytes,
 * and numbers that are nearly well formed.
 */
#include "framework/Extensions/StringExtension.h"

#include <gtest/gtest.h>

namespace Oxbrace {
namespace {

TEST(StringExtension, IsMatchWithFollowsTheMatchType) {
    struct Case {
        const char* text;
        const char* compared;
        EStringMatchType type;
        bool expected;
    };
    // The match has a direction: the first text must contain the second, so "Play" does not match
    // "PlayButton" although the reverse would.
    const Case cases[] = {
        {"Button", "button", EStringMatchType::Exactly, false},
        {"Button", "Button", EStringMatchType::Exactly, true},
        {"Button", "button", EStringMatchType::Exactly_IgnoreCase, true},
        {"Button", "buttons", EStringMatchType::Exactly_IgnoreCase, false},
        {"PlayButton", "button", EStringMatchType::Contains_IgnoreCase, true},
        {"PlayButton", "button", EStringMatchType::Contains, false},
        {"PlayButton", "Button", EStringMatchType::Contains, true},
        {"PlayButton", "", EStringMatchType::Contains, true},
        {"Play", "PlayButton", EStringMatchType::Contains_IgnoreCase, false},
        // An unknown match type compares exactly.
        {"Button", "Button", static_cast<EStringMatchType>(9), true},
        {"Button", "button", static_cast<EStringMatchType>(9), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMatchWith(c.text, c.compared, c.type), c.expected)
            << c.text << " / " << c.compared << " / " << static_cast<int>(c.type);
}

// The last argument says whether case is ignored. An empty search text is found in any text, but
// nothing else is found in an empty one.
TEST(StringExtension, ContainsWithAndWithoutCase) {
    EXPECT_TRUE(Contains("CoinBar", "Bar", false));
    EXPECT_FALSE(Contains("CoinBar", "bar", false));
    EXPECT_TRUE(Contains("CoinBar", "BAR", true));
    EXPECT_TRUE(Contains("CoinBar", "", true));
    EXPECT_FALSE(Contains("", "x", true));
}

TEST(StringExtension, SplitCamelCase) {
    // A run of capitals stays together until the capital that starts the next word: in
    // "playerHPBar" the B belongs to "Bar", which leaves "HP". A digit forms a word of its own,
    // and the first letter is raised.
    const std::pair<const char*, const char*> cases[] = {
        {"playerHPBar", "Player HP Bar"},
        {"HPBar", "HP Bar"},
        {"UIManager", "UI Manager"},
        {"level2Boss", "Level 2 Boss"},
        {"simple", "Simple"},
        {"a", "A"},
        {"", ""},
    };
    for (auto [input, expected] : cases) EXPECT_EQ(SplitCamelCase(input), expected) << input;
}

// The literal is written in two pieces because a hex escape takes as many hex digits as follow,
// and the B and a of "Bar" would be read as part of it.
TEST(StringExtension, SplitCamelCaseNeverBreaksAMultiByteCharacter) {
    // "cafe" with an accented e, then "Bar": the two bytes of the accented letter must stay together.
    const std::string split = SplitCamelCase(
        "caf\xC3\xA9"
        "Bar");
    // Finds the two bytes only if they are still next to each other; a space put between them
    // would fail here.
    EXPECT_NE(split.find("\xC3\xA9"), std::string::npos) << split;
    EXPECT_NE(split.find("Bar"), std::string::npos) << split;
}

TEST(StringExtension, CapitalizeFirstChar) {
    // Text that starts with a digit, or is empty, comes back as it was.
    const std::pair<const char*, const char*> cases[] = {
        {"hello", "Hello"}, {"Hello", "Hello"}, {"h", "H"}, {"1st", "1st"}, {"", ""},
    };
    for (auto [input, expected] : cases) EXPECT_EQ(CapitalizeFirstChar(input), expected) << input;
}

TEST(StringExtension, TryParseToFloatReadsOnlyTheInvariantNumberForm) {
    // Blanks around the number are allowed, but the rest must be a number from start to end:
    // "1.5x" gives 0, not 1.5. "1e50" is well formed but larger than a float can hold, and gives 0
    // too. A caller cannot tell a failure from a real zero by the result.
    const std::pair<const char*, float> cases[] = {
        {"1.5e2", 150.0f}, {"  -2.25\t", -2.25f}, {"+3", 3.0f},  {".5", 0.5f},  {"5.", 5.0f},
        {"1E-2", 0.01f},   {"abc", 0.0f},         {"", 0.0f},    {"   ", 0.0f}, {"1,5", 0.0f},
        {"1.5x", 0.0f},    {"+-1", 0.0f},         {"inf", 0.0f}, {"nan", 0.0f}, {"0x10", 0.0f},
        {"1e", 0.0f},      {"1e50", 0.0f},        {"- 1", 0.0f},
    };
    for (auto [text, expected] : cases)
        EXPECT_FLOAT_EQ(TryParseToFloat(text), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace Oxbrace
