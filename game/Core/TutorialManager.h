#pragma once

#include <string>

#include "engine/core/StaticEvent.h"
#include "framework/Save/ISaveable.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/EGameMode.h"
#include "game/Core/ETutorialStep.h"

namespace Quillfen {

// Keeps the step of the first-play tutorial, saved under "TutorialManager". The board controller and
// the tutorial menu move the step on; the first two won levels move it on when the next army spawns.
class TutorialManager : public Oxbrace::SingletonMono<TutorialManager>, public Oxbrace::ISaveable {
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

    // ISaveable
    std::string SaveKey() const override { return SAVE_KEY; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    std::string GetData() const override;
    // A step outside the tutorial throws, naming the record and the value, so the record starts over.
    void SetData(const std::string& data) override;

protected:
    void OnDestroy() override;

private:
    void GameManager_OnSpawnedEnemy(EGameMode mode);
    void ListenForSpawns(bool listen);

    SaveData _saveData;
    bool _dataChanged = false;
    bool _listening = false;
};

}  // namespace Quillfen
