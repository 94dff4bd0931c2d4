#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/StaticEvent.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Map/MapData.h"

namespace Quillfen {

class MapConfigSO;

// The selected battlefield, the reward maps claimed and the unlocked maps the player has been told
// about, saved under "MapManager". Every row's status is worked out again after loading, after a
// level change, a selection and a claim; the check only raises the Map badge, the collection's map
// page lowers it.
class MapManager : public Oxbrace::SingletonMono<MapManager>, public Oxbrace::SaveRecord<MapManager> {
public:
    struct SaveData {
        int curMapId = 0;
        std::vector<int> notifiedMaps;
        std::vector<int> claimedMapIds;
        bool alreadyAutoChooseChristmasMap = false;

        template <class V>
        void Fields(V& v) {
            v("curMapId", curMapId);
            v("notifiedMaps", notifiedMaps);
            v("claimedMapIds", claimedMapIds);
            v("alreadyAutoChooseChristmasMap", alreadyAutoChooseChristmasMap);
        }
    };

    static constexpr const char* SAVE_KEY = "MapManager";
    static constexpr int DEFAULT_MAP_ID = 1;
    // Chosen for every profile once, whatever its unlock type.
    static constexpr int CHRISTMAS_MAP_ID = 6;

    // The new selection's id.
    static inline engine::StaticEvent<int> OnCurMapIdChanged;
    // After every status check.
    static inline engine::StaticEvent<> OnCheckedMapsStatus;

    MapConfigSO* GetMapConfigSO() const { return _mapConfigSO; }

    int CurMapId() const { return _saveData.curMapId; }
    // Selects a map the player has (status Unlocked or already Selected). False, and nothing changes,
    // for an id no row has or a locked map: the battlefield needs a row for every id it is given, and a
    // locked map is not the player's to pick.
    bool SetCurMapId(int value);

    void CheckMapsStatus();
    // Records a reward map as the player's; listed again when claimed again.
    void ClaimMap(int mapId);
    // Lowers the Map badge and counts every unlocked map as told about.
    void ClearNotifyNewMapStatus();

    // Maps that a daily gift granted while nobody claimed them are claimed now.
    void OnAllDataLoaded() override;

    MapManager() = default;
    // The scene hands the manager its table.
    explicit MapManager(MapConfigSO* mapConfigSO);

protected:
    void OnSetData(bool hadText) override;
    void Start() override;
    void OnDestroy() override;

private:
    // --- set in the scene
    MapConfigSO* _mapConfigSO = nullptr;

    void UserData_OnCurLevelChanged(int curLevel);
    void ClaimOwedMaps();
    MapData::EStatus StatusOf(const MapData& row) const;
    bool IsNotified(int mapId) const;
    const MapData* FindRow(int mapId) const;

    friend class Oxbrace::SaveRecord<MapManager>;
    SaveData _saveData;
    bool _subscribed = false;
    engine::ListenerKey _levelKey;
};

}  // namespace Quillfen
