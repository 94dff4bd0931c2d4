#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

// The console: plain message and error lines. Tests listen to onLog to read what was said.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    // Silences stdout/stderr while keeping onLog (tests that expect errors).
    static void SetEcho(bool echo);

    static inline Event<const std::string&, bool> onLog;  // message, isError
};

}  // namespace engine
