#pragma once

#include "sdk/ads/EShowOutcome.h"

namespace sdk {

// One scripted show. For RewardAfterClose the reward comes this long (real time) after the closing; for
// LateDisplay the display comes this long after the show.
struct ScriptedShow {
    EShowOutcome outcome = EShowOutcome::Completed;
    float delaySeconds = 0.1f;

    ScriptedShow() = default;
    ScriptedShow(EShowOutcome outcome_,
                 float delaySeconds_ = 0.1f)  // NOLINT: a bare outcome reads well
        : outcome(outcome_), delaySeconds(delaySeconds_) {}
};

}  // namespace sdk
