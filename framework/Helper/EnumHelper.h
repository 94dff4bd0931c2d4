#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Oxbrace {

// C++ cannot list an enumeration's members by itself, so an enumeration that wants EnumHelper names
// them once beside its declaration:
//
//     template <> struct EnumMembers<EColor> {
//         static constexpr std::array<std::pair<EColor, std::string_view>, 2> list{{{EColor::Red, "Red"},
//                                                                                  {EColor::Blue, "Blue"}}};
//     };
template <class T>
struct EnumMembers;

template <class T>
concept ListedEnum = std::is_enum_v<T> && requires {
    EnumMembers<T>::list;
};

// Tables of an enumeration's members, walked in ascending order of their values read as unsigned
// 32-bit numbers (so negative values come last).
template <ListedEnum T>
struct EnumHelper {
    static_assert(sizeof(std::underlying_type_t<T>) == sizeof(int32_t),
                  "EnumHelper works on 32-bit enumerations");

    // Two members with one value cannot both be keys: std::invalid_argument names them.
    static std::map<int, std::string> ConvertToDictionaryKeyInt() {
        std::map<int, std::string> result;
        for (const auto& [value, name] : Ordered()) {
            auto [at, added] = result.emplace(ToInt(value), std::string(name));
            if (!added) throw Duplicate(at->second, name);
        }
        return result;
    }
    static std::map<std::string, int, std::less<>> ConvertToDictionaryKeyString() {
        std::map<std::string, int, std::less<>> result;
        for (const auto& [value, name] : Ordered()) {
            if (result.contains(name))
                throw std::invalid_argument("EnumHelper: member name '" + std::string(name) +
                                            "' is listed twice");
            result.emplace(std::string(name), ToInt(value));
        }
        // The same value under two names makes the int-keyed table ambiguous; both tables refuse it.
        ConvertToDictionaryKeyInt();
        return result;
    }
    static std::vector<int> ConvertToListInt() {
        std::vector<int> result;
        for (const auto& member : Ordered()) result.push_back(ToInt(member.first));
        return result;
    }

private:
    using Member = std::pair<T, std::string_view>;

    static int ToInt(T value) { return static_cast<int>(static_cast<std::underlying_type_t<T>>(value)); }
    static std::vector<Member> Ordered() {
        std::vector<Member> members(EnumMembers<T>::list.begin(), EnumMembers<T>::list.end());
        std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
            return static_cast<uint32_t>(ToInt(a.first)) < static_cast<uint32_t>(ToInt(b.first));
        });
        return members;
    }
    static std::invalid_argument Duplicate(const std::string& first, std::string_view second) {
        return std::invalid_argument("EnumHelper: members '" + first + "' and '" + std::string(second) +
                                     "' share one value");
    }
};

}  // namespace Oxbrace
