#include "framework/Save/SaveFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>

#include "engine/json/Json.h"
#include "framework/Save/PathUtils.h"

namespace Oxbrace {

namespace fs = std::filesystem;

namespace {

// Closes on every way out, which is also what the system does for a process that dies mid-write.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now and reports the result, since a failed close can mean lost data.
    bool Close() {
        int fd = _fd;
        // Cleared before the close, so the destructor does not close the same number again, which
        // by then may belong to another open file.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// write may take fewer bytes than asked: of 100 bytes it may take 60, and the next turn offers the
// other 40. A call interrupted by a signal is repeated. On false, errno still holds the cause.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

enum class EOpenResult { Opened, Missing, Failed };

EOpenResult ReadAll(const fs::path& path, std::vector<uint8_t>& out, std::string& why) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        // ENOTDIR means a part of the path is not a folder, so the file cannot exist there. Both
        // cases count as missing, which is normal on a first start, and not as a failure.
        if (errno == ENOENT || errno == ENOTDIR) return EOpenResult::Missing;
        why = "could not be opened: " + ErrorText(errno);
        return EOpenResult::Failed;
    }
    out.clear();
    uint8_t buffer[8192];
    for (;;) {
        ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            why = "could not be read: " + ErrorText(errno);
            return EOpenResult::Failed;
        }
        // A count of zero is the end of the file; an empty file is therefore Opened with no bytes,
        // and Decode turns it down.
        if (count == 0) return EOpenResult::Opened;
        out.insert(out.end(), buffer, buffer + count);
    }
}

}  // namespace

// Touches nothing on disk; Load and WriteFile create the folder when they need it.
SaveFileStore::SaveFileStore(fs::path dataFolder, std::string deviceId, MessageSink sink)
    : _saveFolder(std::move(dataFolder) / PathUtils::SAVE_FOLDER_NAME),
      _deviceId(std::move(deviceId)),
      _sink(std::move(sink)) {}

void SaveFileStore::Scramble(std::vector<uint8_t>& bytes, std::string_view key) {
    if (key.empty()) return;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // With a key of 3 bytes, byte 4 is combined with key[1]. A byte 0x41 under a key byte 0x0F
        // becomes 0x4E, and the same step turns 0x4E back into 0x41.
        bytes[i] ^= static_cast<uint8_t>(key[i % key.size()]);
    }
}

std::vector<uint8_t> SaveFileStore::Encode(const LoadDictionary& records, std::string_view deviceId) {
    std::string text = engine::json::ToJson(records);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    Scramble(bytes, deviceId);
    return bytes;
}

