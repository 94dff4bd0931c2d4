/*
 * Answers questions about the machine from process-wide state: a data folder, a device id and an
 * optional forced network answer. The folder and id are worked out on first request and then kept,
 * an empty string meaning not yet known. Finding the id can read and write inside the folder, so a
 * folder override affects it only if set before the id is first asked for. Network queries read
 * the interface list afresh on each call.
 */
#include "engine/platform/Device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string g_dataPath;
std::string g_deviceId;
std::optional<bool> g_forcedNetwork;

std::string DefaultDataPath() {
    // A variable that is set but empty counts as unset, so the path never becomes a bare relative
    // "quillfen".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "quillfen").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "quillfen").string();
    return (fs::temp_directory_path() / "quillfen").string();
}

std::string ReadFirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    // getline already drops the newline; this strips what can remain before it, so "abc \r"
    // becomes "abc". A missing or blank file yields an empty string, which callers take as no id.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

std::string NewRandomId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id(32, '0');
    for (char& c : id) c = hex[rd() % 16];
    return id;
}

std::string MachineOrStoredId() {
    for (const char* p : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = ReadFirstLine(p);
        if (!id.empty()) return id;
    }
    // Asking for the path also creates the folder, which the write below relies on.
    fs::path stored = fs::path(Device::PersistentDataPath()) / "device_id";
    std::string id = ReadFirstLine(stored);
    if (!id.empty()) return id;
    id = NewRandomId();
    std::ofstream out(stored, std::ios::trunc);
    out << id << "\n";
    // The new id is still returned and cached, so it holds for this run even when it could not be
    // stored.
    if (!out) Debug::LogError("Device: cannot keep the device id in " + stored.string());
    return id;
}

}  // namespace

const std::string& Device::PersistentDataPath() {
    // Going through the setter creates the default folder too.
    if (g_dataPath.empty()) SetPersistentDataPath(DefaultDataPath());
    return g_dataPath;
}

void Device::SetPersistentDataPath(std::string path) {
    g_dataPath = std::move(path);
    std::error_code ec;
    // With an error code the call reports failure instead of throwing; the path stays set either
    // way.
    fs::create_directories(g_dataPath, ec);
    if (ec) Debug::LogError("Device: cannot make the data folder " + g_dataPath + ": " + ec.message());
}

const std::string& Device::UniqueIdentifier() {
    if (g_deviceId.empty()) g_deviceId = MachineOrStoredId();
    return g_deviceId;
}

void Device::SetUniqueIdentifier(std::string id) {
    g_deviceId = std::move(id);
}

void Device::ForceNetwork(std::optional<bool> reachable) {
    g_forcedNetwork = reachable;
}

bool Device::HasNetwork() {
    if (g_forcedNetwork) return *g_forcedNetwork;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, so this test must come before the
        // family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        int family = a->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

std::vector<std::string> Device::LocalIPv4Addresses() {
    std::vector<std::string> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || (a->ifa_flags & IFF_LOOPBACK)) continue;
        char text[INET_ADDRSTRLEN] = {};
        auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
        // inet_ntop writes the text into the local buffer, so the results outlive the freed list.
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) out.emplace_back(text);
    }
    freeifaddrs(list);
    return out;
}

}  // namespace engine
