/*
 * Checks a save store that keeps a main file, a backup and a temporary file in one folder,
 * scrambled with the device id. Saving writes the temporary file, moves a readable main file to
 * the backup and puts the new one in its place; loading tries the main file, then the backup, then
 * returns an empty state. The tests damage or remove files between these calls, or stop a save at
 * a chosen step, and check that a stored state survives. Each new store over the same folder plays
 * the part of a restart, and its messages are collected by the fixture.
 */
#include "framework/Save/SaveFileStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Oxbrace::SaveFileStore;
using Records = SaveFileStore::LoadDictionary;
using EWriteStep = SaveFileStore::EWriteStep;

// Ends in two bytes outside ASCII, so the key is also exercised with byte values above 127.
constexpr const char* DEVICE_ID = "3f6c-device-\xc3\xa9";

// The level is pasted into the JSON without quotes, so it must be a valid JSON value itself: "1"
// gives {"curLevel":1}. The differing levels tell the tests which save they got back.
Records MakeRecords(const std::string& level) {
    Records records;
    records.Set("AdsManagerMax", "{}");
    records.Set("UserData", R"({"curLevel":)" + level + "}");
    return records;
}

// A missing file gives an empty vector and no error, so a comparison with real contents fails
// plainly.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Does not create folders or report errors; the parent folder has to exist before the call.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<uint8_t> ScrambledText(const std::string& text, const std::string& key) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // Works in place on the bytes. The scrambling is an XOR with the key, so a second pass with
    // the same key would restore the text.
    SaveFileStore::Scramble(bytes, key);
    return bytes;
}

class SaveFileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillfen-save-XXXXXX").string();
        // mkdtemp writes the final name over the trailing X characters, so it needs a writable
        // buffer, and the folder is recorded only once it exists.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dataFolder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, so a failed cleanup
        // does not fail the test.
        fs::remove_all(_dataFolder, ignored);
    }

    SaveFileStore Store(const std::string& deviceId = DEVICE_ID) {
        return SaveFileStore(_dataFolder, deviceId,
                             [this](const std::string& line) { _messages.push_back(line); });
    }
    // Reads one given file without the fallback that Load applies, so a test can tell which file
    // holds which state. The result is empty if the file does not decode.
    std::optional<Records> DecodeFile(const fs::path& path) {
        std::string error;
        return SaveFileStore::Decode(ReadBytes(path), DEVICE_ID, &error);
    }
    bool LastMessageHas(const std::string& part) const {
        // Looks at the newest message alone, and requires the prefix at its very start: rfind with
        // position 0 can match nowhere else.
        return !_messages.empty() && _messages.back().rfind("SaveManager: ", 0) == 0 &&
               _messages.back().find(part) != std::string::npos;
    }

    fs::path _dataFolder;
    std::vector<std::string> _messages;
};

TEST_F(SaveFileStoreTest, FirstStartCreatesTheFolderAndTheFirstSaveWritesNoBackup) {
    SaveFileStore store = Store();
    // The first load creates the folder and treats missing files as a normal start, so it logs
    // nothing.
    EXPECT_EQ(store.Load().Count(), 0u);
    EXPECT_TRUE(fs::is_directory(_dataFolder / "Save"));
    EXPECT_TRUE(_messages.empty());

    ASSERT_TRUE(store.Save(MakeRecords("1")));
    // Pins the exact file name; a store that looked under another name would not find saves
    // already on disk.
    EXPECT_EQ(store.MainPath(), _dataFolder / "Save" / "mwovjtpamcjaytifnhyqlbprths");
    EXPECT_TRUE(fs::exists(store.MainPath()));
    EXPECT_FALSE(fs::exists(store.BackupPath()));
    EXPECT_FALSE(fs::exists(store.TempPath()));
    EXPECT_EQ(Store().Load(), MakeRecords("1"));
}

