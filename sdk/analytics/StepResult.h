#pragma once

#include <string>

namespace sdk::analytics {

// How an asynchronous step of the service ended: done, or faulted with the reason.
struct StepResult {
    bool faulted = false;
    std::string error;

    static StepResult Done() { return {}; }
    static StepResult Fault(std::string why) { return {true, std::move(why)}; }
};

}  // namespace sdk::analytics
