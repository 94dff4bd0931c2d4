// Feeds arbitrary text to the save loader: as the unscrambled content of a save file (decoded in memory
// and loaded from disk) and as a record text. Nothing may crash, and whatever decodes must survive a
// write and read back unchanged.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/SerializableDictionary.h"
#include "framework/Save/SaveFileStore.h"

namespace {

// Ends in a two-byte UTF-8 character, so scrambling also meets bytes above 0x7F.
constexpr const char* DEVICE_ID = "fuzz-device-\xc3\xa9";

struct Inner {
    int level = 1;
    std::vector<std::string> tags;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("tags", tags);
    }
};

// Mixes numbers, a flag, text, lists, nested records and dictionaries keyed by int and by string,
// so one input can reach the reading code for each kind.
struct Record {
    int curLevel = 1;
    int64_t coins = 0;
    float volume = 1;
    bool music = true;
    std::string name;
    std::vector<int> grid;
    std::vector<Inner> inners;
    engine::SerializableDictionary<int, int> skills;
    engine::SerializableDictionary<std::string, Inner> layouts;
    template <class V>
    void Fields(V& v) {
        v("curLevel", curLevel);
        v("coins", coins);
        v("volume", volume);
        v("music", music);
        v("name", name);
        v("grid", grid);
        v("inners", inners);
        v("skills", skills);
        v("layouts", layouts);
    }
};

// Made once per process. mkdtemp replaces the X's in place, hence the writable string, and gives
// parallel fuzzing processes separate folders, so they don't overwrite each other's save.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillfen-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Aborts instead of returning, because the fuzzer records an abort as a crash and keeps the input.
// Unlike assert, it still works in a build with NDEBUG.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "save loader fuzz: %s\n", what);
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Oxbrace::SaveFileStore;
    // Built from pointer and length, since the input has no terminator and may hold zero bytes.
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<uint8_t> bytes(data, data + size);
    // Scrambled first so that Decode, which undoes it, parses the fuzzer's own text and not noise.
    SaveFileStore::Scramble(bytes, DEVICE_ID);
    std::string error;
    auto decoded = SaveFileStore::Decode(bytes, DEVICE_ID, &error);
    if (decoded) {
        auto again = SaveFileStore::Decode(SaveFileStore::Encode(*decoded, DEVICE_ID), DEVICE_ID, &error);
        // Compares decoded values, not bytes, since the input may be spelled differently from what
        // Encode writes.
        Check(again && *again == *decoded, "a decoded save does not read back the same");
    } else {
        Check(!error.empty(), "a rejected save gave no reason");
    }

    SaveFileStore store(DataFolder(), DEVICE_ID, [](const std::string&) {});
    // Starting each input from an empty folder also keeps a file from an earlier input from
    // changing what Load returns.
    std::filesystem::remove_all(store.SaveFolder());  // the copies an unreadable file leaves beside it
    std::filesystem::create_directories(store.SaveFolder());
    {
        // The enclosing block destroys the stream, which flushes and closes the file before Load
        // reads it.
        std::ofstream out(store.MainPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto loaded = store.Load();
    // Load has no failure value to test: for bytes that Decode rejects, it must return a save with
    // no entries.
    Check(decoded ? loaded == *decoded : loaded.Count() == 0, "loading from disk disagrees with decoding");

    Record record;
    if (engine::json::FromJson(text, record, &error)) {
        Record back;
        Check(engine::json::FromJson(engine::json::ToJson(record), back, &error),
              "a record does not read back");
        // Compared as JSON text because Record defines no operator==.
        Check(engine::json::ToJson(back) == engine::json::ToJson(record), "a record changed on a round trip");
    } else {
        Check(!error.empty(), "a rejected record gave no reason");
    }

    // A lenient read takes at least what a strict one does, and what it takes reads back whole.
    Record lenient;
    std::vector<std::string> problems;
    std::string lenientError;
    if (engine::json::FromJsonLeniently(text, lenient, problems, &lenientError)) {
        Record back;
        Check(engine::json::FromJson(engine::json::ToJson(lenient), back, &error),
              "a leniently read record does not read back");
        // Checked one way only: where the strict read fails, the lenient one may succeed and list
        // problems, but where the strict read succeeds, the lenient one must list none and give
        // the same record.
        if (engine::json::FromJson(text, record, &error))
            Check(problems.empty() && engine::json::ToJson(lenient) == engine::json::ToJson(record),
                  "a lenient read differs from a strict one that succeeded");
    } else {
        Check(!lenientError.empty(), "a record rejected leniently gave no reason");
    }
    // Zero lets libFuzzer add the input to its corpus, even when the loader rejected it.
    return 0;
}
