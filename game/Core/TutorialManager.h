#pragma once

#include <string>

#include "engine/core/StaticEvent.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/EGameMode.h"
#include "game/Core/ETutorialStep.h"

namespace Quillfen {

// Keeps the step of the first-play tutorial, saved under "TutorialManager". The board controller and
// the tutorial menu move the step on; the first two won levels move it on when the next army spawns.
class TutorialManager : public Oxbrace::SingletonMono<TutorialManager>,
                        public Oxbrace::SaveRecord<TutorialManager> {
public:
    struct SaveData {
        ETutorialStep tutorialStep = ETutorialStep::BuyRanged;

        template <class V>
        void Fields(V& v) {
            v("tutorialStep", tutorialStep);
        }
    };

    static constexpr const char* SAVE_KEY = "TutorialManager";

    static inline engine::StaticEvent<ETutorialStep> OnTutorialStepChanged;

    ETutorialStep TutorialStep() const { return _saveData.tutorialStep; }
    // A different step is stored, marks the record and is announced.
    void SetTutorialStep(ETutorialStep value);
    bool IsCompleted() const { return TutorialStep() == ETutorialStep::Completed; }

protected:
    // A step outside the tutorial throws, naming the record and the value, so the record starts over.
    void OnSetData(bool hadText) override;
    void OnDestroy() override;

private:
    void GameManager_OnSpawnedEnemy(EGameMode mode);
    void ListenForSpawns(bool listen);

    friend class Oxbrace::SaveRecord<TutorialManager>;
    SaveData _saveData;
    bool _listening = false;
};

}  // namespace Quillfen
