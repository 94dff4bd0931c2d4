/*
 * Keeps one program-wide list of named commands and runs them from typed lines. A line is split
 * into tokens: the first picks the command and the rest must match its parameter count before the
 * handler is called. Bad input and standard exceptions from a handler are logged and come back as
 * false. Clear is registered with RunStatics during static initialisation.
 */
#include "engine/console/DebugConsole.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/RunStatics.h"

namespace engine {

namespace {
// The commands are the ones the run's cheat panel adds.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add(&DebugConsole::Clear);

// A local static is built on first use, so commands can be added during static initialisation in
// any order.
std::vector<DebugConsole::Command>& Registry() {
    static std::vector<DebugConsole::Command> commands;
    return commands;
}

std::string Signature(const DebugConsole::Command& command) {
    std::string text;
    for (const std::string& parameter : command.parameters) text += (text.empty() ? "" : ", ") + parameter;
    return text;
}

// Returns false so that Run can log and leave in one statement.
bool Refuse(const std::string& message) {
    Debug::LogError("Console: " + message);
    return false;
}

}  // namespace

void DebugConsole::AddCommand(Command command) {
    auto& commands = Registry();
    auto same = std::find_if(commands.begin(), commands.end(),
                             [&](const Command& c) { return c.name == command.name; });
    // A command with the same name is replaced where it stands, so names stay unique and the help
    // keeps its order.
    if (same != commands.end())
        *same = std::move(command);
    else
        commands.push_back(std::move(command));
}

bool DebugConsole::RemoveCommand(std::string_view name) {
    auto& commands = Registry();
    auto found =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == name; });
    if (found == commands.end()) return false;
    commands.erase(found);
    return true;
}

void DebugConsole::Clear() {
    Registry().clear();
}

const std::vector<DebugConsole::Command>& DebugConsole::Commands() {
    return Registry();
}

// The pointer leads into the registry's vector, so adding, removing or clearing commands can
// invalidate it.
const DebugConsole::Command* DebugConsole::Find(std::string_view name) {
    for (const Command& command : Registry())
        if (command.name == name) return &command;
    return nullptr;
}

// Quotes count only at the start of a token: "a b" in quotes is one token and an empty pair is an
// empty argument, but a quote inside a word is an ordinary character. On an unclosed quote, tokens
// keeps what was read so far.
bool DebugConsole::Tokenize(std::string_view line, std::vector<std::string>& tokens) {
    tokens.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string token;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            token = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') token += line[i++];
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

std::string DebugConsole::HelpText() {
    std::string text;
    for (const Command& command : Registry()) {
        text += command.name;
        if (!command.parameters.empty()) text += " (" + Signature(command) + ")";
        if (!command.description.empty()) text += ": " + command.description;
        text += "\n";
    }
    return text;
}

bool DebugConsole::Run(std::string_view line) {
    std::vector<std::string> tokens;
    if (!Tokenize(line, tokens)) return Refuse("unclosed quote in \"" + std::string(line) + "\"");
    if (tokens.empty()) return Refuse("nothing to run");
    const std::string& name = tokens.front();
    // Tested before the lookup, so a registered command named "help" is not reached from here.
    if (name == "help") {
        Debug::Log(HelpText());
        return true;
    }
    const Command* command = Find(name);
    if (!command) return Refuse("unknown command \"" + name + "\"; \"help\" lists the commands");
    std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    if (args.size() != command->parameters.size())
        return Refuse("\"" + name + "\" takes " + std::to_string(command->parameters.size()) + " argument" +
                      (command->parameters.size() == 1 ? "" : "s") +
                      (command->parameters.empty() ? "" : " (" + Signature(*command) + ")") + ", got " +
                      std::to_string(args.size()));
    Handler run = command->run;  // a command may replace or remove itself while it runs
    try {
        run(args);
    } catch (const ArgumentError& error) {
        // An ArgumentError's message is logged as it is; other standard exceptions get the
        // command's name in front.
        return Refuse(error.message);
    } catch (const std::exception& error) {
        return Refuse("\"" + name + "\" failed: " + error.what());
    }
    return true;
}

void DebugConsole::SetPopupEnabled(bool enabled) {
    // OnPopupEnabledChanged is called only on a real change, after the new value is stored.
    if (enabled == _popupEnabled) return;
    _popupEnabled = enabled;
    OnPopupEnabledChanged(enabled);
}

// Goes by the first letter, not the sound: "int" gets "an", "float" gets "a", and so does an empty
// name.
const char* DebugConsole::Article(std::string_view typeName) {
    return !typeName.empty() &&
                   std::string_view("aeiouAEIOU").find(typeName.front()) != std::string_view::npos
               ? "an"
               : "a";
}

}  // namespace engine
