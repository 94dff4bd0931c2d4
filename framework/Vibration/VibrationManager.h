#pragma once

#include <string>

#include "engine/core/StaticEvent.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"

namespace Oxbrace {

// The player's vibration switch, saved. A desktop has no haptics, so Haptic does nothing (a
// development build says so once).
class VibrationManager : public SingletonMono<VibrationManager>, public SaveRecord<VibrationManager> {
public:
    static constexpr const char* SAVE_KEY = "VibrationManager";

    enum class EHapticType {
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8,
        None = 9,
    };

    struct SaveData {
        bool status = true;

        template <class V>
        void Fields(V& v) {
            v("status", status);
        }
    };

    // Raised with the flag after a change and after loading.
    static inline engine::StaticEvent<bool> OnStatusChanged;

    bool Status() const { return _saveData.status; }
    void SetStatus(bool status);
    void Haptic(EHapticType type);

private:
    void OnSetData(bool hadText) override;
    friend class SaveRecord<VibrationManager>;
    SaveData _saveData;
    bool _saidNoHaptics = false;
};

}  // namespace Oxbrace
