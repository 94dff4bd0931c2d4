#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/SerializableDictionary.h"

namespace Oxbrace {

// The save file on disk: one JSON container of save key -> record text, scrambled with the device id,
// with one backup of the state before the last save.
//
// Writes never leave the folder without a loadable state: the new bytes go to a temporary file that
// is synced before two renames rotate it in (main -> backup, temporary -> main). A main file that
// cannot be read is never rotated over a readable backup, and loading falls back to the backup both
// when the main file is missing and when it is unreadable.
//
// A file that holds more than the game could take from it (it cannot be read at all, or some of its
// records could not be read in full) is kept beside the save under a name of its own ("<name>.kept-N"),
// where no rotation reaches it, so the last copy of a player's progress is never written over.
class SaveFileStore {
public:
    using LoadDictionary = engine::SerializableDictionary<std::string, std::string>;

    static constexpr const char* SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* BACKUP_SAVE_NAME = "_mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* TEMP_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths.tmp";
    static constexpr const char* KEPT_SUFFIX = ".kept-";
    static constexpr int MAX_KEPT_COPIES = 100;
    static constexpr const char* MESSAGE_PREFIX = "SaveManager: ";

    // The steps of a write, in order.
    enum class EWriteStep {
        CreateFolder,
        OpenTemp,
        WriteFirstHalf,
        WriteSecondHalf,
        SyncTemp,
        CloseTemp,
        RotateMainToBackup,  // only when a backup is kept and the main file may be rotated
        ReplaceMain,
        SyncFolder,
    };
    static constexpr int WRITE_STEP_COUNT = static_cast<int>(EWriteStep::SyncFolder) + 1;

    // Called before each step; returning false stops the write there as a crash would, leaving the
    // files as they are at that moment.
    using StepHook = std::function<bool(EWriteStep)>;
    using MessageSink = std::function<void(const std::string&)>;

    // `dataFolder` is the persistent data folder; the files live in its "Save" folder. Messages go to
    // `sink`, or to standard error when it is empty.
    SaveFileStore(std::filesystem::path dataFolder, std::string deviceId, MessageSink sink = {});

    // The stored records; an empty container when nothing readable is stored. A file there that cannot
    // be read is kept aside first.
    LoadDictionary Load();
    // Keeps aside the file the last Load read the records from (nothing when it read none), for records
    // that could not take all of their text.
    void KeepLoadedFile();
    // Writes `records` as the whole new state; false (with a message) when the write failed.
    bool Save(const LoadDictionary& records, bool hasBackup = true);

    void SetStepHook(StepHook hook) { _stepHook = std::move(hook); }

    const std::filesystem::path& SaveFolder() const { return _saveFolder; }
    std::filesystem::path MainPath() const { return _saveFolder / SAVE_NAME; }
    std::filesystem::path BackupPath() const { return _saveFolder / BACKUP_SAVE_NAME; }
    std::filesystem::path TempPath() const { return _saveFolder / TEMP_SAVE_NAME; }

    // XOR with the key's bytes, repeated; the same call undoes it. An empty key leaves the bytes as
    // they are.
    static void Scramble(std::vector<uint8_t>& bytes, std::string_view key);

    // The file's bytes for `records` under `deviceId`, and back; used by tests and tools.
    static std::vector<uint8_t> Encode(const LoadDictionary& records, std::string_view deviceId);
    static std::optional<LoadDictionary> Decode(std::vector<uint8_t> bytes, std::string_view deviceId,
                                                std::string* error);

private:
    enum class EReadResult { Loaded, Missing, Unreadable };

    EReadResult ReadRecords(const std::filesystem::path& path, LoadDictionary& out, std::string& why) const;
    bool IsReadable(const std::filesystem::path& path) const;
    // Copies `file` to the first free "<name>.kept-N" beside it, unless such a copy holds the same bytes.
    void KeepAside(const std::filesystem::path& file);
    bool WriteFile(const std::vector<uint8_t>& bytes, bool hasBackup);
    bool Step(EWriteStep step) const;
    void Report(const std::string& message) const;

    std::filesystem::path _saveFolder;
    std::string _deviceId;
    MessageSink _sink;
    StepHook _stepHook;
    std::filesystem::path _loadedFrom;
};

}  // namespace Oxbrace
