/*
 * Defines the kinds of reward and the text that stands for each in a sheet. A new kind needs a
 * VALUES entry and a larger array size.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "framework/ConfigSO/SheetCell.h"

namespace Quillfen {

enum class ERewardType : int {
    Coin = 0,
    Unit = 1,
    Map = 2,
};

}  // namespace Quillfen

template <>
struct Oxbrace::SheetEnumNames<Quillfen::ERewardType> {
    static constexpr std::array<std::pair<Quillfen::ERewardType, std::string_view>, 3> VALUES{{
        {Quillfen::ERewardType::Coin, "Coin"},
        {Quillfen::ERewardType::Unit, "Unit"},
        {Quillfen::ERewardType::Map, "Map"},
    }};
};
