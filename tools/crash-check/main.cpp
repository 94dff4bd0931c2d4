// Plays a scripted game on the real executable and stops it at many moments: SIGKILL at frames drawn
// from a fixed seed, SIGKILL before each step of the save's writes, SIGTERM while a reward is still
// on its way. After each stop it starts the game again on what was left and checks that what loads is
// a state the uninterrupted run passes through between two player actions, and that nothing earned
// before the stop is missing. It prints how many stops it made and how many recovered.
//
//   crash-check --exe PATH --script FILE [--work DIR] [--seed N] [--frame-kills N] [--terms N]
//               [--save-writes N] [--jobs N]
//
// The script is a play script (quillfen --script) whose player actions (click, drag, press, release,
// key) may carry "# reward E A" when they earn something: it is earned within E frames of the action's
// start and shown for about A frames more, and the SIGTERM stops fall in those frames.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>

#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "framework/Save/SaveFileStore.h"
#include "tools/crash-check/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Json;

// The records that hold what a player has earned and made; the ad, sound, analytics and notification
// records keep bookkeeping that a stop may legitimately lose.
const char* const PROGRESS_RECORDS[] = {
    "UserData",    "DailyBonusManager", "AchievementManager", "MapManager",        "SkillManager",
    "ShopManager", "BossModeManager",   "PVPManager",         "BonusLevelManager", "TutorialManager"};
constexpr int64_t AUTOSAVE_FRAMES = 5 * 60;  // the autosave's 5 seconds of real time, headless
constexpr int64_t SLACK_FRAMES = 60;
constexpr const char* BOOT_SCRIPT = "wait-frames 900\nquit\n";

struct Options {
    fs::path exe;
    fs::path script;
    fs::path work = fs::temp_directory_path() / "quillfen-crash-check";
    unsigned seed = 7;
    int frameKills = 20;
    int terms = 10;
    int saveWrites = -1;  // how many of the run's save writes are stopped at each step; -1: all
    int jobs = 3;
};

struct Action {
    int line = 0;        // 1-based line of the script
    int64_t earned = 2;  // frames from its start until what it does is done
    int64_t shown = 0;   // frames after that while its reward is still being shown
    bool reward = false;
};

struct Script {
    std::vector<std::string> lines;
    std::vector<Action> actions;
    int quitLine = 0;
};

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

