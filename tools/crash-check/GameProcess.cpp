/*
 * Starts one child process with a replaced environment, gathers its standard error through a pipe,
 * and reports how it ended. The parent loops on the pipe until end of file or the deadline,
 * passing each chunk to a line splitter that sorts trace lines into a map and keeps the rest as
 * error text. Only after that loop is the child reaped and its status decoded.
 */
#include "tools/crash-check/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace crashcheck {

namespace {

// "script line 7: click at frame 812"
bool ReadTraceLine(const std::string& line, std::map<int, int64_t>& started) {
    int scriptLine = 0;
    long long frame = 0;
    char name[64] = {};
    // The width 63 leaves room in name for the terminating null. Only a line that yields all three
    // fields counts as a trace line.
    if (std::sscanf(line.c_str(), "script line %d: %63s at frame %lld", &scriptLine, name, &frame) != 3)
        return false;
    // emplace keeps the first frame if the same script line is reported again.
    started.emplace(scriptLine, frame);
    return true;
}

void Collect(const std::string& chunk, std::string& pending, RunOutcome& outcome) {
    pending += chunk;
    size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (!ReadTraceLine(line, outcome.commandStarted)) outcome.errors += line + "\n";
    }
}

}  // namespace

RunOutcome Run(const GameRun& run) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string exe = run.exe.string();
    const std::string dataDir = run.dataDir.string();
    const std::string script = run.script.string();
    const std::string seed = std::to_string(run.seed);
    // Everything the child needs is made before the fork: other threads of this program may hold the
    // allocator's lock at that moment.
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) {
        const std::string entry(*v);
        bool replaced = false;
        // Comparing with the "=" included keeps an override of AB from also dropping ABC=1.
        for (const auto& [name, value] : run.environment)
            replaced = replaced || entry.rfind(name + "=", 0) == 0;
        if (!replaced) variables.push_back(entry);
    }
    for (const auto& [name, value] : run.environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    // These pointers refer into the strings of variables, which must not change from here until
    // execve.
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    const char* argv[] = {exe.c_str(),  "--headless", "--data-dir",   dataDir.c_str(), "--seed",
                          seed.c_str(), "--script",   script.c_str(), nullptr};
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start " + exe);
    if (child == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        if (devNull >= 0) ::dup2(devNull, STDOUT_FILENO);
        ::execve(exe.c_str(), const_cast<char* const*>(argv), envp.data());
        ::_exit(127);
    }
    // The parent must drop its own write end, or read would never report end of file after the
    // child exits.
    if (devNull >= 0) ::close(devNull);
    ::close(pipeFds[1]);

    RunOutcome outcome;
    std::string pending;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.timeoutSeconds);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            outcome.timedOut = true;
            ::kill(child, SIGKILL);
            break;
        }
        pollfd wait{pipeFds[0], POLLIN, 0};
        // Waits at most a second at a time; the deadline is checked again on each pass.
        int ready = ::poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // every end of the pipe is closed: the game has gone
        Collect(std::string(buffer, static_cast<size_t>(n)), pending, outcome);
    }
    ::close(pipeFds[0]);
    // Ends a last line that came without a newline, so it is sorted like the others.
    if (!pending.empty()) Collect("\n", pending, outcome);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
    // A run killed at the deadline normally has both timedOut and signal set, so callers should
    // test timedOut first.
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    return outcome;
}

}  // namespace crashcheck
