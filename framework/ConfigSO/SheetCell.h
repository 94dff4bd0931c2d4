#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

namespace Oxbrace {

// Names of an enumeration's values as a sheet may write them. A table whose rows hold an enumeration
// specialises this with `static constexpr std::array<std::pair<E, std::string_view>, N> VALUES`; a cell
// may then give either the name (any case) or the value's number.
template <class E>
struct SheetEnumNames;

template <class E>
concept NamedSheetEnum = std::is_enum_v<E> && requires {
    { SheetEnumNames<E>::VALUES.size() } -> std::convertible_to<size_t>;
};

// The text of one sheet cell read as a field's type. Read returns false when the text is not a value
// of the type; Expected says what was wanted, for the message.
template <class T>
struct SheetCell;

template <>
struct SheetCell<std::string> {
    static std::string Expected() { return "a text"; }
    static bool Read(std::string_view text, std::string& out) {
        out.assign(text);
        return true;
    }
};

namespace detail {
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The whole text must be the number: "12x", " 12" and "" are not numbers.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        result = std::from_chars(text.data(), end, value, std::chars_format::general);
    } else {
        result = std::from_chars(text.data(), end, value, 10);
    }
    if (result.ec != std::errc() || result.ptr != end) return false;
    out = value;
    return true;
}
}  // namespace detail

// Spreadsheets export TRUE and FALSE; any case and 1 or 0 are taken too.
template <>
struct SheetCell<bool> {
    static std::string Expected() { return "TRUE or FALSE"; }
    static bool Read(std::string_view text, bool& out) {
        if (detail::EqualsIgnoringCase(text, "true") || text == "1") {
            out = true;
            return true;
        }
        if (detail::EqualsIgnoringCase(text, "false") || text == "0") {
            out = false;
            return true;
        }
        return false;
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct SheetCell<T> {
    static std::string Expected() { return "a whole number"; }
    static bool Read(std::string_view text, T& out) { return detail::ParseWhole(text, out); }
};

// A decimal point, never a comma, whatever the author's locale; infinities and NaN are refused.
template <class T>
requires std::is_floating_point_v<T>
struct SheetCell<T> {
    static std::string Expected() { return "a finite number"; }
    static bool Read(std::string_view text, T& out) {
        T value{};
        if (!detail::ParseWhole(text, value) || !std::isfinite(value)) return false;
        out = value;
        return true;
    }
};

template <class E>
requires std::is_enum_v<E>
struct SheetCell<E> {
    using Underlying = std::underlying_type_t<E>;

    static std::string Expected() {
        if constexpr (NamedSheetEnum<E>) {
            std::string names;
            for (const auto& [value, name] : SheetEnumNames<E>::VALUES) {
                if (!names.empty()) names += ", ";
                names += std::string(name) + " (" + std::to_string(static_cast<long long>(value)) + ")";
            }
            return "one of " + names;
        } else {
            return "a whole number";
        }
    }

    static bool Read(std::string_view text, E& out) {
        if constexpr (NamedSheetEnum<E>) {
            for (const auto& [value, name] : SheetEnumNames<E>::VALUES) {
                if (detail::EqualsIgnoringCase(text, name)) {
                    out = value;
                    return true;
                }
            }
            Underlying raw{};
            if (!detail::ParseWhole(text, raw)) return false;
            // A number that names no value would slip past every switch on the enumeration.
            for (const auto& [value, name] : SheetEnumNames<E>::VALUES) {
                if (static_cast<Underlying>(value) == raw) {
                    out = value;
                    return true;
                }
            }
            return false;
        } else {
            Underlying raw{};
            if (!detail::ParseWhole(text, raw)) return false;
            out = static_cast<E>(raw);
            return true;
        }
    }
};

}  // namespace Oxbrace
