/*
 * Translates between KeyCode values and lower-case names through one table, where position i holds
 * the name of the enumerator with value i. KeyName indexes the table and KeyFromName searches it,
 * so the table and the enum must keep the same order.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <string_view>

namespace engine {

namespace {

// Indexed by KeyCode; the names are what config files, scripts and debug output use.
// clang-format off
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> KEY_NAMES = {
    "none", "escape", "return", "space", "backspace", "tab", "left", "right", "up", "down",
    "f1", "f2", "f3", "f4", "f5", "f12",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
};
// clang-format on
static_assert(KEY_NAMES.back() != nullptr, "every KeyCode needs a name");

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative arguments other than EOF, and a plain char above
        // 127 may be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

const char* KeyName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    // A negative value becomes a huge index in the cast, so this one bound covers both ends.
    return index < KEY_NAMES.size() ? KEY_NAMES[index] : "none";
}

KeyCode KeyFromName(const char* name) {
    if (name == nullptr) return KeyCode::None;
    std::string_view wanted(name);
    // An alias for reading only: KeyName(KeyCode::Return) gives "return".
    if (EqualsIgnoreCase(wanted, "enter")) return KeyCode::Return;
    for (size_t i = 0; i < KEY_NAMES.size(); ++i) {
        if (EqualsIgnoreCase(wanted, KEY_NAMES[i])) return static_cast<KeyCode>(i);
    }
    return KeyCode::None;
}

}  // namespace engine
