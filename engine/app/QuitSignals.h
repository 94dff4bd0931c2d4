#pragma once

namespace engine {

// The signals by which a desktop session asks a program to go (SIGTERM from a log-out or a service
// manager, SIGINT from a terminal): once installed, each asks the frame loop to quit as closing the
// window does, so that everything a quit does (the last save among it) still happens. A second one
// ends the program at once, for a quit that hangs.
class QuitSignals {
public:
    static void Install();
    // Whether one of them has come since Install.
    static bool Received();
    // Back to the system's defaults.
    static void Uninstall();
};

}  // namespace engine
