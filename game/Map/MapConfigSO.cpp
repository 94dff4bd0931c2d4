/*
 * Looks up map rows by id and turns freshly read rows into usable ones. PrepareRows checks each
 * row's cells, loads its look, derives the card picture from that same look and then checks that
 * the required maps exist. The first problem found throws an error tied to a row and column, so
 * later rows go unchecked.
 */
#include "game/Map/MapConfigSO.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/anim/SkeletonDataLoader.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapPicture.h"

namespace Quillfen {

namespace {

// The look's first drawn part is its ground; null when it draws nothing.
const engine::SkeletonData::Part* GroundOf(const engine::SkeletonData& look) {
    for (const auto& part : look.parts)
        if (part.visible) return &part;
    return nullptr;
}

}  // namespace

MapData* MapConfigSO::GetMapData(int id) {
    auto found =
        std::find_if(_datas.begin(), _datas.end(), [id](const MapData& row) { return row.id == id; });
    // The pointer leads into _datas itself, so a caller's change to the row is seen by everyone,
    // and anything that reallocates the vector leaves it dangling.
    return found == _datas.end() ? nullptr : &*found;
}

const MapData* MapConfigSO::GetMapData(int id) const {
    // Casting const away is harmless here because the other overload only searches and changes
    // nothing.
    return const_cast<MapConfigSO*>(this)->GetMapData(id);
}

void MapConfigSO::PrepareRows(std::vector<MapData>& rows, const Oxbrace::SheetTable& table) {
    using EUnlockType = MapData::EUnlockType;
    for (size_t i = 0; i < rows.size(); ++i) {
        MapData& row = rows[i];
        if (row.displayName.empty()) throw table.ErrorAt(i, "displayName", "a map needs a name to show");
        // MapManager unlocks such a row when CurLevel > level - 1. Level 1 therefore needs one
        // win, while level 0 would give 0 > -1 and be open from the start.
        if (row.unlockType == EUnlockType::CompleteLevel && row.completeDisplayLevel < 1)
            throw table.ErrorAt(i, "completeDisplayLevel", "a CompleteLevel map needs a level of 1 or more");
        if (row.mapSpritePath.empty())
            throw table.ErrorAt(i, "mapSpritePath", "a map needs a battlefield look");
        // A loader failure is rethrown with the row and column added, so the message leads back to
        // the sheet cell.
        try {
            row.mapSprite = engine::SkeletonDataLoader::Load(row.mapSpritePath);
        } catch (const std::exception& e) {
            throw table.ErrorAt(i, "mapSpritePath", std::string("the look cannot be used: ") + e.what());
        }
        const engine::SkeletonData::Part* ground = GroundOf(*row.mapSprite);
        if (!ground)
            throw table.ErrorAt(i, "mapSpritePath", "the look " + row.mapSpritePath + " draws nothing");
        // The cards that show the map show the battlefield itself, in miniature.
        row.mapUISprite = engine::Sprite::Picture(std::make_shared<MapPicture>(row.mapSprite));
        // A placeholder until MapManager::CheckMapsStatus works out the real status from the save.
        row.status = MapData::EStatus::Locked;
    }
    for (int required : {MapManager::DEFAULT_MAP_ID, MapManager::CHRISTMAS_MAP_ID}) {
        bool present =
            std::any_of(rows.begin(), rows.end(), [&](const MapData& row) { return row.id == required; });
        if (!present) {
            // No existing row is at fault, so the index passed is the one just past the last row.
            throw table.ErrorAt(rows.size(), "id",
                                "the table has no map with id " + std::to_string(required) +
                                    ", which a new profile is given");
        }
    }
}

}  // namespace Quillfen
