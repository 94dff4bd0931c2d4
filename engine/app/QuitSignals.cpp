#include "engine/app/QuitSignals.h"

#include <csignal>

namespace engine {

namespace {

volatile std::sig_atomic_t g_received = 0;

constexpr int SIGNALS[] = {SIGTERM, SIGINT};

void OnQuitSignal(int) {
    g_received = 1;
}

}  // namespace

void QuitSignals::Install() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // The handler gives way to the default after the first signal: a second one ends the program.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : SIGNALS) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Received() {
    return g_received != 0;
}

void QuitSignals::Uninstall() {
    for (int signal : SIGNALS) std::signal(signal, SIG_DFL);
    g_received = 0;
}

}  // namespace engine
