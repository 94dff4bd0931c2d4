#pragma once

namespace sdk {

// How a scripted show of a full-screen ad plays out, one event a frame.
enum class EShowOutcome {
    Completed,         // displayed, the reward (rewarded ads only), hidden
    ClosedEarly,       // displayed, hidden: closed before its end, no reward
    RewardAfterClose,  // displayed, hidden, and the reward only after the closing
    DisplayFailed,
    NoAnswer,     // neither displayed nor failed, ever
    NeverHidden,  // displayed, then nothing: neither a reward nor the closing ever comes
    LateDisplay,  // nothing for a while (ScriptedShow::delaySeconds), then as Completed
};

}  // namespace sdk
