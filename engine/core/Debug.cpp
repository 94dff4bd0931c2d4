/*
 * Prints each message while echo is on, then passes it to the onLog listeners whether or not it
 * was printed.
 */
#include "engine/core/Debug.h"

#include <cstdio>

namespace engine {

namespace {
bool g_echo = true;
}

void Debug::Log(std::string_view message) {
    // The precision bounds the read, as a string_view need not be null-terminated.
    if (g_echo) std::fprintf(stdout, "%.*s\n", static_cast<int>(message.size()), message.data());
    if (!onLog.Empty()) onLog.Invoke(std::string(message), false);
}

void Debug::LogError(std::string_view message) {
    if (g_echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    if (!onLog.Empty()) onLog.Invoke(std::string(message), true);
}

void Debug::SetEcho(bool echo) {
    g_echo = echo;
}

}  // namespace engine
