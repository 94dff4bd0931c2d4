#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

class UnitConfigSO;
class LevelConfigSO;

// Starts the game from scene "Main": records and save file, services, pools, the loading screen, the
// network check, then scene "Game" on top and the new-day check.
class MainManager : public Oxbrace::SingletonMono<MainManager> {
public:
    engine::Ref<engine::GameObject> _ingameDebugConsole;
    int playerUnitLM = 0;
    int enemyUnitLM = 0;
    int playerProjectileLM = 0;
    int enemyProjectileLM = 0;
    const UnitConfigSO* unitConfigSO = nullptr;
    const LevelConfigSO* levelConfigSO = nullptr;

    engine::Routine CRLoadGame();
    void RegisterAndLoadSave();
    engine::Routine CRLoadSceneAsync(std::string sceneName);

    // The save keys in registration order.
    static const char* const SAVE_KEYS[14];

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine CRFill(float value, float duration);
};

}  // namespace Quillfen