TEST_F(SaveFileStoreTest, FileIsTheCompactContainerXoredWithTheDeviceId) {
    SaveFileStore store = Store();
    ASSERT_TRUE(store.Save(MakeRecords("3")));
    // The expected text has no spaces, lists the keys twice and stores each record as a string,
    // which is why the quotes inside the value are escaped.
    std::string plain = R"({"_keyValues":["AdsManagerMax","UserData"],"_keys":["AdsManagerMax","UserData"],)"
                        R"("_values":["{}","{\"curLevel\":3}"]})";
    EXPECT_EQ(ReadBytes(store.MainPath()), ScrambledText(plain, DEVICE_ID));
}

TEST_F(SaveFileStoreTest, TwoSavesKeepThePreviousStateAsTheBackup) {
    SaveFileStore store = Store();
    ASSERT_TRUE(store.Save(MakeRecords("1")));
    std::vector<uint8_t> firstBytes = ReadBytes(store.MainPath());
    ASSERT_TRUE(store.Save(MakeRecords("2")));
    // Compared byte for byte: the backup is the former main file itself, not a new encoding of its
    // records.
    EXPECT_EQ(ReadBytes(store.BackupPath()), firstBytes);
    EXPECT_EQ(DecodeFile(store.MainPath()), MakeRecords("2"));
    EXPECT_EQ(store.Load(), MakeRecords("2"));

    // Without a backup the main file is replaced and the backup left alone.
    ASSERT_TRUE(store.Save(MakeRecords("3"), false));
    EXPECT_EQ(ReadBytes(store.BackupPath()), firstBytes);
    EXPECT_EQ(DecodeFile(store.MainPath()), MakeRecords("3"));
}

TEST_F(SaveFileStoreTest, OnlyTheBackupPresentIsLoaded) {
    SaveFileStore store = Store();
    ASSERT_TRUE(store.Save(MakeRecords("1")));
    ASSERT_TRUE(store.Save(MakeRecords("2")));
    // After two saves the main file holds 2 and the backup 1, so with the main file gone the load
    // must give 1.
    fs::remove(store.MainPath());
    EXPECT_EQ(Store().Load(), MakeRecords("1"));
    EXPECT_TRUE(LastMessageHas("loaded the backup"));
}

TEST_F(SaveFileStoreTest, AnotherDevicesFilesLoadAsNothing) {
    ASSERT_TRUE(Store("other-device").Save(MakeRecords("1")));
    // The second save gives the other device a backup too, so the load has to reject both files
    // before it comes back empty.
    ASSERT_TRUE(Store("other-device").Save(MakeRecords("2")));
    EXPECT_EQ(Store().Load().Count(), 0u);
    EXPECT_TRUE(LastMessageHas("every record starts from its defaults"));
}

