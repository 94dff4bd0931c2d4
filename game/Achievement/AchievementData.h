#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Sprite.h"
#include "framework/ConfigSO/SheetCell.h"

namespace Quillfen {

// An achievement row: win a level or own a unit, then claim its coins once.
struct AchievementData {
    enum class EConditionType : int { Level = 0, Unit = 1 };
    enum class EStatus : int { Locked = 0, CanClaim = 1, Claimed = 2 };

    int id = 0;
    std::string title;
    int reward = 0;            // coins
    std::string coinIconName;  // the sheet's column; the picture is `coinIcon`
    EConditionType type = EConditionType::Level;
    std::string unitId;                // Unit rows
    int completeDisplayLevel = 0;      // Level rows: the level as shown on screen (from 1) that must be won
    engine::Sprite coinIcon;           // filled when the table loads; not a column
    EStatus status = EStatus::Locked;  // worked out by AchievementManager; never saved

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("title", title);
        v("reward", reward);
        v("coinIconName", coinIconName);
        v("type", type);
        v("unitId", unitId);
        v("completeDisplayLevel", completeDisplayLevel);
    }
};

}  // namespace Quillfen

template <>
struct Oxbrace::SheetEnumNames<Quillfen::AchievementData::EConditionType> {
    using E = Quillfen::AchievementData::EConditionType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> VALUES{{
        {E::Level, "Level"},
        {E::Unit, "Unit"},
    }};
};
