/*
 * Folds the statuses of several badge types into one on/off answer. While enabled it listens to
 * the manager's static event, and a change to a listed type makes it look up the whole list again
 * and raise its own event with the result.
 */
#include "game/RedDot/RedDotListener.h"

#include <algorithm>

#include "game/RedDot/RedDotManager.h"

namespace Quillfen {

RedDotListener::RedDotListener(std::vector<ERedDotType> redDotTypes) : _redDotTypes(std::move(redDotTypes)) {}

void RedDotListener::OnEnable() {
    if (!_subscribed) {
        _statusKey = RedDotManager::OnRedDotStatusChanged.Add(
            this, &RedDotListener::RedDotManager_OnRedDotStatusChanged);
        _subscribed = true;
    }
    // Status changes made while this was disabled never reached it, so the dot is worked out
    // afresh here.
    CheckRedDotStatus();
}

void RedDotListener::OnDisable() {
    if (!_subscribed) return;
    RedDotManager::OnRedDotStatusChanged.Remove(_statusKey);
    _subscribed = false;
}

bool RedDotListener::IsWatching(ERedDotType type) const {
    return std::find(_redDotTypes.begin(), _redDotTypes.end(), type) != _redDotTypes.end();
}

void RedDotListener::RedDotManager_OnRedDotStatusChanged(ERedDotType type, bool status) {
    (void)status;  // another listed badge may still be on
    if (IsWatching(type)) CheckRedDotStatus();
}

void RedDotListener::CheckRedDotStatus() {
    // An empty list gives false, which reports the dot as off.
    bool anyOn = std::any_of(_redDotTypes.begin(), _redDotTypes.end(),
                             [](ERedDotType type) { return RedDotManager::GetRedDotStatus(type); });
    OnCheckedRedDotStats(anyOn);
}

}  // namespace Quillfen
