#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/SkeletonData.h"
#include "engine/ui/Sprite.h"
#include "framework/ConfigSO/SheetCell.h"

namespace Quillfen {

// A battlefield background and how the player gets it: from the start, by winning a level, or as a
// ladder reward.
struct MapData {
    enum class EUnlockType : int { Default = 0, CompleteLevel = 1, Reward = 2 };
    enum class EStatus : int { Locked = 0, Unlocked = 1, Selected = 2 };

    int id = 0;
    std::string displayName;
    EUnlockType unlockType = EUnlockType::Default;
    int completeDisplayLevel =
        0;                      // CompleteLevel rows: the level as shown on screen (from 1) that must be won
    std::string mapUIPath;      // the sheet's column; the picture is `mapUISprite`
    std::string mapSpritePath;  // the look of the battlefield under assets/ ("looks/Maps/meadow.json")
    // Filled when the table loads; not columns. The battlefield is a still figure drawn from shapes,
    // the collection card a swatch of its ground.
    engine::Sprite mapUISprite;
    std::shared_ptr<const engine::SkeletonData> mapSprite;
    EStatus status = EStatus::Locked;  // worked out by MapManager; never saved

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("displayName", displayName);
        v("unlockType", unlockType);
        v("completeDisplayLevel", completeDisplayLevel);
        v("mapUIPath", mapUIPath);
        v("mapSpritePath", mapSpritePath);
    }
};

}  // namespace Quillfen

template <>
struct Oxbrace::SheetEnumNames<Quillfen::MapData::EUnlockType> {
    using E = Quillfen::MapData::EUnlockType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> VALUES{{
        {E::Default, "Default"},
        {E::CompleteLevel, "CompleteLevel"},
        {E::Reward, "Reward"},
    }};
};
