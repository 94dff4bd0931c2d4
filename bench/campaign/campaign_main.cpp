// The campaign simulation: simulated players through the shipped game's campaign, one process per
// seed and player, then the figures of every level and the promises of the level notes checked.
//
//   campaign_bench [--seeds N] [--first-seed S] [--levels N] [--jobs N] [--json FILE] [--short]
//
// --seeds N      model players to run, with seeds S to S + N - 1 (default 5, from 1)
// --levels N     stop after level N (default: the last row of the level table)
// --jobs N       processes at once (default: one per run, at most the machine's cores)
// --json FILE    also write every run's record
// --short        the check of the test suite: one seed through the first levels, model player only
//
// Exits 1 when a promise of the tables is missed (timing figures are reported, never failed), 2 on a
// bad command line and 3 when a run could not be played.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

using campaign::EStrategy;
using campaign::PlayOptions;
using campaign::SeedRecord;

// Levels of the short run: the tutorial and the first levels after it, enough to see the buying,
// merging and arranging at work, and quick enough under the sanitizers.
constexpr int SHORT_LEVELS = 6;

struct Options {
    int seeds = 5;
    unsigned firstSeed = 1;
    int levels = 0;
    int jobs = 0;
    std::string json;
    bool shortRun = false;
};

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
        else if (flag == "--json")
            o.json = value;
        else
            throw std::invalid_argument("unknown option: " + flag);
    }
    if (o.shortRun) {
        o.seeds = 1;
        if (o.levels == 0) o.levels = SHORT_LEVELS;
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
                      campaign::StrategyName(child.options.strategy) + " player";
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

std::vector<SeedRecord> RunAll(std::vector<Child>& children, int jobs) {
    std::vector<SeedRecord> records;
    size_t started = 0, finished = 0;
    while (finished < children.size()) {
        while (started < children.size() && started - finished < static_cast<size_t>(jobs))
            Start(children[started++]);
        records.push_back(Finish(children[finished++]));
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
    std::vector<Child> children;
    for (int i = 0; i < o.seeds; ++i)
        for (EStrategy strategy : {EStrategy::Model, EStrategy::NoMerge}) {
            if (strategy == EStrategy::NoMerge && o.shortRun) continue;
            Child child;
            child.options.seed = o.firstSeed + static_cast<unsigned>(i);
            child.options.strategy = strategy;
            child.options.levels = o.levels;
            // A player who never merges soon has a full board and nothing left to buy: once stuck it
            // stays stuck, so three losses in a row end its run.
            child.options.maxTries = strategy == EStrategy::Model ? 5 : 3;
            children.push_back(child);
        }
    int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int jobs = o.jobs > 0 ? o.jobs : std::min(static_cast<int>(children.size()), cores);

    auto begin = std::chrono::steady_clock::now();
    std::vector<SeedRecord> model, noMerge;
    try {
        for (SeedRecord& record : RunAll(children, jobs))
            (record.strategy == EStrategy::Model ? model : noMerge).push_back(std::move(record));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "campaign_bench: %s\n", e.what());
        return 3;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    if (!o.json.empty()) {
        std::ofstream out(o.json);
        for (const std::vector<SeedRecord>* runs : {&model, &noMerge})
            for (const SeedRecord& run : *runs) out << engine::json::ToJson(run) << "\n";
    }
    campaign::CampaignReport report(std::move(model), std::move(noMerge), wall);
    report.PrintLevels(stdout);
    std::puts("");
    report.PrintSideFights(stdout);
    std::puts("");
    report.PrintSummary(stdout);
    for (const campaign::Target& t : report.Targets())
        if (!t.met && !t.timing) return 1;
    return 0;
}
