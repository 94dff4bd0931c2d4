#pragma once

namespace engine {

// Sets a flag for a scope and clears it however the scope is left, so a listener that throws cannot
// leave a dispatch marked as running for the rest of the run.
struct FlagScope {
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag;
};

}  // namespace engine