TEST_F(SaveFileStoreTest, UnreadableMainFileFallsBackToTheBackupAndNeverReplacesIt) {
    struct Case {
        const char* what;
        std::string bytes;  // written over the main file as they are
    };
    SaveFileStore store = Store();
    std::vector<uint8_t> good = SaveFileStore::Encode(MakeRecords("2"), DEVICE_ID);
    const std::string goodText(good.begin(), good.end());
    // Scrambles the bad text with the right key, so the failure comes from the content and not
    // from the key.
    auto scrambled = [](const std::string& text) {
        std::vector<uint8_t> bytes = ScrambledText(text, DEVICE_ID);
        return std::string(bytes.begin(), bytes.end());
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated", goodText.substr(0, goodText.size() / 2)},
        {"not JSON", scrambled("hello")},
        {"plain text never scrambled", R"({"_keys":["UserData"],"_values":["{}"]})"},
        {"an array", scrambled(R"([["UserData","{}"]])")},
        {"null", scrambled("null")},
        {"keys of the wrong type", scrambled(R"({"_keys":"UserData","_values":["{}"]})")},
        {"a value of the wrong type", scrambled(R"({"_keys":["UserData"],"_values":[{}]})")},
        {"not UTF-8", scrambled("{\"_keys\":[\"\xff\"],\"_values\":[\"{}\"]}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a folder, while the store object lives on; its next save has to
        // create the folder again.
        fs::remove_all(_dataFolder / "Save");
        ASSERT_TRUE(store.Save(MakeRecords("1")));
        ASSERT_TRUE(store.Save(MakeRecords("2")));
        WriteBytes(store.MainPath(), c.bytes);

        EXPECT_EQ(store.Load(), MakeRecords("1"));
        EXPECT_TRUE(LastMessageHas(store.MainPath().string()));
        EXPECT_TRUE(LastMessageHas("loaded the backup"));
        // What could not be read is kept as it was, under a name no save writes to.
        const fs::path kept = store.MainPath().string() + ".kept-1";
        // An empty file holds nothing worth keeping, so no copy is made of it.
        if (c.bytes.empty())
            EXPECT_FALSE(fs::exists(kept));
        else
            EXPECT_EQ(ReadBytes(kept), std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));

        ASSERT_TRUE(store.Save(MakeRecords("3")));
        // Saving over an unreadable main file must skip the rotation. Otherwise the damaged bytes
        // would replace the backup, the last good state.
        EXPECT_EQ(DecodeFile(store.BackupPath()), MakeRecords("1"));
        EXPECT_EQ(store.Load(), MakeRecords("3"));
    }
}

TEST_F(SaveFileStoreTest, NothingReadableGivesAnEmptyStateAndAMessage) {
    SaveFileStore store = Store();
    fs::create_directories(store.SaveFolder());
    WriteBytes(store.MainPath(), "garbage");
    WriteBytes(store.BackupPath(), "");
    EXPECT_EQ(store.Load().Count(), 0u);
    EXPECT_TRUE(LastMessageHas("no readable save"));

    // Both are unreadable, so the main file is kept as the backup: it may still be someone's save. The
    // next rotation replaces the backup, so a copy of it is kept aside as well, and only one.
    const std::vector<uint8_t> garbage{'g', 'a', 'r', 'b', 'a', 'g', 'e'};
    ASSERT_TRUE(store.Save(MakeRecords("1")));
    EXPECT_EQ(ReadBytes(store.BackupPath()), garbage);
    // By now the main file is readable again, so this save rotates it and the garbage leaves the
    // backup. After the third save it survives solely in the ".kept-1" copy.
    ASSERT_TRUE(store.Save(MakeRecords("2")));
    ASSERT_TRUE(store.Save(MakeRecords("3")));
    EXPECT_EQ(ReadBytes(store.MainPath().string() + ".kept-1"), garbage);
    EXPECT_EQ(store.Load(), MakeRecords("3"));
    EXPECT_FALSE(fs::exists(store.MainPath().string() + ".kept-2"));
}

// Whatever step a write dies at, the next start finds a loadable state: the old one or the new one.
TEST_F(SaveFileStoreTest, ACrashAtAnyStepLeavesTheOldOrTheNewState) {
    struct Scenario {
        const char* what;
        bool corruptMain;  // the old state lives only in the backup
    };
    for (Scenario scenario :
         {Scenario{"main and backup readable", false}, Scenario{"main unreadable", true}}) {
        // The counter is compared with the numeric value of each step, so the steps have to be
        // numbered from 0 up to the count without gaps.
        for (int crashAt = 0; crashAt < SaveFileStore::WRITE_STEP_COUNT; ++crashAt) {
            SCOPED_TRACE(testing::Message() << scenario.what << ", crash before step " << crashAt);
            fs::remove_all(_dataFolder / "Save");
            SaveFileStore store = Store();
            ASSERT_TRUE(store.Save(MakeRecords("1")));
            ASSERT_TRUE(store.Save(MakeRecords("2")));
            Records old = MakeRecords("2");
            if (scenario.corruptMain) {
                WriteBytes(store.MainPath(), "torn");
                // The torn main file no longer counts, so the state to preserve is the one in the
                // backup.
                old = MakeRecords("1");
            }

            bool reached = false;
            // The store asks the hook before each step, and a false answer ends the write there,
            // leaving the files as a crash would.
            store.SetStepHook([&](EWriteStep step) {
                reached = reached || static_cast<int>(step) == crashAt;
                return static_cast<int>(step) != crashAt;
            });
            bool saved = store.Save(MakeRecords("3"));
            // An unreadable main file is not rotated over the backup, so that step never comes.
            bool skipped =
                scenario.corruptMain && crashAt == static_cast<int>(EWriteStep::RotateMainToBackup);
            EXPECT_EQ(reached, !skipped);
            // A save succeeds here just when the chosen step never came up: the hook then had no
            // occasion to return false and the write ran to its end.
            EXPECT_EQ(saved, skipped);

            SaveFileStore restarted = Store();
            Records loaded = restarted.Load();
            // Which of the two it is depends on whether the new file had already taken the main
            // file's place when the write stopped.
            EXPECT_TRUE(loaded == old || loaded == MakeRecords("3"))
                << "loaded " << loaded.Count() << " records";

            // The next write recovers completely and keeps a readable backup.
            ASSERT_TRUE(restarted.Save(MakeRecords("4")));
            EXPECT_EQ(Store().Load(), MakeRecords("4"));
            // Guards against a recovery that looks complete but has rotated leftovers of the
            // broken write into the backup.
            EXPECT_TRUE(DecodeFile(restarted.BackupPath()).has_value());
        }
    }
}

TEST_F(SaveFileStoreTest, AFailedWriteReturnsFalseAndKeepsTheStoredState) {
    SaveFileStore store = Store();
    ASSERT_TRUE(store.Save(MakeRecords("1")));
    ASSERT_TRUE(store.Save(MakeRecords("2")));

    // A folder with something in it occupies the temporary path, so no file can be opened there
    // and a simple delete would not clear it.
    fs::create_directories(store.TempPath() / "blocker");  // the temporary file cannot be created
    EXPECT_FALSE(store.Save(MakeRecords("3")));
    EXPECT_TRUE(LastMessageHas("could not write the save"));
    EXPECT_EQ(store.Load(), MakeRecords("2"));
    // The temporary file comes before the rotation: had the files been moved first, the backup
    // would now hold 2.
    EXPECT_EQ(DecodeFile(store.BackupPath()), MakeRecords("1"));
    fs::remove_all(store.TempPath());

    // The data folder is a file, so there is no folder to write to.
    fs::path notAFolder = _dataFolder / "file";
    WriteBytes(notAFolder, "x");
    SaveFileStore blocked(notAFolder, DEVICE_ID,
                          [this](const std::string& line) { _messages.push_back(line); });
    EXPECT_FALSE(blocked.Save(MakeRecords("1")));
    EXPECT_TRUE(LastMessageHas("could not write the save"));
    // Loading from an impossible folder gives an empty state rather than an exception.
    EXPECT_EQ(blocked.Load().Count(), 0u);
}

TEST_F(SaveFileStoreTest, AnEmptyDeviceIdNeitherReadsNorOverwritesTheStoredSave) {
    ASSERT_TRUE(Store().Save(MakeRecords("1")));
    std::vector<uint8_t> before = ReadBytes(Store().MainPath());
    SaveFileStore noId = Store("");
    EXPECT_EQ(noId.Load().Count(), 0u);
    // Without an id there is no key, so the save is refused before any file is touched: the main
    // file keeps its bytes and no backup appears.
    EXPECT_FALSE(noId.Save(MakeRecords("2")));
    EXPECT_TRUE(LastMessageHas("device id is empty"));
    EXPECT_EQ(ReadBytes(Store().MainPath()), before);
    EXPECT_FALSE(fs::exists(Store().BackupPath()));
}

}  // namespace
