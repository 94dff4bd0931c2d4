#pragma once

#include "game/UI/Other/CoinFlyUI.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace Quillfen {

// The coin flight, stepping the shown ladder points instead of the shown coins.
class PVPPointFlyUI : public CoinFlyUI {
public:
    // The ladder points' flight, over the popup that paid them.
    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void AddValueOnParticleFinish() override;
    void AddValueOnLastParticleFinish() override;
};

}  // namespace Quillfen
