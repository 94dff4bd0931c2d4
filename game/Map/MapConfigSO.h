#pragma once

#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Map/MapData.h"

namespace Quillfen {

// The map rows in the order the collection shows them. Every row's battlefield look is read when the
// table loads, so a missing or broken look stops loading instead of leaving a blank battlefield; the
// starting map and the seasonal map that a new profile is given must both have rows.
class MapConfigSO : public Oxbrace::GoogleSheetConfigSO<MapData> {
public:
    static constexpr const char* TSV_PATH = "config/maps.tsv";

    MapConfigSO() { SetTsvCachePath(TSV_PATH); }

    std::vector<MapData>& MapDatas() { return _datas; }
    const std::vector<MapData>& MapDatas() const { return _datas; }

    // The first row with that id; null when there is none.
    MapData* GetMapData(int id);
    const MapData* GetMapData(int id) const;

protected:
    void PrepareRows(std::vector<MapData>& rows, const Oxbrace::SheetTable& table) override;
};

}  // namespace Quillfen
