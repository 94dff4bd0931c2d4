/*
 * Restarts the motion on enable and derives position and scale from the elapsed time, so a reused
 * object keeps nothing of its last run.
 */
#include "game/UI/Unit/FloatUpMotion.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quillfen {

void FloatUpMotion::OnEnable() {
    _time = 0;
    _side = engine::Random::Range(-sideJitter, sideJitter);
    Pose();
}

void FloatUpMotion::Update() {
    _time += engine::Time::DeltaTime();
    Pose();
}

void FloatUpMotion::Pose() {
    const float t = duration > 0 ? std::clamp(_time / duration, 0.0f, 1.0f) : 1.0f;
    // Quick at first, then slowing: at half the duration 0.75 of the rise is done, a height of
    // 0.35 + 0.8 * 0.75 = 0.95 with the default fields.
    const float eased = 1 - (1 - t) * (1 - t);
    transform().SetLocalPosition({_side, startHeight + rise * eased, 0});
    const float pop = popSeconds > 0 ? std::clamp(_time / popSeconds, 0.0f, 1.0f) : 1.0f;
    const float scale = popScale + (1 - popScale) * pop;
    transform().SetLocalScale({scale, scale, 1});
}

}  // namespace Quillfen
