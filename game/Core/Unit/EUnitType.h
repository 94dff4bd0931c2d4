/*
 * Pairs the unit families with their text, once in ToString and once in the SheetEnumNames table;
 * a new family needs an entry in both.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "framework/ConfigSO/SheetCell.h"

namespace Quillfen {

// A unit's family.
enum class EUnitType : int {
    Melee = 0,
    Ranged = 1,
};

inline const char* ToString(EUnitType type) {
    // A value other than Melee gives "Ranged".
    return type == EUnitType::Melee ? "Melee" : "Ranged";
}

}  // namespace Quillfen

template <>
struct Oxbrace::SheetEnumNames<Quillfen::EUnitType> {
    static constexpr std::array<std::pair<Quillfen::EUnitType, std::string_view>, 2> VALUES{{
        {Quillfen::EUnitType::Melee, "Melee"},
        {Quillfen::EUnitType::Ranged, "Ranged"},
    }};
};