// Takes the bytes by value because Scramble changes them in place. The error text is set only on
// failure, and a null `error` is allowed.
std::optional<SaveFileStore::LoadDictionary> SaveFileStore::Decode(std::vector<uint8_t> bytes,
                                                                   std::string_view deviceId,
                                                                   std::string* error) {
    auto failWith = [error](std::string message) {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    if (deviceId.empty()) return failWith("there is no device id to unscramble it with");
    if (bytes.empty()) return failWith("the file is empty");
    Scramble(bytes, deviceId);
    // Only a view into `bytes`, so the vector must stay unchanged until parsing is done.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    engine::json::Json parsed;
    std::string parseError;
    if (!engine::json::ParseText(text, parsed, &parseError)) return failWith(parseError);
    if (!parsed.is_object()) {
        return failWith(std::string("expected a JSON object, got ") + engine::json::DescribeType(parsed));
    }
    LoadDictionary records;
    engine::json::ReadContext context;
    if (!engine::json::JsonCodec<LoadDictionary>::Read(parsed, records, context)) {
        return failWith(context.Error());
    }
    return records;
}

// Fills `out` only when it returns Loaded, and `why` only when it returns Unreadable.
SaveFileStore::EReadResult SaveFileStore::ReadRecords(const fs::path& path, LoadDictionary& out,
                                                      std::string& why) const {
    std::vector<uint8_t> bytes;
    switch (ReadAll(path, bytes, why)) {
        case EOpenResult::Missing:
            return EReadResult::Missing;
        case EOpenResult::Failed:
            return EReadResult::Unreadable;
        case EOpenResult::Opened:
            break;
    }
    std::optional<LoadDictionary> records = Decode(std::move(bytes), _deviceId, &why);
    if (!records) return EReadResult::Unreadable;
    out = std::move(*records);
    return EReadResult::Loaded;
}

// Reads and decodes the whole file, so one that exists but is cut short or was written under
// another device id is normally found out here.
bool SaveFileStore::IsReadable(const fs::path& path) const {
    LoadDictionary ignored;
    std::string why;
    return ReadRecords(path, ignored, why) == EReadResult::Loaded;
}

SaveFileStore::LoadDictionary SaveFileStore::Load() {
    try {
        std::error_code ignored;
        fs::create_directories(_saveFolder, ignored);

        _loadedFrom.clear();
        LoadDictionary records;
        std::string mainWhy;
        std::string backupWhy;
        EReadResult main = ReadRecords(MainPath(), records, mainWhy);
        if (main == EReadResult::Loaded) {
            _loadedFrom = MainPath();
            return records;
        }
        // The next saves write over it: it may still be all there is of someone's progress.
        if (main == EReadResult::Unreadable) KeepAside(MainPath());

        EReadResult backup = ReadRecords(BackupPath(), records, backupWhy);
        if (backup == EReadResult::Unreadable) KeepAside(BackupPath());
        if (backup == EReadResult::Loaded) {
            _loadedFrom = BackupPath();
            if (main == EReadResult::Unreadable) {
                Report("the save file " + MainPath().string() + " " + mainWhy + "; loaded the backup");
            } else {
                Report("the save file " + MainPath().string() + " is missing; loaded the backup");
            }
            return records;
        }
        if (main == EReadResult::Missing && backup == EReadResult::Missing) return {};  // first start

        auto describe = [](EReadResult result, const std::string& why) {
            return result == EReadResult::Missing ? std::string("missing") : why;
        };
        Report("no readable save in " + _saveFolder.string() + " (main file: " + describe(main, mainWhy) +
               "; backup: " + describe(backup, backupWhy) + "); every record starts from its defaults");
        return {};
    } catch (const std::exception& e) {
        Report(std::string("loading the save failed: ") + e.what() +
               "; every record starts from its defaults");
        return {};
    }
}

void SaveFileStore::KeepLoadedFile() {
    if (!_loadedFrom.empty()) KeepAside(_loadedFrom);
}

void SaveFileStore::KeepAside(const fs::path& file) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (ReadAll(file, bytes, why) != EOpenResult::Opened) {
        Report("could not keep a copy of " + file.string() + ": it " + why);
        return;
    }
    if (bytes.empty()) return;  // nothing to keep
    for (int n = 1; n <= MAX_KEPT_COPIES; ++n) {
        const fs::path kept = file.string() + KEPT_SUFFIX + std::to_string(n);
        std::vector<uint8_t> earlier;
        switch (ReadAll(kept, earlier, why)) {
            case EOpenResult::Opened:
                if (earlier == bytes) return;  // kept already
                continue;
            case EOpenResult::Failed:
                continue;
            case EOpenResult::Missing:
                break;
        }
        FileDescriptor out(::open(kept.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        bool written = out.Valid() && WriteAll(out.Get(), bytes.data(), bytes.size()) &&
                       ::fsync(out.Get()) == 0 && out.Close();
        if (!written) {
            Report("could not keep a copy of " + file.string() + " as " + kept.string() + ": " +
                   ErrorText(errno));
            return;
        }
        Report("kept a copy of " + file.string() + " as it was read: " + kept.string());
        return;
    }
    Report("could not keep a copy of " + file.string() + ": there are " + std::to_string(MAX_KEPT_COPIES) +
           " kept copies beside it already");
}

bool SaveFileStore::Save(const LoadDictionary& records, bool hasBackup) {
    try {
        // Decode refuses an empty id, so a file written under one could not be loaded again, yet
        // it would replace a state that may be readable once the id is back.
        if (_deviceId.empty()) {
            Report("the device id is empty, so the save is not written and the stored one is kept");
            return false;
        }
        return WriteFile(Encode(records, _deviceId), hasBackup);
    } catch (const std::exception& e) {
        Report(std::string("writing the save failed: ") + e.what());
        return false;
    }
}

// Failures go through `fail`, which reports them and removes the temporary file. A stop by the
// step hook returns plain false instead, so the temporary file stays behind as after a crash.
bool SaveFileStore::WriteFile(const std::vector<uint8_t>& bytes, bool hasBackup) {
    const fs::path mainPath = MainPath();
    const fs::path backupPath = BackupPath();
    const fs::path tempPath = TempPath();
    bool tempCreated = false;
    // Only plain pointers are passed, so errno is read before anything that could change it.
    auto fail = [&](int error, const char* action, const fs::path& path, const char* tail = "") {
        Report(std::string("could not write the save: ") + action + " " + path.string() + tail + ": " +
               ErrorText(error));
        if (tempCreated) {
            std::error_code ignored;
            fs::remove(tempPath, ignored);
        }
        return false;
    };

    if (!Step(EWriteStep::CreateFolder)) return false;
    std::error_code folderError;
    fs::create_directories(_saveFolder, folderError);
    if (folderError) return fail(folderError.value(), "creating", _saveFolder);

    // The backup is the last state we know to be good: an unreadable main file never replaces it.
    std::error_code existsError;
    bool mainExists = fs::exists(mainPath, existsError);
    // When neither file is readable there is nothing good to lose, so the main file is rotated.
    // Without hasBackup the older backup stays as it is and only the main file is replaced. The
    // decision is made before any file is changed.
    bool rotate = hasBackup && mainExists && (IsReadable(mainPath) || !IsReadable(backupPath));

    if (!Step(EWriteStep::OpenTemp)) return false;
    // O_TRUNC drops what an interrupted write may have left under this name, and 0600 lets only
    // the owner read and write the file.
    FileDescriptor temp(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!temp.Valid()) return fail(errno, "opening", tempPath);
    tempCreated = true;

    // Writing in two parts gives the hook a point where the temporary file is incomplete. For 7
    // bytes the parts are 3 and 4, so an odd size loses nothing.
    size_t half = bytes.size() / 2;
    if (!Step(EWriteStep::WriteFirstHalf)) return false;
    if (!WriteAll(temp.Get(), bytes.data(), half)) return fail(errno, "writing", tempPath);
    if (!Step(EWriteStep::WriteSecondHalf)) return false;
    if (!WriteAll(temp.Get(), bytes.data() + half, bytes.size() - half)) {
        return fail(errno, "writing", tempPath);
    }
    if (!Step(EWriteStep::SyncTemp)) return false;
    // Must come before the renames: otherwise, after a power loss, the main name could point to a
    // file whose contents never reached the disk.
    if (::fsync(temp.Get()) != 0) return fail(errno, "syncing", tempPath);
    if (!Step(EWriteStep::CloseTemp)) return false;
    if (!temp.Close()) return fail(errno, "closing", tempPath);

    if (rotate) {
        if (!Step(EWriteStep::RotateMainToBackup)) return false;
        if (::rename(mainPath.c_str(), backupPath.c_str()) != 0) {
            return fail(errno, "moving", mainPath, " to the backup");
        }
    }
    if (!Step(EWriteStep::ReplaceMain)) return false;
    // After a rotation there is no main file until this rename. If the write stops in between,
    // Load finds the main file missing and takes the backup, which is the state before this save.
    // Without a rotation, rename replaces the old main file in one step.
    if (::rename(tempPath.c_str(), mainPath.c_str()) != 0) {
        return fail(errno, "moving", tempPath, " over the main file");
    }
    tempCreated = false;

    // The renames are only durable once the folder is synced; the new state is in place either way.
    if (!Step(EWriteStep::SyncFolder)) return false;
    FileDescriptor folder(::open(_saveFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Keeps the errno of whichever call failed, before building the message can change it; 0 means
    // both worked.
    int syncError = !folder.Valid() ? errno : ::fsync(folder.Get()) != 0 ? errno : 0;
    // EINVAL means the file system cannot sync a folder, which is not worth a message. Other
    // errors are reported, but the save still counts as written.
    if (syncError != 0 && syncError != EINVAL) {
        Report("the save is written but syncing " + _saveFolder.string() +
               " failed: " + ErrorText(syncError));
    }
    return true;
}

// Without a hook each step goes ahead.
bool SaveFileStore::Step(EWriteStep step) const {
    return !_stepHook || _stepHook(step);
}

void SaveFileStore::Report(const std::string& message) const {
    std::string line = MESSAGE_PREFIX + message;
    if (_sink) {
        _sink(line);
    } else {
        std::cerr << line << '\n';
    }
}

}  // namespace Oxbrace
