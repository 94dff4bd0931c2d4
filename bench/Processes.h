#pragma once

// Starting programs from a benchmark: a child process with its output thrown away, and a virtual X
// server of the benchmark's own for the window figures.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// The environment of this process with `extra` ("NAME=value") put over it.
inline std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool replaced = std::any_of(extra.begin(), extra.end(),
                                    [&](const std::string& x) { return x.rfind(name + "=", 0) == 0; });
        if (!replaced) out.push_back(std::move(entry));
    }
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Starts a program with its output thrown away; nothing when it cannot be started. Descriptors without
// close-on-exec (a pipe's end meant for it) are inherited.
inline std::optional<pid_t> Spawn(std::vector<std::string> args,
                                  const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> environment = EnvironmentWith(extraEnvironment);
    auto argv = Pointers(args);
    auto envp = Pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return std::nullopt;
    return pid;
}

// A virtual X server of this benchmark's own, on the display QUILLFEN_BENCH_DISPLAY names (a number)
// or on a free one it picks; stopped at the end.
class VirtualDisplay {
public:
    // `screen`: the size of its screen, "WIDTHxHEIGHT" (a window larger than the screen is shrunk to fit).
    explicit VirtualDisplay(const std::string& screen = "800x1300") {
        int ready[2];
        if (::pipe(ready) != 0) return;
        std::vector<std::string> args{"Xvfb"};
        if (const char* chosen = std::getenv("QUILLFEN_BENCH_DISPLAY"); chosen && *chosen)
            args.push_back(std::string(":") + (chosen[0] == ':' ? chosen + 1 : chosen));
        // -displayfd: the server writes its display number there once it takes connections.
        args.insert(args.end(), {"-displayfd", std::to_string(ready[1]), "-screen", "0", screen + "x24",
                                 "-nolisten", "tcp"});
        auto pid = Spawn(args, {});
        ::close(ready[1]);
        if (!pid) {
            ::close(ready[0]);
            _why = "Xvfb cannot be started (is it installed?)";
            return;
        }
        _pid = *pid;
        std::string number;
        char c = 0;
        while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        if (number.empty()) {
            _why = "Xvfb did not start (is the display taken?)";
            Stop();
            return;
        }
        _display = ":" + number;
    }
    ~VirtualDisplay() { Stop(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Display() const { return _display; }
    const std::string& WhyNot() const { return _why; }

private:
    void Stop() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
    pid_t _pid = -1;
    std::string _display;
    std::string _why;
};

}  // namespace bench