Script ReadScript(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the script " + path.string());
    Script script;
    for (std::string line; std::getline(in, line);) {
        script.lines.push_back(line);
        const int number = static_cast<int>(script.lines.size());
        const size_t hash = line.find('#');
        const std::vector<std::string> words = Tokens(line.substr(0, hash));
        if (words.empty()) continue;
        if (words[0] == "quit") script.quitLine = number;
        static const std::set<std::string> ACTIONS = {"click", "drag", "press", "release", "key"};
        if (!ACTIONS.contains(words[0])) continue;
        Action action;
        action.line = number;
        if (words[0] == "drag")
            action.earned = 12 + (words.size() == 4 || words.size() == 6 ? std::stoi(words.back()) : 10);
        if (hash != std::string::npos) {
            const std::vector<std::string> note = Tokens(line.substr(hash + 1));
            if (note.size() == 3 && note[0] == "reward") {
                action.reward = true;
                action.earned = std::stoll(note[1]);
                action.shown = std::stoll(note[2]);
            }
        }
        script.actions.push_back(action);
    }
    if (script.quitLine == 0 || script.quitLine != static_cast<int>(script.lines.size()))
        throw std::runtime_error(path.string() + ": the script must end with quit");
    return script;
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The progress as the save file holds it: the progress records, the day of the last start left out.
std::optional<std::string> StoredProgress(const fs::path& dataDir, std::string& why) {
    static std::mutex deviceLock;  // the device's statics are the engine's, one caller at a time
    std::lock_guard<std::mutex> hold(deviceLock);
    engine::Device::SetPersistentDataPath(dataDir.string());
    engine::Device::SetUniqueIdentifier("");
    const std::string deviceId = engine::Device::UniqueIdentifier();
    std::vector<std::string> messages;
    auto records = Oxbrace::SaveFileStore(dataDir, deviceId, [&](const std::string& m) {
                       messages.push_back(m);
                   }).Load();
    if (records.Empty()) {
        why = "no readable save" + (messages.empty() ? std::string() : ": " + messages.front());
        return std::nullopt;
    }
    Json progress = Json::object();
    for (const char* key : PROGRESS_RECORDS) {
        const std::string* text = records.Find(key);
        if (!text) {
            why = std::string("the save has no ") + key;
            return std::nullopt;
        }
        Json record = Json::parse(*text);
        if (std::string(key) == "UserData") record.erase("lastCheckDay");
        progress[key] = std::move(record);
    }
    return progress.dump();
}

// A short account of where two progress texts differ.
std::string Difference(const std::string& expected, const std::string& got) {
    const Json a = Json::parse(expected);
    const Json b = Json::parse(got);
    std::string out;
    for (const auto& [key, value] : a.items()) {
        if (b.contains(key) && b[key] == value) continue;
        out += "\n      " + key + ": expected " + value.dump() + "\n      " + std::string(key.size(), ' ') +
               "  loaded " + (b.contains(key) ? b[key].dump() : "nothing");
    }
    return out;
}

class Checker {
public:
    Checker(Options options, Script script) : _o(std::move(options)), _script(std::move(script)) {}

    int Run() {
        fs::remove_all(_o.work);
        fs::create_directories(_o.work);
        _bootScript = _o.work / "boot.play";
        WriteFile(_bootScript, BOOT_SCRIPT);
        if (!Reference() || !Checkpoints()) return 2;
        std::vector<Stop> stops = FrameStops();
        RunAll(stops);
        SaveStepStops();
        return Report();
    }

private:
    struct Stop {
        std::string kind;  // "kill", "term", "save-step"
        int64_t frame = -1;
        int save = 0;
        int step = 0;
        bool made = false;
        bool recovered = false;
        std::string loaded;  // the progress that loaded after the stop
        std::string problem;
        std::string Name() const {
            if (kind == "save-step")
                return "SIGKILL before step " + std::to_string(step) + " of save write " +
                       std::to_string(save);
            return std::string(kind == "kill" ? "SIGKILL" : "SIGTERM") + " at frame " + std::to_string(frame);
        }
    };

    crashcheck::GameRun GameRunIn(const fs::path& folder, const fs::path& script) const {
        crashcheck::GameRun run;
        run.exe = _o.exe;
        run.dataDir = folder / "data";
        run.script = script;
        run.seed = _o.seed;
        run.environment = {{"QUILLFEN_SCRIPT_TRACE", "1"}};
        return run;
    }

    // Starts the game again on what a run left and reads what it then holds.
    std::optional<std::string> Boot(const fs::path& folder, std::string& why) const {
        crashcheck::GameRun boot = GameRunIn(folder, _bootScript);
        crashcheck::RunOutcome outcome = crashcheck::Run(boot);
        if (outcome.exitStatus != 0) {
            why = "the restart failed (" + Ended(outcome) + "): " + outcome.errors;
            return std::nullopt;
        }
        // A write stopped between its renames leaves only the backup, which is read as it should be;
        // anything else said about the save is a damage.
        std::istringstream lines(outcome.errors);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("SaveManager: ", 0) == 0 &&
                line.find("is missing; loaded the backup") == std::string::npos) {
                why = "the restart said: " + line;
                return std::nullopt;
            }
        }
        return StoredProgress(boot.dataDir, why);
    }

    static std::string Ended(const crashcheck::RunOutcome& o) {
        if (o.timedOut) return "timed out";
        if (o.signal) return "signal " + std::to_string(o.signal);
        return "exit " + std::to_string(o.exitStatus);
    }

    bool Reference() {
        const fs::path folder = _o.work / "reference";
        crashcheck::RunOutcome outcome = crashcheck::Run(GameRunIn(folder, _o.script));
        if (outcome.exitStatus != 0) {
            std::cerr << "crash-check: the uninterrupted run failed (" << Ended(outcome) << "):\n"
                      << outcome.errors;
            return false;
        }
        for (const Action& a : _script.actions) {
            if (!outcome.commandStarted.contains(a.line)) {
                std::cerr << "crash-check: line " << a.line << " never ran\n";
                return false;
            }
            _startFrames.push_back(outcome.commandStarted.at(a.line));
        }
        _lastFrame = outcome.commandStarted.at(_script.quitLine);
        return true;
    }

    // The state before each action (and the final one), each as the game holds it after a restart.
    bool Checkpoints() {
        const size_t count = _script.actions.size() + 1;
        _checkpoints.assign(count, "");
        std::vector<std::string> problems(count);
        ForEach(count, [&](size_t k) {
            const fs::path folder = _o.work / ("checkpoint-" + std::to_string(k));
            std::string text;
            const int upTo = k < _script.actions.size() ? _script.actions[k].line - 1 : _script.quitLine - 1;
            for (int i = 0; i < upTo; ++i) text += _script.lines[static_cast<size_t>(i)] + "\n";
            text += "quit\n";
            WriteFile(folder / "prefix.play", text);
            crashcheck::RunOutcome outcome = crashcheck::Run(GameRunIn(folder, folder / "prefix.play"));
            if (outcome.exitStatus != 0) {
                problems[k] = "its run failed (" + Ended(outcome) + "): " + outcome.errors;
                return;
            }
            std::string why;
            if (auto progress = Boot(folder, why))
                _checkpoints[k] = *progress;
            else
                problems[k] = why;
        });
        for (size_t k = 0; k < count; ++k) {
            if (problems[k].empty()) continue;
            std::cerr << "crash-check: checkpoint " << k << ": " << problems[k] << "\n";
            return false;
        }
        return true;
    }

    std::vector<Stop> FrameStops() const {
        std::mt19937 draw(_o.seed);
        std::vector<Stop> stops;
        std::uniform_int_distribution<int64_t> anyFrame(2, std::max<int64_t>(2, _lastFrame - 1));
        for (int i = 0; i < _o.frameKills; ++i) stops.push_back({"kill", anyFrame(draw)});
        std::vector<size_t> rewards;
        for (size_t k = 0; k < _script.actions.size(); ++k)
            if (_script.actions[k].reward) rewards.push_back(k);
        for (int i = 0; i < _o.terms && !rewards.empty(); ++i) {
            const size_t k = rewards[static_cast<size_t>(i) % rewards.size()];
            const Action& a = _script.actions[k];
            std::uniform_int_distribution<int64_t> during(0, std::max<int64_t>(0, a.shown));
            stops.push_back({"term", _startFrames[k] + a.earned + during(draw)});
        }
        return stops;
    }

    void RunAll(std::vector<Stop>& stops) {
        ForEach(stops.size(), [&](size_t i) { RunStop(stops[i], i); });
        for (Stop& s : stops) _stops.push_back(std::move(s));
    }

    void RunStop(Stop& stop, size_t index) const {
        const fs::path folder =
            _o.work / ("stop-" + stop.kind + "-" + std::to_string(stop.save) + "-" + std::to_string(index));
        crashcheck::GameRun run = GameRunIn(folder, _o.script);
        if (stop.kind == "save-step") {
            run.environment.push_back(
                {"QUILLFEN_STOP_AT_SAVE_STEP", std::to_string(stop.save) + ":" + std::to_string(stop.step)});
        } else {
            run.environment.push_back({"QUILLFEN_STOP_AT_FRAME", std::to_string(stop.frame)});
            run.environment.push_back({"QUILLFEN_STOP_SIGNAL", stop.kind == "kill" ? "KILL" : "TERM"});
        }
        crashcheck::RunOutcome outcome = crashcheck::Run(run);
        stop.made = stop.kind == "term"
                        ? outcome.exitStatus == 0 && !outcome.commandStarted.contains(_script.quitLine)
                        : outcome.signal == SIGKILL;
        if (!stop.made) {
            // A write may have fewer steps than asked for (and a run fewer writes): that stop is not made.
            // A frame the run reaches must stop it.
            if (stop.kind != "save-step")
                stop.problem = "the run was not stopped at the frame (" + Ended(outcome) + ")";
            return;
        }
        std::string why;
        std::optional<std::string> loaded = Boot(folder, why);
        if (!loaded) {
            stop.problem = why;
            return;
        }
        stop.loaded = *loaded;
        if (stop.kind != "save-step") Judge(stop, outcome);
    }

    std::vector<size_t> Matching(const std::string& progress) const {
        std::vector<size_t> at;
        for (size_t k = 0; k < _checkpoints.size(); ++k)
            if (_checkpoints[k] == progress) at.push_back(k);
        return at;
    }

    // `started`: the frame each action started in, in this run.
    void Judge(Stop& stop, const crashcheck::RunOutcome& run) const {
        const std::vector<size_t> at = Matching(stop.loaded);
        if (at.empty()) {
            stop.problem = "what loaded is no state between two player actions of the uninterrupted run" +
                           Difference(_checkpoints[Nearest(stop, run)], stop.loaded);
            return;
        }
        // Actions begun before the stop, and those whose outcome must be on disk.
        size_t begun = 0;
        size_t owed = 0;
        for (size_t k = 0; k < _script.actions.size(); ++k) {
            auto found = run.commandStarted.find(_script.actions[k].line);
            if (found == run.commandStarted.end()) break;
            const int64_t start = found->second;
            const bool before = stop.kind == "term" ? start <= stop.frame : start < stop.frame;
            if (!before) break;
            begun = k + 1;
            // A quit keeps all that is done; a kill may lose what came after the last autosave.
            const int64_t due = start + _script.actions[k].earned +
                                (stop.kind == "kill" ? AUTOSAVE_FRAMES + SLACK_FRAMES : 0);
            if (due <= stop.frame) owed = k + 1;
        }
        const size_t latest = at.back();
        const size_t earliest = at.front();
        if (earliest > begun) {
            stop.problem = "what loaded comes from after the stop (state " + std::to_string(earliest) + ", " +
                           std::to_string(begun) + " actions had begun)";
        } else if (latest < owed) {
            stop.problem = "what was earned before the stop is missing: loaded state " +
                           std::to_string(latest) + ", state " + std::to_string(owed) + " was owed" +
                           Difference(_checkpoints[owed], stop.loaded);
        } else {
            stop.recovered = true;
        }
    }

    size_t Nearest(const Stop&, const crashcheck::RunOutcome& run) const {
        size_t begun = 0;
        for (size_t k = 0; k < _script.actions.size(); ++k)
            if (run.commandStarted.contains(_script.actions[k].line)) begun = k;
        return std::min(begun, _checkpoints.size() - 1);
    }

    // Every step of the run's save writes, one write after another: before the step that puts the new
    // file in place the old state must load, after it the new one, and every state a write leaves is
    // one of the checkpoints.
    void SaveStepStops() {
        constexpr int MOST_STEPS = 10;
        std::vector<std::vector<Stop>> writes;
        std::optional<std::string> afterLast;  // what is stored when the last write looked at is done
        for (int save = 1;; ++save) {
            if (_o.saveWrites >= 0 && save > _o.saveWrites) {
                // The write after the last one looked at, stopped before it starts, shows what that one
                // left; it is no stop of its own.
                Stop next{"save-step", -1, save, 1};
                RunStop(next, 0);
                if (next.made && next.problem.empty()) afterLast = next.loaded;
                break;
            }
            std::vector<Stop> steps;
            for (int step = 1; step <= MOST_STEPS; ++step) steps.push_back({"save-step", -1, save, step});
            ForEach(steps.size(), [&](size_t i) { RunStop(steps[i], i); });
            if (!steps.front().made) break;  // the run writes no more saves
            std::erase_if(steps, [](const Stop& s) { return !s.made && s.problem.empty(); });
            writes.push_back(std::move(steps));
        }
        for (size_t w = 0; w < writes.size(); ++w) {
            const std::string& before = writes[w].front().loaded;
            const std::string after = w + 1 < writes.size() ? writes[w + 1].front().loaded
                                                            : afterLast.value_or(_checkpoints.back());
            for (Stop& stop : writes[w]) {
                if (!stop.problem.empty()) continue;
                // The last step syncs the folder, after the new file is in place.
                const bool placed = &stop == &writes[w].back();
                const std::string& expected = placed ? after : before;
                if (Matching(stop.loaded).empty())
                    stop.problem =
                        "what loaded is no state between two player actions of the uninterrupted run";
                else if (stop.loaded != expected)
                    stop.problem = std::string("loaded the state ") + (placed ? "before" : "after") +
                                   " the write instead of the one " + (placed ? "after" : "before") + " it" +
                                   Difference(expected, stop.loaded);
                else
                    stop.recovered = true;
            }
            for (Stop& s : writes[w]) _stops.push_back(std::move(s));
        }
    }

    int Report() const {
        int made = 0;
        int recovered = 0;
        for (const Stop& s : _stops) {
            if (!s.made && s.problem.empty()) continue;
            ++made;
            if (s.recovered) {
                ++recovered;
                continue;
            }
            std::cout << "NOT RECOVERED: " << s.Name() << ": " << s.problem << "\n";
        }
        int byKind[3] = {};
        for (const Stop& s : _stops)
            if (s.made) ++byKind[s.kind == "kill" ? 0 : s.kind == "term" ? 1 : 2];
        std::cout << "crash-check: " << made << " stops made (" << byKind[0] << " SIGKILL at frames, "
                  << byKind[1] << " SIGTERM in reward animations, " << byKind[2]
                  << " SIGKILL at save-write steps), " << recovered << " recovered; " << _checkpoints.size()
                  << " states between player actions over " << _lastFrame << " frames\n";
        return made > 0 && recovered == made ? 0 : 1;
    }

    // Calls fn(0..count-1) on the given number of threads.
    void ForEach(size_t count, const std::function<void(size_t)>& fn) const {
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (int j = 0; j < std::max(1, _o.jobs); ++j)
            workers.emplace_back([&] {
                for (size_t i; (i = next++) < count;) fn(i);
            });
        for (std::thread& w : workers) w.join();
    }

    Options _o;
    Script _script;
    fs::path _bootScript;
    std::vector<int64_t> _startFrames;  // of each action, in the uninterrupted run
    int64_t _lastFrame = 0;
    std::vector<std::string> _checkpoints;
    std::vector<Stop> _stops;
};

const char* USAGE =
    "usage: crash-check --exe PATH --script FILE [--work DIR] [--seed N] [--frame-kills N] [--terms N]\n"
    "                   [--save-writes N] [--jobs N]\n";

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            auto value = [&]() -> const std::string& {
                if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
                return args[++i];
            };
            const std::string& a = args[i];
            if (a == "--exe")
                o.exe = value();
            else if (a == "--script")
                o.script = value();
            else if (a == "--work")
                o.work = value();
            else if (a == "--seed")
                o.seed = static_cast<unsigned>(std::stoul(value()));
            else if (a == "--frame-kills")
                o.frameKills = std::stoi(value());
            else if (a == "--terms")
                o.terms = std::stoi(value());
            else if (a == "--save-writes")
                o.saveWrites = std::stoi(value());
            else if (a == "--jobs")
                o.jobs = std::stoi(value());
            else
                throw std::invalid_argument("unknown switch '" + a + "'");
        }
        if (o.exe.empty() || o.script.empty()) throw std::invalid_argument("--exe and --script are needed");
        Checker checker(o, ReadScript(o.script));
        return checker.Run();
    } catch (const std::exception& e) {
        std::cerr << "crash-check: " << e.what() << "\n" << USAGE;
        return 2;
    }
}
