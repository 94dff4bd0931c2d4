#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Save/ISaveable.h"
#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

class UnitConfigSO;
class LevelConfigSO;

// Starts the game from scene "Main": records and save file, services, pools, the loading screen, the
// network check, then scene "Game" on top and the new-day check.
class MainManager : public Oxbrace::SingletonMono<MainManager> {
public:
    int playerUnitLM = 0;
    int enemyUnitLM = 0;
    int playerProjectileLM = 0;
    int enemyProjectileLM = 0;
    const UnitConfigSO* unitConfigSO = nullptr;
    const LevelConfigSO* levelConfigSO = nullptr;

    engine::Routine CRLoadGame();
    void RegisterAndLoadSave();
    engine::Routine CRLoadSceneAsync(std::string sceneName);

    // A saved record as start-up registers it: its key, and its owner while that is alive.
    struct SavedRecord {
        const char* saveKey;
        Oxbrace::ISaveable* (*liveOwner)();
    };
    // In registration order, which is the order of the save file. The order matters: the shop (8th)
    // runs the new-day check once all are loaded, so a new day reaches the daily gift, the ladder and the
    // shop after every record has its data.
    static const std::array<SavedRecord, 14> SAVED_RECORDS;

    MainManager() = default;
    // The scene hands the start-up the debug console, which it wakes in development builds.
    explicit MainManager(engine::GameObject* ingameDebugConsole);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _ingameDebugConsole;

    engine::Routine CRFill(float value, float duration);
    void SaveManager_OnSaveFailing();

    engine::ListenerKey _saveFailingKey;
};

}  // namespace Quillfen
