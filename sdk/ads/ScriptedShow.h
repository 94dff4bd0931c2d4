#pragma once

#include "sdk/ads/EShowOutcome.h"

namespace sdk {

// One scripted show. For RewardAfterClose the reward comes this long (real time) after the closing.
struct ScriptedShow {
    EShowOutcome outcome = EShowOutcome::Completed;
    float rewardAfterCloseSeconds = 0.1f;

    ScriptedShow() = default;
    ScriptedShow(EShowOutcome outcome_,
                 float rewardAfterCloseSeconds_ = 0.1f)  // NOLINT: a bare outcome reads well
        : outcome(outcome_), rewardAfterCloseSeconds(rewardAfterCloseSeconds_) {}
};

}  // namespace sdk
