#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace Quillfen {

// Each time its object is switched on, it pops in and drifts up from where its parent puts it, on game
// time: the motion of a damage text.
class FloatUpMotion : public engine::Component {
public:
    float startHeight = 0.35f;  // world units above the parent, clear of the health bar
    float rise = 0.8f;          // world units over the whole motion
    float duration = 1;         // seconds of game time
    float popScale = 1.35f;     // how large it starts before settling
    float popSeconds = 0.15f;
    float sideJitter = 0.25f;  // texts of quick hits do not sit on one another

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Pose();

    float _time = 0;
    float _side = 0;
};

}  // namespace Quillfen
