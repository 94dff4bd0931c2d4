/*
 * Drives the debug console as a user would, by passing whole text lines to Run. The fixture
 * registers three commands with typed parameters, which record their calls in a shared list, and
 * listens to the debug log, sorting messages into errors and plain logs. A test then compares what
 * was called with what was said. Console, log and call list are global state, so the fixture
 * clears them going in and puts the console and log back coming out.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "engine/core/Debug.h"

namespace {

using engine::Debug;
using engine::DebugConsole;

// Static because the commands are plain functions with no fixture to write to; the fixture
// constructor empties it for each test.
struct Seen {
    static inline std::vector<std::string> calls;
};
// std::to_string prints a float with six decimals, so 0.5 is recorded as "0.500000" and -2 as
// "-2.000000".
void Add(int a, float b) {
    Seen::calls.push_back(std::to_string(a) + "+" + std::to_string(b));
}
void Name(std::string text) {
    Seen::calls.push_back(text);
}
// Stands for a command that fails while running; Run must turn the exception into a logged error
// that carries its text.
void Boom() {
    throw std::invalid_argument("the cellar is flooded");
}

class DebugConsoleTest : public ::testing::Test {
protected:
    DebugConsoleTest() {
        Debug::SetEcho(false);
        DebugConsole::Clear();
        Seen::calls.clear();
        DebugConsole::AddCommand("add", "Adds two numbers", &Add);
        DebugConsole::AddCommand("name", "", &Name);
        DebugConsole::AddCommand("boom", "", &Boom);
        // The listener captures this, so the destructor must remove it by key before the fixture
        // goes away.
        key = Debug::onLog.Add(
            [this](const std::string& m, bool isError) { (isError ? errors : logs).push_back(m); });
    }
    ~DebugConsoleTest() override {
        Debug::onLog.Remove(key);
        DebugConsole::Clear();
        DebugConsole::SetPopupEnabled(false);
        Debug::SetEcho(true);
    }
    std::vector<std::string> errors, logs;
    engine::ListenerKey key;
};

TEST_F(DebugConsoleTest, GoodLinesRunWithTheirTypedArguments) {
    EXPECT_TRUE(DebugConsole::Run("add 3 0.5"));
    EXPECT_TRUE(DebugConsole::Run("  add\t+7   -2 "));
    EXPECT_TRUE(DebugConsole::Run("name \"two words\""));
    EXPECT_EQ(Seen::calls, (std::vector<std::string>{"3+0.500000", "7+-2.000000", "two words"}));
    EXPECT_TRUE(errors.empty());
}

// Every refused line says what was wrong, runs nothing, and never throws out of the console.
TEST_F(DebugConsoleTest, BadLinesAreAnsweredWithWhatWasWrong) {
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"", "nothing to run"},
        {"   ", "nothing to run"},
        {"jump 3", "unknown command \"jump\""},
        {"ADD 1 2", "unknown command \"ADD\""},
        {"add 1", "\"add\" takes 2 arguments (int, float), got 1"},
        {"add 1 2 3", "got 3"},
        {"boom now", "\"boom\" takes 0 arguments, got 1"},
        {"add x 2", "\"add\" argument 1: \"x\" is not an int"},
        {"add 1.5 2", "argument 1: \"1.5\" is not an int"},
        {"add 99999999999 2", "\"99999999999\" is not an int"},
        {"add 1 nan", "argument 2: \"nan\" is not a float"},
        {"add 1 inf", "is not a float"},
        {"add 1 2f", "is not a float"},
        {"name \"open", "unclosed quote"},
        {"boom", "\"boom\" failed: the cellar is flooded"},
    };
    for (const auto& c : cases) {
        // Emptied for each line, so the size check below proves that this line gave exactly one
        // error.
        errors.clear();
        EXPECT_FALSE(DebugConsole::Run(c.line)) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << c.line << " said: " << errors[0];
    }
    // Checked once after the loop: not one of the refused lines reached a recording command, even
    // those whose first argument was good.
    EXPECT_TRUE(Seen::calls.empty());
}

TEST_F(DebugConsoleTest, HelpListsCommandsAndALaterCommandReplacesOneOfTheSameName) {
    DebugConsole::AddCommand("name", "Says a name", &Name);
    // Still three: the second "name" took the place of the first instead of standing beside it.
    EXPECT_EQ(DebugConsole::Commands().size(), 3u);
    EXPECT_TRUE(DebugConsole::Run("help"));
    // Help arrives as one log message holding the whole list, not one message per command.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("add (int, float): Adds two numbers"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("name (string): Says a name"), std::string::npos) << logs[0];
    EXPECT_TRUE(DebugConsole::RemoveCommand("add"));
    // The first removal already took it out, and the return value tells the two apart.
    EXPECT_FALSE(DebugConsole::RemoveCommand("add"));
    EXPECT_FALSE(DebugConsole::Run("add 1 2"));
}

TEST_F(DebugConsoleTest, PopupFlagRaisesOnlyOnAChange) {
    std::vector<bool> seen;
    auto k = DebugConsole::OnPopupEnabledChanged.Add([&](bool on) { seen.push_back(on); });
    DebugConsole::SetPopupEnabled(true);
    // Setting the value it already has must raise nothing, which is why seen ends with two entries
    // after three calls.
    DebugConsole::SetPopupEnabled(true);
    DebugConsole::SetPopupEnabled(false);
    // The listener holds a reference to the local seen, and the fixture destructor sets the flag
    // again after seen is gone.
    DebugConsole::OnPopupEnabledChanged.Remove(k);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
