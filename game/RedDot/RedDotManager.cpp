/*
 * Keeps a static map from badge type to on/off and notifies listeners of real changes.
 */
#include "game/RedDot/RedDotManager.h"

#include "engine/core/RunStatics.h"

namespace Quillfen {

namespace {
// The owners set their dots again in each run.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = engine::RunStatics::Add(&RedDotManager::Reset);
}  // namespace

void RedDotManager::SetRedDotStatus(ERedDotType type, bool status) {
    // A missing type starts as off, so a first call with false stores an entry but raises nothing.
    auto [entry, added] = _redDotStatusDic.try_emplace(type, false);
    (void)added;
    if (entry->second == status) return;
    // Stored before the event goes out, because listeners read it back through GetRedDotStatus.
    entry->second = status;
    OnRedDotStatusChanged(type, status);
}

bool RedDotManager::GetRedDotStatus(ERedDotType type) {
    auto found = _redDotStatusDic.find(type);
    return found != _redDotStatusDic.end() && found->second;
}

void RedDotManager::Reset() {
    _redDotStatusDic.clear();
}

}  // namespace Quillfen
