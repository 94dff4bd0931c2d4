/*
 * Keeps the saved vibration flag and raises OnStatusChanged when it changes or when its data is
 * set.
 */
#include "framework/Vibration/VibrationManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"

namespace Oxbrace {

void VibrationManager::SetStatus(bool status) {
    if (status == _saveData.status) return;
    MarkChanged();
    // Stored before the event, so a listener that reads Status() gets the new flag.
    _saveData.status = status;
    OnStatusChanged(status);
}

void VibrationManager::Haptic(EHapticType type) {
    if (!engine::Device::IsDevelopmentBuild() || _saidNoHaptics) return;
    _saidNoHaptics = true;
    engine::Debug::Log("VibrationManager: no haptics on this device; haptic " +
                       std::to_string(static_cast<int>(type)) + " and later ones do nothing");
}

void VibrationManager::OnSetData(bool) {
    OnStatusChanged(_saveData.status);
}

}  // namespace Oxbrace
