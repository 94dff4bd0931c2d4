/*
 * Raises the ladder's shown points by _addPerCoin or _remain when the flight calls, and does
 * nothing without a ladder manager.
 */
#include "game/UI/PVP/PVPPointFlyUI.h"

#include "game/PVP/PVPManager.h"

namespace Quillfen {

void PVPPointFlyUI::AddValueOnParticleFinish() {
    if (PVPManager* ladder = PVPManager::I()) ladder->SetDisplayPoint(ladder->DisplayPoint() + _addPerCoin);
}

void PVPPointFlyUI::AddValueOnLastParticleFinish() {
    if (PVPManager* ladder = PVPManager::I()) ladder->SetDisplayPoint(ladder->DisplayPoint() + _remain);
}

}  // namespace Quillfen
