/*
 * Adds `_addPerCoin` or `_remain` to PVPManager's display points, reading the current value at
 * each call so that changes made in between are kept.
 */
#include "game/UI/PVP/PVPPointFlyUI.h"

#include "game/PVP/PVPManager.h"

namespace Quillfen {

void PVPPointFlyUI::AddValueOnParticleFinish() {
    PVPManager::I()->SetDisplayPoint(PVPManager::I()->DisplayPoint() + _addPerCoin);
}

void PVPPointFlyUI::AddValueOnLastParticleFinish() {
    PVPManager::I()->SetDisplayPoint(PVPManager::I()->DisplayPoint() + _remain);
}

}  // namespace Quillfen
