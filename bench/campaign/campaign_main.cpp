// The campaign simulation: simulated players of every kind through the shipped game's campaign, one
// process per seed and kind, then the figures of every level and the promises of the tables checked.
//
//   campaign_bench [--seeds N] [--first-seed S] [--levels N] [--kinds K,K] [--jobs N] [--json FILE]
//                  [--short]
//
// --seeds N      players of each kind to run, with seeds S to S + N - 1 (default 20, from 1)
// --levels N     stop after level N (default: the last row of the level table)
// --kinds K,K    the kinds of player to run (default all: attentive, no-ads, no-boss-list, every-ad,
//                no-merge)
// --jobs N       processes at once (default: one per run, at most the machine's cores)
// --json FILE    also write every run's record
// --short        the check of the test suite: one seed of every kind through the first levels
//
// Exits 1 when a promise of the tables is missed (timing figures are reported, never failed), 2 on a
// bad command line and 3 when a run could not be played.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/campaign/CampaignPlayer.h"
#include "bench/campaign/CampaignReport.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"

namespace {

using campaign::EPlayerKind;
using campaign::PlayOptions;
using campaign::SeedRecord;

// Levels of the short run: the tutorial and the first levels after it, enough to see the buying,
// merging and arranging at work, the first bonus level and the first look at the boss list, and quick
// enough under the sanitizers.
constexpr int SHORT_LEVELS = 8;
// At most this many runs at once in the short run: the test suite runs beside it.
constexpr int SHORT_JOBS = 3;

struct Options {
    int seeds = 20;
    unsigned firstSeed = 1;
    int levels = 0;
    int jobs = 0;
    std::vector<EPlayerKind> kinds{std::begin(campaign::ALL_KINDS), std::end(campaign::ALL_KINDS)};
    std::string json;
    bool shortRun = false;
};

std::vector<EPlayerKind> ParseKinds(const std::string& list) {
    std::vector<EPlayerKind> kinds;
    for (size_t from = 0; from <= list.size();) {
        size_t comma = std::min(list.find(',', from), list.size());
        EPlayerKind kind;
        const std::string name = list.substr(from, comma - from);
        if (!campaign::KindFromName(name, kind))
            throw std::invalid_argument("--kinds: no kind of player is called \"" + name + "\"");
        kinds.push_back(kind);
        from = comma + 1;
    }
    return kinds;
}

int ParseCount(const std::string& flag, const char* value, int least) {
    size_t used = 0;
    int n = -1;
    try {
        n = std::stoi(value, &used);
    } catch (const std::exception&) {
    }
    if (used != std::strlen(value) || n < least)
        throw std::invalid_argument(flag + " needs a whole number of at least " + std::to_string(least) +
                                    ", not \"" + value + "\"");
    return n;
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--short") {
            o.shortRun = true;
            continue;
        }
        if (i + 1 >= argc) throw std::invalid_argument("unknown option or missing value: " + flag);
        const char* value = argv[++i];
        if (flag == "--seeds")
            o.seeds = ParseCount(flag, value, 1);
        else if (flag == "--first-seed")
            o.firstSeed = static_cast<unsigned>(ParseCount(flag, value, 0));
        else if (flag == "--levels")
            o.levels = ParseCount(flag, value, 1);
        else if (flag == "--jobs")
            o.jobs = ParseCount(flag, value, 1);
        else if (flag == "--kinds")
            o.kinds = ParseKinds(value);
        else if (flag == "--json")
            o.json = value;
        else
            throw std::invalid_argument("unknown option: " + flag);
    }
    if (o.shortRun) {
        o.seeds = 1;
        if (o.levels == 0) o.levels = SHORT_LEVELS;
        if (o.jobs == 0) o.jobs = SHORT_JOBS;
    }
    return o;
}

// A run in a child process of its own (the engine's singletons are the process's); its record comes
// back through a pipe as JSON, or the reason it could not be played.
struct Child {
    PlayOptions options;
    pid_t pid = -1;
    int pipe = -1;
    std::string output;
};

