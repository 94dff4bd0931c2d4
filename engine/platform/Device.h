#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the game asks of the device: where its data lives, who it is, whether a network is there.
class Device {
public:
    // The persistent data folder: the one set by `--data-dir`, else $XDG_DATA_HOME/quillfen, else
    // ~/.local/share/quillfen. Made on first use.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Stable per machine and never empty: the machine id when the system has one, else an id made
    // once and kept in the data folder (beside the save folder, never inside it).
    static const std::string& UniqueIdentifier();
    // Tests set a fixed id; an empty text goes back to the machine's.
    static void SetUniqueIdentifier(std::string id);

    // True when any non-loopback interface is up and has an address, unless forced.
    static bool HasNetwork();
    // `--offline` forces false; tests force either way; nullopt asks the system again.
    static void ForceNetwork(std::optional<bool> reachable);
    // The IPv4 addresses of the machine's interfaces, loopback excluded.
    static std::vector<std::string> LocalIPv4Addresses();

    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsDevelopmentBuild() {
#ifdef QUILLFEN_DEV_BUILD
        return true;
#else
        return false;
#endif
    }
    static const char* AppIdentifier() {
        return "com.quillfen.game";
    }
    static const char* AppVersion() {
        return "1.0.0";
    }
};

}  // namespace engine
