#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace crashcheck {

// One run of the real executable, headless, on a data folder of its own, with a play script.
struct GameRun {
    std::filesystem::path exe;
    std::filesystem::path dataDir;
    std::filesystem::path script;
    unsigned seed = 1;
    std::vector<std::pair<std::string, std::string>> environment;  // added to the inherited one
    int timeoutSeconds = 300;
};

// How it ended and what its play script's trace said.
struct RunOutcome {
    int exitStatus = -1;  // when it exited
    int signal = 0;       // when a signal ended it
    bool timedOut = false;
    std::string errors;                     // standard error, trace lines left out
    std::map<int, int64_t> commandStarted;  // script line -> the frame its command started in
};

// Runs it to its end (or the timeout, when it is killed) and reads its standard error as it goes.
RunOutcome Run(const GameRun& run);

}  // namespace crashcheck