void Start(Child& child) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe for a run");
    std::fflush(nullptr);
    child.pid = ::fork();
    if (child.pid < 0) throw std::runtime_error("could not start a run");
    if (child.pid == 0) {
        ::close(ends[0]);
        int status = 0;
        std::string text;
        try {
            text = engine::json::ToJson(campaign::PlayCampaign(child.options));
        } catch (const std::exception& e) {
            text = std::string("!") + e.what();
            status = 3;
        }
        for (size_t sent = 0; sent < text.size();) {
            ssize_t n = ::write(ends[1], text.data() + sent, text.size() - sent);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::close(ends[1]);
        // A normal exit, so the sanitizers' leak check sees the whole game's run.
        std::exit(status);
    }
    ::close(ends[1]);
    child.pipe = ends[0];
}

SeedRecord Finish(Child& child) {
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(child.pipe, buffer, sizeof buffer)) > 0;)
        child.output.append(buffer, static_cast<size_t>(n));
    ::close(child.pipe);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    std::string who = "seed " + std::to_string(child.options.seed) + ", " +
                      campaign::KindName(child.options.kind) + " player";
    if (!child.output.empty() && child.output.front() == '!')
        throw std::runtime_error(child.output.substr(1));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(who + ": the run's process failed (wait status " + std::to_string(status) +
                                 "); its messages are above");
    SeedRecord record;
    std::string error;
    if (!engine::json::FromJson(child.output, record, &error))
        throw std::runtime_error(who + ": the run's record does not read: " + error);
    return record;
}

// Runs the children, `jobs` at a time, reading every running child's pipe as its record comes, so that
// a long run holds up none of the others.
std::vector<SeedRecord> RunAll(std::vector<Child>& children, int jobs) {
    std::vector<SeedRecord> records;
    std::vector<Child*> running;
    size_t next = 0;
    while (next < children.size() || !running.empty()) {
        while (next < children.size() && running.size() < static_cast<size_t>(jobs)) {
            Start(children[next]);
            running.push_back(&children[next++]);
        }
        std::vector<pollfd> fds;
        for (const Child* child : running) fds.push_back({child->pipe, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("could not wait for the runs");
        }
        for (size_t i = fds.size(); i-- > 0;) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[1 << 16];
            ssize_t n = ::read(running[i]->pipe, buffer, sizeof buffer);
            if (n > 0) {
                running[i]->output.append(buffer, static_cast<size_t>(n));
                continue;
            }
            records.push_back(Finish(*running[i]));  // its end of the pipe closed: the run is over
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return records;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        o = Parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "campaign_bench: %s\n", e.what());
        return 2;
    }
    engine::Debug::SetEcho(false);
    // The player who takes every ad plays longest: its runs go first, so that none of them is left
    // running alone at the end.
    std::stable_sort(o.kinds.begin(), o.kinds.end(),
                     [](EPlayerKind a, EPlayerKind b) { return a == EPlayerKind::EveryAd && b != a; });
    std::vector<Child> children;
    for (EPlayerKind kind : o.kinds)
        for (int i = 0; i < o.seeds; ++i) {
            Child child;
            child.options.seed = o.firstSeed + static_cast<unsigned>(i);
            child.options.kind = kind;
            child.options.levels = o.levels;
            children.push_back(child);
        }
    int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int jobs = o.jobs > 0 ? o.jobs : std::min(static_cast<int>(children.size()), cores);

    auto begin = std::chrono::steady_clock::now();
    std::vector<SeedRecord> runs;
    try {
        runs = RunAll(children, jobs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "campaign_bench: %s\n", e.what());
        return 3;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    if (!o.json.empty()) {
        std::ofstream out(o.json);
        for (const SeedRecord& run : runs) out << engine::json::ToJson(run) << "\n";
    }
    campaign::CampaignReport report(std::move(runs), wall);
    report.Print(stdout);
    for (const campaign::Target& t : report.Targets())
        if (!t.met && t.Binding()) return 1;
    return 0;
}
