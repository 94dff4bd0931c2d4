#include "game/Core/TutorialManager.h"

#include <stdexcept>

#include "engine/json/Json.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"

namespace Quillfen {

void TutorialManager::SetTutorialStep(ETutorialStep value) {
    if (value == _saveData.tutorialStep) return;
    MarkChanged();
    _saveData.tutorialStep = value;
    OnTutorialStepChanged.Invoke(value);
}

void TutorialManager::OnSetData(bool) {
    int step = static_cast<int>(_saveData.tutorialStep);
    if (step < static_cast<int>(ETutorialStep::BuyRanged) ||
        step > static_cast<int>(ETutorialStep::Completed)) {
        throw std::runtime_error(std::string("record \"") + SAVE_KEY + "\": tutorialStep " +
                                 std::to_string(step) + " is not a tutorial step (0 to 6)");
    }
    ListenForSpawns(!IsCompleted());
}

void TutorialManager::OnDestroy() {
    ListenForSpawns(false);
    Oxbrace::SingletonMono<TutorialManager>::OnDestroy();
}

// A load can run more than once in a session; one subscription is enough.
void TutorialManager::ListenForSpawns(bool listen) {
    if (listen == _listening) return;
    _listening = listen;
    if (listen)
        GameManager::OnSpawnedEnemy.Add(this, &TutorialManager::GameManager_OnSpawnedEnemy);
    else
        GameManager::OnSpawnedEnemy.Remove(this, &TutorialManager::GameManager_OnSpawnedEnemy);
}

// An army spawns after every result, so a won tutorial level shows here as the next level's army. A lost
// battle spawns the same level again and keeps the step, so its start button comes back.
void TutorialManager::GameManager_OnSpawnedEnemy(EGameMode) {
    int level = UserData::I()->CurLevel();
    if (level == 2 && TutorialStep() == ETutorialStep::StartLevel2) {
        ListenForSpawns(false);
        SetTutorialStep(ETutorialStep::Completed);
        Oxbrace::UIManager::I()->Close(Define::UIName::GAME_TUTORIAL_MENU, true);
        Oxbrace::UIManager::I()->Open(Define::UIName::GAME_MENU);
    } else if (level == 1 && TutorialStep() == ETutorialStep::StartLevel1) {
        SetTutorialStep(ETutorialStep::BuyMelee);
    }
}

}  // namespace Quillfen
