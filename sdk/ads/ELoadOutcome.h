#pragma once

namespace sdk {

// How a scripted load ends.
enum class ELoadOutcome {
    Loaded,
    Failed,    // no fill
    NoAnswer,  // the load never reports back
};

}  // namespace sdk
