/*
 * Appends analytics records as JSON lines to a file in the data folder and answers configuration
 * lookups from maps in memory, with one driver per world reached through Get(). Events are written
 * during the call itself, while configuration steps are queued by Answer() and run by Update() on
 * a later frame. A fetched value moves in stages: the override file is read into _fetched,
 * Activate() copies that into _active, and GetValue() looks there before _defaults. The dependency
 * check runs on the one worker thread, which is joined before the next check, on each Update() and
 * before the driver goes away.
 */
#include "sdk/analytics/AnalyticsDriver.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/time/WallClock.h"

namespace sdk::analytics {

namespace {

using engine::json::Json;

// The driver made last. It may belong to a world that is no longer current, so Get() compares
// worlds before reusing it.
engine::Ref<AnalyticsDriver> g_driver;

// Opens (and so makes) the events file for appending; nothing is written.
EDependencyStatus CheckDataFolder(const std::string& folder, const std::string& eventsPath) {
    std::error_code ec;
    // The return value is false for a folder that already exists, so only the error code tells a
    // failure.
    std::filesystem::create_directories(folder, ec);
    if (ec) return EDependencyStatus::UnavailableMissing;
    // A folder that exists can still refuse writing, which only opening the file shows. Append
    // mode keeps the records of earlier runs.
    std::ofstream probe(eventsPath, std::ios::app | std::ios::binary);
    return probe ? EDependencyStatus::Available : EDependencyStatus::UnavailableMissing;
}

// Whether the file's last byte is anything but the end of a line; false for a missing or empty file.
bool EndsInsideALine(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the stream's position is the file size. An empty file must leave here, as
    // there is no last byte to step back to.
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    // Preset so that a failed read counts as a finished line.
    char last = '\n';
    in.get(last);
    return last != '\n';
}

Json ParameterJson(const Parameter::Value& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

// The integer test must come before is_number(), which holds for integers too: 5 becomes an
// int64_t and 5.5 a double. Null, arrays and objects give nullopt, which ReadOverrideFile() turns
// into a fault.
std::optional<ConfigValue> ConfigValueOf(const Json& value) {
    if (value.is_boolean()) return ConfigValue(value.get<bool>());
    if (value.is_number_integer()) return ConfigValue(value.get<int64_t>());
    if (value.is_number()) return ConfigValue(value.get<double>());
    if (value.is_string()) return ConfigValue(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

// When the current world is not the one the remembered driver lives in, a new driver is made and
// remembered instead, so queues, maps and the open file are not shared between worlds.
AnalyticsDriver& AnalyticsDriver::Get() {
    if (AnalyticsDriver* existing = g_driver.Get();
        existing && &existing->gameObject().GetWorld() == &engine::World::Current())
        return *existing;
    engine::GameObject& go = engine::GameObject::Create("Analytics");
    engine::GameObject::DontDestroyOnLoad(go);
    AnalyticsDriver& driver = go.AddComponent<AnalyticsDriver>();
    g_driver = &driver;
    return driver;
}

// Destroying a std::thread that is still joinable ends the program, so the join is repeated here
// for a driver whose OnDestroy() did not run.
AnalyticsDriver::~AnalyticsDriver() {
    JoinWorker();
}

void AnalyticsDriver::OnDestroy() {
    JoinWorker();
}

// Joins first, so that a check begun earlier cannot call its continuation after the reset. Steps
// still queued are dropped and their work never runs. Replacing the stream closes the file, and
// the next Write() that is allowed opens it again.
void AnalyticsDriver::UseTestMode(const TestScript& script) {
    JoinWorker();
    _testMode = true;
    _script = script;
    _queue.clear();
    _calls.clear();
    _eventsOut = {};
    _eventsOpened = false;
    _writeFailureReported = false;
    _defaults.clear();
    _fetched.clear();
    _active.clear();
    _settings = {};
    _lastFetchAt.reset();
}

std::string AnalyticsDriver::DataFile(const char* name) const {
    return (std::filesystem::path(engine::Device::PersistentDataPath()) / name).string();
}

// ---------------------------------------------------------------- start

void AnalyticsDriver::CheckDependencies(std::function<void(EDependencyStatus)> continuation) {
    // Assigning to a std::thread that is still joinable would end the program, so the earlier
    // check must be over.
    JoinWorker();
    // Everything the worker needs is taken here, on the main thread.
    const bool scripted = _testMode;
    const EDependencyStatus scriptedStatus = _script.dependencyStatus;
    const std::string folder = engine::Device::PersistentDataPath();
    const std::string eventsPath = DataFile(EVENTS_FILE);
    // The lambda holds copies and no `this`, so the worker reads no member of the driver. The
    // continuation must not wait for the main thread, which may itself be blocked in JoinWorker()
    // until it returns.
    _worker = std::thread([=, continuation = std::move(continuation)] {
        const EDependencyStatus status = scripted ? scriptedStatus : CheckDataFolder(folder, eventsPath);
        if (continuation) continuation(status);
    });
}

// Can be called repeatedly: a thread never started or already joined is not joinable.
void AnalyticsDriver::JoinWorker() {
    if (_worker.joinable()) _worker.join();
}

// ---------------------------------------------------------------- events

void AnalyticsDriver::Write(Json line) {
    if (_testMode && !_script.writeEventsFile) return;
    if (_writeFailureReported) return;
    const std::string path = DataFile(EVENTS_FILE);
    if (!_eventsOpened) {
        // Set before the outcome is known, so a failed open is not tried again.
        _eventsOpened = true;
        const bool lineLeftOpen = EndsInsideALine(path);
        _eventsOut.open(path, std::ios::app | std::ios::binary);
        // A run stopped mid-write (a full disk, a kill) leaves its last record cut short; this run's
        // first record must not be glued to it.
        if (lineLeftOpen) _eventsOut << '\n';
    }
    Json stamped = Json::object();
    stamped["at"] = engine::Time::WallClock().Now().ToString();
    for (auto& [key, value] : line.items()) stamped[key] = std::move(value);
    if (_eventsOut) {
        _eventsOut << engine::json::DumpCompact(stamped) << '\n';
        // Flushing each record brings a write error into the stream's state now, where the test
        // below finds it. A failed open skips this block and ends in the same test.
        _eventsOut.flush();
    }
    if (!_eventsOut) {
        // Analytics never stands in the game's way: one line, then this run's events are not kept.
        _writeFailureReported = true;
        engine::Debug::LogError("Analytics: cannot write " + path + "; the events of this run are not kept");
    }
}

void AnalyticsDriver::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (_testMode) _calls.push_back({RecordedCall::EKind::Event, name, "", parameters});
    Json params = Json::object();
    // Parameters sharing a name collapse in the file: "level" 3 followed by "level" 4 is written
    // as 4, while the recorded call keeps both.
    for (const Parameter& p : parameters) params[p.name] = ParameterJson(p.value);
    Write(Json{{"event", name}, {"params", std::move(params)}});
}

void AnalyticsDriver::SetUserProperty(const std::string& name, const std::string& value) {
    if (_testMode) _calls.push_back({RecordedCall::EKind::UserProperty, name, value, {}});
    Write(Json{{"userProperty", name}, {"value", value}});
}

void AnalyticsDriver::SetUserId(const std::string& id) {
    if (_testMode) _calls.push_back({RecordedCall::EKind::UserId, "", id, {}});
    Write(Json{{"userId", id}});
}

// ---------------------------------------------------------------- the frame

void AnalyticsDriver::Update() {
    // The check is one file opened: waiting for it here costs next to nothing and makes the start take
    // the same frames on every run, however the worker was scheduled.
    JoinWorker();
    if (_queue.empty()) return;
    // What is due first: a continuation may start the next step, which then waits for a later frame.
    const int64_t frame = engine::Time::FrameCount();
    std::vector<Queued> due;
    std::vector<Queued> later;
    // A step queued in frame 10 fails 10 > 10 and waits; in frame 11 it is due. Both lists keep
    // the order of queueing.
    for (Queued& q : _queue) (frame > q.afterFrame ? due : later).push_back(std::move(q));
    // Must happen before firing: fire() can lead to Answer() adding to _queue, and those entries
    // would be lost if the list were replaced afterwards.
    _queue = std::move(later);
    for (Queued& q : due) q.fire();
}

// ---------------------------------------------------------------- remote configuration

engine::Task<StepResult> AnalyticsDriver::Answer(ERemoteConfigStep step, std::function<StepResult()> work) {
    engine::Task<StepResult> task;
    _queue.push_back({engine::Time::FrameCount(), [this, task, step, work = std::move(work)]() mutable {
                          if (_testMode) {
                              // A scripted fault stands in for the work, so the state stays as it
                              // was: a faulted Fetch changes neither _fetched nor _lastFetchAt.
                              if (auto fault = _script.faults.find(step); fault != _script.faults.end()) {
                                  task.SetResult(StepResult::Fault(fault->second));
                                  return;
                              }
                          }
                          task.SetResult(work());
                      }});
    return task;
}

engine::Task<StepResult> AnalyticsDriver::SetDefaults(std::map<std::string, ConfigValue> defaults) {
    return Answer(ERemoteConfigStep::SetDefaults, [this, defaults = std::move(defaults)] {
        // Replaces the whole map; keys from an earlier call that are absent now are gone.
        _defaults = defaults;
        return StepResult::Done();
    });
}

engine::Task<StepResult> AnalyticsDriver::SetSettings(const ConfigSettings& settings) {
    return Answer(ERemoteConfigStep::SetSettings, [this, settings] {
        _settings = settings;
        return StepResult::Done();
    });
}

engine::Task<StepResult> AnalyticsDriver::Fetch(uint64_t maxCacheAgeMilliseconds) {
    return Answer(ERemoteConfigStep::Fetch, [this, maxCacheAgeMilliseconds] {
        const double now = engine::Time::UnscaledSeconds();
        // With a maximum age of 5000, a fetch 3 seconds after the last good one computes 3000 <
        // 5000 and is done without reading the file. With 0 the test fails and the file is read.
        // The clock is taken when the step runs, not when Fetch() is called.
        if (_lastFetchAt && (now - *_lastFetchAt) * 1000.0 < static_cast<double>(maxCacheAgeMilliseconds))
            return StepResult::Done();
        StepResult result = ReadOverrideFile();
        // A faulted read leaves the old time in place, so it does not count as a fresh fetch.
        if (!result.faulted) _lastFetchAt = now;
        return result;
    });
}

engine::Task<StepResult> AnalyticsDriver::Activate() {
    return Answer(ERemoteConfigStep::Activate, [this] {
        // Replaces the active set as a whole, so a key missing from the last fetch falls back to
        // its default. Until this runs, GetValue() keeps answering from the previous set.
        _active = _fetched;
        return StepResult::Done();
    });
}

StepResult AnalyticsDriver::ReadOverrideFile() {
    const std::string path = DataFile(REMOTE_CONFIG_FILE);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // No file means no overrides, which is a success: after the next Activate() the defaults
        // apply again.
        _fetched.clear();
        return StepResult::Done();
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in) return StepResult::Fault(path + ": cannot be read");
    Json root;
    std::string error;
    if (!engine::json::ParseText(text.str(), root, &error))
        return StepResult::Fault(path + ": not valid JSON (" + error + ")");
    if (!root.is_object())
        return StepResult::Fault(path + ": expected an object of keys and values, got " +
                                 engine::json::DescribeType(root));
    // Filled aside and moved into _fetched only when every value has passed. For {"a": 1, "b":
    // null} the step faults and not even "a" is taken over.
    std::map<std::string, ConfigValue> fetched;
    for (const auto& [key, value] : root.items()) {
        std::optional<ConfigValue> read = ConfigValueOf(value);
        if (!read)
            return StepResult::Fault(path + ": " + key + " must be a text, a number or true/false, not " +
                                     engine::json::DescribeType(value));
        fetched[key] = *read;
    }
    _fetched = std::move(fetched);
    return StepResult::Done();
}

ConfigValue AnalyticsDriver::GetValue(const std::string& key) const {
    // Presence decides, not the value: an activated false or 0 still hides the default.
    if (auto it = _active.find(key); it != _active.end()) return it->second;
    if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
    return {};
}

}  // namespace sdk::analytics
