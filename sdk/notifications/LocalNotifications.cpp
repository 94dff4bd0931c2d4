/*
 * Keeps a schedule of notifications in memory and mirrors it in a JSON file in the data folder;
 * nothing here posts them. One state serves the whole process, and Service() loads the file into
 * it on first use. Sending and cancelling change the list and then call WriteScheduleFile(), which
 * an open Batch holds back until the outermost one closes. Channels, permission and counters are
 * not stored, so a channel has to be registered in each run before SendNotification() accepts it.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"

namespace sdk {

namespace {

using engine::json::Json;

// A default-constructed value is the state before first use, and both test mode switches reset by
// assigning one. A new field therefore needs a default that means "fresh".
struct ServiceState {
    bool started = false;
    bool testMode = false;
    NotificationTestMode test;
    EPermissionStatus permission = EPermissionStatus::NotRequested;
    std::map<std::string, NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    // Kept above every id in `scheduled`, so that a new id never matches a held one.
    int nextId = 1;
    int permissionRequests = 0;
    int cancelScheduledCalls = 0;
    int cancelDisplayedCalls = 0;
    int batchDepth = 0;
    bool unwrittenChanges = false;
    int fileWrites = 0;
};

// Gives the state without loading the file, which is what the test mode switches need; other
// callers go through Service().
ServiceState& State() {
    static ServiceState state;
    return state;
}

void ReadScheduleFile(ServiceState& state) {
    const std::string path = LocalNotifications::ScheduleFilePath();
    std::error_code ignored;
    // No file is the normal first run: the schedule stays empty and nothing is logged.
    if (!std::filesystem::exists(path, ignored)) return;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    try {
        // FromJson() throws at the first bad entry, so a single one discards the whole schedule.
        // The file itself stays until the next write replaces it.
        state.scheduled = LocalNotifications::FromJson(text.str());
    } catch (const std::exception& e) {
        engine::Debug::LogError("LocalNotifications: " + path + " is not a schedule (" + e.what() +
                                "); starting from an empty one");
        state.scheduled.clear();
    }
    // Held ids 3 and 7 make the next one 8. With an empty schedule counting starts at 1 again, so
    // ids can repeat from one run to another.
    for (const ScheduledNotification& s : state.scheduled)
        if (s.id >= state.nextId) state.nextId = s.id + 1;
}

ServiceState& Service() {
    ServiceState& state = State();
    if (!state.started) {
        // Set before reading, so the file is tried once for each fresh state, whatever the
        // outcome.
        state.started = true;
        ReadScheduleFile(state);
    }
    return state;
}

// The whole schedule, through a temporary file so that a failed write never leaves half a file.
void WriteScheduleFile(ServiceState& state) {
    // Inside a batch the change is only noted; the closing of the outermost batch comes back here
    // with depth 0.
    if (state.batchDepth > 0) {
        state.unwrittenChanges = true;
        return;
    }
    state.unwrittenChanges = false;
    // Counts attempts, including those that fail below, but not calls held back by a batch.
    ++state.fileWrites;
    const std::string path = LocalNotifications::ScheduleFilePath();
    // Lies beside the target, so the rename stays within one folder.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << LocalNotifications::ToJson(state.scheduled);
        // Forces buffered text out, so that an error such as a full disk shows in the test that
        // follows. The enclosing block then closes the file before it is renamed.
        out.flush();
        if (!out) {
            engine::Debug::LogError("LocalNotifications: could not write " + temporary);
            // The previous schedule file is untouched and memory keeps the change; the next write
            // carries the whole schedule again.
            return;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        engine::Debug::LogError("LocalNotifications: could not replace " + path);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
}

const char* PermissionName(EPermissionStatus status) {
    switch (status) {
        case EPermissionStatus::NotRequested:
            return "not requested";
        case EPermissionStatus::Granted:
            return "granted";
        case EPermissionStatus::Denied:
            return "denied";
    }
    return "unknown";
}

// Throws for a missing key or another type, and `index` tells the reader of the log which entry is
// at fault. An empty text is accepted.
std::string Field(const Json& item, const char* key, size_t index) {
    auto found = item.find(key);
    if (found == item.end() || !found->is_string())
        throw std::runtime_error("entry " + std::to_string(index) + ": \"" + key + "\" must be a string");
    return found->get<std::string>();
}

}  // namespace

// Batches nest by counting: with two open, closing the inner one brings the depth from 2 to 1 and
// writes nothing, and closing the outer one writes once for all changes. Without changes there is
// no write.
LocalNotifications::Batch::Batch() {
    ++Service().batchDepth;
}

LocalNotifications::Batch::~Batch() {
    ServiceState& state = Service();
    if (state.batchDepth == 0) return;  // the service was started afresh (test mode) inside the batch
    if (--state.batchDepth == 0 && state.unwrittenChanges) WriteScheduleFile(state);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    ServiceState& state = Service();
    if (channel.id.empty()) throw std::invalid_argument("a notification channel needs an id");
    if (state.testMode && state.test.failChannelRegistration)
        throw std::runtime_error("the system refused the notification channel \"" + channel.id + "\"");
    // Registering an id again replaces the channel. Both checks come first, so a refused channel
    // leaves the map as it was.
    state.channels[channel.id] = channel;
}

bool LocalNotifications::HasChannel(const std::string& channelId) {
    return Service().channels.contains(channelId);
}

int LocalNotifications::SendNotification(const LocalNotification& notification,
                                         const std::string& channelId) {
    ServiceState& state = Service();
    if (!state.channels.contains(channelId)) {
        engine::Debug::LogError("LocalNotifications: no channel \"" + channelId + "\"; the notification \"" +
                                notification.title + "\" was not scheduled");
        // Cannot be mistaken for an id, since numbering starts at 1 and goes up.
        return -1;
    }
    // Taken only after the channel check, so a refused notification uses up no id.
    const int id = state.nextId++;
    state.scheduled.push_back({id, channelId, notification});
    WriteScheduleFile(state);
    return id;
}

void LocalNotifications::CancelAllScheduledNotifications() {
    ServiceState& state = Service();
    ++state.cancelScheduledCalls;
    // nextId is left alone, so ids handed out earlier in this run are not given again. The emptied
    // schedule is written even if it was empty before.
    state.scheduled.clear();
    WriteScheduleFile(state);
}

// The desktop shows no tray, so there is nothing on display to take away.
void LocalNotifications::CancelAllDisplayedNotifications() {
    ++Service().cancelDisplayedCalls;
}

EPermissionStatus LocalNotifications::GetPermissionStatus() {
    return Service().permission;
}

void LocalNotifications::RequestPermission() {
    ServiceState& state = Service();
    ++state.permissionRequests;
    // The answer is in place when this returns. Outside test mode it is a grant; in test mode the
    // scripted answer replaces the current status, even one already granted.
    state.permission = state.testMode ? state.test.answer : EPermissionStatus::Granted;
    engine::Debug::Log(std::string("LocalNotifications: permission to post ") +
                       PermissionName(state.permission));
}

// The reference is to the live list: a later send or cancel changes it and may invalidate
// iterators, so copy it to compare before and after.
const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() {
    return Service().scheduled;
}

std::string LocalNotifications::ScheduleFilePath() {
    return (std::filesystem::path(engine::Device::PersistentDataPath()) / FILE_NAME).string();
}

// The keys must match those FromJson() reads. It requires each of them, so a field added to both
// would make files written earlier fail to load unless it is optional there.
std::string LocalNotifications::ToJson(const std::vector<ScheduledNotification>& schedule) {
    Json items = Json::array();
    for (const ScheduledNotification& s : schedule) {
        items.push_back({{"id", s.id},
                         {"channel", s.channelId},
                         {"title", s.notification.title},
                         {"text", s.notification.text},
                         {"smallIcon", s.notification.smallIcon},
                         {"largeIcon", s.notification.largeIcon},
                         {"fireTime", s.notification.fireTime.ToString()}});
    }
    return Json{{"scheduled", items}}.dump(2) + "\n";
}

std::vector<ScheduledNotification> LocalNotifications::FromJson(const std::string& text) {
    Json root;
    std::string error;
    if (!engine::json::ParseText(text, root, &error)) throw std::runtime_error(error);
    // The order matters: root["scheduled"] is only looked up once root is known to be an object
    // that has the key.
    if (!root.is_object() || !root.contains("scheduled") || !root["scheduled"].is_array())
        throw std::runtime_error("expected an object with a \"scheduled\" array");
    std::vector<ScheduledNotification> schedule;
    size_t index = 0;
    for (const Json& item : root["scheduled"]) {
        if (!item.is_object())
            throw std::runtime_error("entry " + std::to_string(index) + " is not an object");
        ScheduledNotification s;
        auto id = item.find("id");
        // Refuses 3.5 and "3" alike; only a whole JSON number passes.
        if (id == item.end() || !id->is_number_integer())
            throw std::runtime_error("entry " + std::to_string(index) + ": \"id\" must be an integer");
        s.id = id->get<int>();
        s.channelId = Field(item, "channel", index);
        s.notification.title = Field(item, "title", index);
        s.notification.text = Field(item, "text", index);
        s.notification.smallIcon = Field(item, "smallIcon", index);
        s.notification.largeIcon = Field(item, "largeIcon", index);
        const std::string fireTime = Field(item, "fireTime", index);
        auto parsed = engine::DateTime::Parse(fireTime);
        if (!parsed)
            throw std::runtime_error("entry " + std::to_string(index) + ": \"fireTime\" \"" + fireTime +
                                     "\" is not a date and time (yyyy-MM-dd HH:mm:ss)");
        s.notification.fireTime = *parsed;
        schedule.push_back(std::move(s));
        ++index;
    }
    return schedule;
}

// Goes through State() and sets `started`, so the schedule file is never read and the test begins
// with an empty list. Changes made in test mode are still written to the file.
void LocalNotifications::BeginTestMode(const NotificationTestMode& mode) {
    ServiceState& state = State();
    state = ServiceState{};
    state.started = true;
    state.testMode = true;
    state.test = mode;
    state.permission = mode.permission;
}

void LocalNotifications::EndTestMode() {
    // Leaves `started` false, so the next call through Service() reads the schedule from the file
    // again.
    State() = ServiceState{};
}

int LocalNotifications::PermissionRequests() {
    return Service().permissionRequests;
}
int LocalNotifications::CancelScheduledCalls() {
    return Service().cancelScheduledCalls;
}
int LocalNotifications::CancelDisplayedCalls() {
    return Service().cancelDisplayedCalls;
}
// Three sends inside one Batch add 1 here, the same three without it add 3. BeginTestMode() and
// EndTestMode() set the count back to 0.
int LocalNotifications::ScheduleFileWrites() {
    return Service().fileWrites;
}

}  // namespace sdk
