#pragma once

#include <string>

#include "engine/core/StaticEvent.h"
#include "framework/Save/ISaveable.h"
#include "framework/Singleton/SingletonMono.h"

namespace Oxbrace {

// The player's vibration switch, saved. A desktop has no haptics, so Haptic does nothing (a
// development build says so once).
class VibrationManager : public SingletonMono<VibrationManager>, public ISaveable {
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

    std::string SaveKey() const override { return SAVE_KEY; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    std::string GetData() const override;
    void SetData(const std::string& data) override;

private:
    SaveData _saveData;
    bool _dataChanged = false;
    bool _saidNoHaptics = false;
};

}  // namespace Oxbrace
