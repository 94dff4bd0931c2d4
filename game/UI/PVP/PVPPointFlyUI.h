#pragma once

#include "game/UI/Other/CoinFlyUI.h"

namespace Quillfen {

// The coin flight, stepping the shown ladder points instead of the shown coins.
class PVPPointFlyUI : public CoinFlyUI {
protected:
    void AddValueOnParticleFinish() override;
    void AddValueOnLastParticleFinish() override;
};

}  // namespace Quillfen
