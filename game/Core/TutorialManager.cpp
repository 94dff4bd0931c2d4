#include "game/Core/TutorialManager.h"

#include <stdexcept>

#include "engine/json/Json.h"
#include "framework/Save/SaveLoadReport.h"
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
    // A step outside the tutorial becomes the nearest one: a player past its end is not sent back.
    int step = static_cast<int>(_saveData.tutorialStep);
    if (Oxbrace::SaveLoadReport::Clamp(SAVE_KEY, "tutorialStep", step,
                                       static_cast<int>(ETutorialStep::BuyRanged),
                                       static_cast<int>(ETutorialStep::Completed))) {
        _saveData.tutorialStep = static_cast<ETutorialStep>(step);
        MarkChanged();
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
