// Whole-process figures of the desktop build, timed from outside as a person would see them: start-up
// to the first frame (headless, and in a window under a virtual X server when one can be started), and
// what a play script costs a headless run per frame against the same run without one. The game says when
// its first frame is on the screen through a pipe named by QUILLFEN_FIRST_FRAME_FD; the time to its exit
// (which shuts the sound device and the window down) is reported beside it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/Processes.h"

namespace {

using bench::Spawn;
using bench::VirtualDisplay;
namespace fs = std::filesystem;

constexpr int RUNS = 5;
// The variable the game reads for the pipe it reports its first frame on
// (engine::Application::FIRST_FRAME_FD_VARIABLE). The benchmark times the executable from outside and
// builds none of the engine, so it spells the name out here once.
constexpr const char* FIRST_FRAME_FD_VARIABLE = "QUILLFEN_FIRST_FRAME_FD";

// A fresh, empty data folder: every run starts as a new player would.
class DataFolder {
public:
    DataFolder() {
        char pattern[] = "/tmp/quillfen_startup_bench_XXXXXX";
        if (const char* made = ::mkdtemp(pattern)) _path = made;
    }
    ~DataFolder() {
        std::error_code ignored;
        if (!_path.empty()) fs::remove_all(_path, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

struct Timed {
    double firstFrameSeconds = -1;  // negative when the program never reported its first frame
    double seconds = 0;
    int exitStatus = -1;
};

// Runs the game to its end: how long it took to its first frame and to its exit, and how it ended.
Timed RunTimed(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment = {}) {
    Timed t;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return t;
    // Only the writing end goes to the game, as a copy without close-on-exec.
    const int childEnd = ::fcntl(report[1], F_DUPFD, 3);
    ::close(report[1]);
    std::vector<std::string> environment = extraEnvironment;
    environment.push_back(std::string(FIRST_FRAME_FD_VARIABLE) + "=" + std::to_string(childEnd));
    auto begin = std::chrono::steady_clock::now();
    auto pid = Spawn(args, environment);
    ::close(childEnd);
    if (!pid) {
        ::close(report[0]);
        return t;
    }
    // The line arrives with the first frame; the end of the pipe without it means none came.
    char line[32];
    if (::read(report[0], line, sizeof line) > 0)
        t.firstFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ::close(report[0]);
    int status = 0;
    ::waitpid(*pid, &status, 0);
    t.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    t.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return t;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// RUNS runs of the game, each on a fresh data folder, with `args` after the program and its folder;
// false (with the reason) when one fails. The median time to the first frame becomes the benchmark's time.
bool TimeRuns(benchmark::State& state, const std::vector<std::string>& args,
              const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<double> firstFrames, wholeRuns;
    for (int i = 0; i < RUNS; ++i) {
        DataFolder data;
        std::vector<std::string> command{QUILLFEN_EXE, "--data-dir", data.Path()};
        command.insert(command.end(), args.begin(), args.end());
        Timed t = RunTimed(command, extraEnvironment);
        if (t.exitStatus != 0 || t.firstFrameSeconds < 0) {
            std::string message = t.exitStatus != 0
                                      ? "quillfen exited with status " + std::to_string(t.exitStatus)
                                      : std::string("quillfen never reported its first frame");
            state.SkipWithError(message.c_str());
            return false;
        }
        firstFrames.push_back(t.firstFrameSeconds);
        wholeRuns.push_back(t.seconds);
    }
    const double median = Median(firstFrames);
    state.SetIterationTime(median);
    state.counters["median_ms"] = median * 1000;
    state.counters["fastest_ms"] = *std::min_element(firstFrames.begin(), firstFrames.end()) * 1000;
    state.counters["to_exit_median_ms"] = Median(wholeRuns) * 1000;
    return true;
}

void BM_StartupToFirstFrameHeadless(benchmark::State& state) {
    for (auto _ : state) TimeRuns(state, {"--headless", "--frames", "1"});
}
BENCHMARK(BM_StartupToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_StartupToFirstFrameInTheWindow(benchmark::State& state) {
    VirtualDisplay display;
    if (display.Display().empty()) {
        state.SkipWithError(("no window: " + display.WhyNot()).c_str());
        return;
    }
    for (auto _ : state)
        TimeRuns(state, {"--frames", "1", "--window", "540x1170"}, {"DISPLAY=" + display.Display()});
}
BENCHMARK(BM_StartupToFirstFrameInTheWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The same headless run, once unscripted and once driven by a play script that only waits (so it writes
// no screenshot): what a frame costs in each, and the ratio of the two. A frame's cost is the difference
// between a run of FRAMES frames and a run of one, over FRAMES - 1, so that start-up (which differs:
// a scripted run opens SDL offscreen, in case it takes screenshots) is not counted in it.
void BM_ScriptedAgainstUnscriptedHeadlessRun(benchmark::State& state) {
    // Long enough that the frames, not the start-up, make most of a long run.
    constexpr int FRAMES = 60000;
    const std::string stem =
        (fs::temp_directory_path() / ("quillfen_startup_bench_" + std::to_string(::getpid()))).string();
    const std::string longScript = stem + "_long.play", shortScript = stem + "_short.play";
    std::ofstream(longScript) << "wait-frames " << FRAMES - 1 << "\nquit\n";
    std::ofstream(shortScript) << "quit\n";
    // Median seconds of RUNS runs, or a negative number when one fails.
    auto median = [](const std::vector<std::string>& args) {
        std::vector<double> seconds;
        for (int i = 0; i < RUNS; ++i) {
            DataFolder data;
            std::vector<std::string> command{QUILLFEN_EXE, "--data-dir", data.Path(),
                                             "--headless", "--seed",     "1"};
            command.insert(command.end(), args.begin(), args.end());
            Timed t = RunTimed(command);
            if (t.exitStatus != 0) return -1.0;
            seconds.push_back(t.seconds);
        }
        return Median(seconds);
    };
    for (auto _ : state) {
        const double plainLong = median({"--frames", std::to_string(FRAMES)}),
                     plainShort = median({"--frames", "1"});
        const double drivenLong = median({"--script", longScript}),
                     drivenShort = median({"--script", shortScript});
        if (plainLong < 0 || plainShort < 0 || drivenLong < 0 || drivenShort < 0) {
            state.SkipWithError("a headless run failed");
            break;
        }
        const double scripted = (drivenLong - drivenShort) / (FRAMES - 1),
                     unscripted = (plainLong - plainShort) / (FRAMES - 1);
        state.SetIterationTime(scripted);
        state.counters["scripted_us_per_frame"] = scripted * 1e6;
        state.counters["unscripted_us_per_frame"] = unscripted * 1e6;
        state.counters["ratio"] = unscripted > 0 ? scripted / unscripted : 0;
    }
    std::error_code ignored;
    fs::remove(longScript, ignored);
    fs::remove(shortScript, ignored);
}
BENCHMARK(BM_ScriptedAgainstUnscriptedHeadlessRun)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
