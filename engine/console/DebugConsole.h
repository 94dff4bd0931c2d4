#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/StaticEvent.h"

namespace engine {

// How one console argument is read from its token. Specialise for a type of your own; `Parse` returns
// false for a token that is not a value of the type.
template <class T>
struct ConsoleArg;

template <>
struct ConsoleArg<int> {
    static constexpr const char* NAME = "int";
    static bool Parse(std::string_view token, int& out) {
        const char* end = token.data() + token.size();
        auto [ptr, ec] = std::from_chars(token.data() + (token.starts_with('+') ? 1 : 0), end, out);
        return ec == std::errc{} && ptr == end && !token.empty();
    }
};

template <>
struct ConsoleArg<float> {
    static constexpr const char* NAME = "float";
    static bool Parse(std::string_view token, float& out) {
        std::string text(token);
        char* end = nullptr;
        out = std::strtof(text.c_str(), &end);
        return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
    }
};

template <>
struct ConsoleArg<std::string> {
    static constexpr const char* NAME = "string";
    static bool Parse(std::string_view token, std::string& out) {
        out = token;
        return true;
    }
};

// The in-game console of development builds: commands registered by name with a description, run
// from a typed line ("cheat.coin 500"). A line that cannot run is answered on the log with what was
// wrong, never by a crash: an unknown name, a wrong count of arguments, a token of the wrong type, or
// a command that threw.
class DebugConsole {
public:
    using Handler = std::function<void(const std::vector<std::string>& args)>;
    struct Command {
        std::string name;
        std::string description;
        std::vector<std::string> parameters;  // type names, for the help text and the count check
        Handler run;                          // gets exactly parameters.size() tokens
    };

    // A later command of the same name replaces the earlier one.
    static void AddCommand(Command command);
    template <class... Args>
    static void AddCommand(std::string name, std::string description, void (*action)(Args...)) {
        Handler run = [name, action](const std::vector<std::string>& args) { Invoke(name, action, args); };
        AddCommand(Command{std::move(name),
                           std::move(description),
                           {ConsoleArg<std::decay_t<Args>>::NAME...},
                           std::move(run)});
    }
    static bool RemoveCommand(std::string_view name);
    static void Clear();
    static const std::vector<Command>& Commands();
    static const Command* Find(std::string_view name);

    // Runs one line; "help" lists the commands. Returns false (and logs an error) when it could not run.
    static bool Run(std::string_view line);
    // Splits a line into tokens; a double-quoted token may hold blanks. False on an unclosed quote.
    static bool Tokenize(std::string_view line, std::vector<std::string>& tokens);
    static std::string HelpText();

    // The floating pop-up that shows the console over the game.
    static bool PopupEnabled() { return _popupEnabled; }
    static void SetPopupEnabled(bool enabled);
    static inline StaticEvent<bool> OnPopupEnabledChanged;

    // Thrown by a command's reader for a token it cannot take; Run reports it with the command's name.
    struct ArgumentError {
        std::string message;
    };

private:
    template <class... Args, size_t... I>
    static void InvokeAt(const std::string& name, void (*action)(Args...),
                         const std::vector<std::string>& args, std::index_sequence<I...>) {
        std::tuple<std::decay_t<Args>...> values;
        (ReadArg(name, I, args[I], std::get<I>(values)), ...);
        std::apply(action, values);
    }
    template <class... Args>
    static void Invoke(const std::string& name, void (*action)(Args...),
                       const std::vector<std::string>& args) {
        InvokeAt(name, action, args, std::index_sequence_for<Args...>{});
    }
    template <class T>
    static void ReadArg(const std::string& name, size_t index, const std::string& token, T& out) {
        if (!ConsoleArg<T>::Parse(token, out))
            throw ArgumentError{"\"" + name + "\" argument " + std::to_string(index + 1) + ": \"" + token +
                                "\" is not " + Article(ConsoleArg<T>::NAME) + " " + ConsoleArg<T>::NAME};
    }
    static const char* Article(std::string_view typeName);

    static inline bool _popupEnabled = false;
};

}  // namespace engine
