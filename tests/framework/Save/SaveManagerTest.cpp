/*
 * Runs SaveManager against a real save file in a temporary folder, with TestRecord components
 * standing for the game's managers. The fixture points the device's data path and id at that
 * folder, and Store() opens the same file directly, so a test can plant a save before loading or
 * read back what was written. Records enter a registry that is static, so it outlives a world and
 * has to be cleared between tests. The usual order in a test is AddRecord, then AddManager, then
 * Load or Save, with the shared log showing the order in which the manager called the records.
 */
#include "framework/Save/SaveManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "framework/Save/ISaveable.h"
#include "framework/Save/SaveFileStore.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

namespace fs = std::filesystem;
using Oxbrace::SaveFileStore;
using Oxbrace::SaveManager;

// Set on the device in SetUp and passed to the store in Store(), so both sides work with the same
// id.
constexpr const char* DEVICE_ID = "save-manager-test-device";

// Fields visits level before name, and the expected JSON texts below depend on that order. The
// initial values are what a missing or unreadable field falls back to.
struct ProfileData {
    int level = 1;
    std::string name = "Player";
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("name", name);
    }
};

// A record as the game's managers write them; every call lands in a shared log.
class TestRecord : public engine::Component, public Oxbrace::ISaveable {
public:
    // The log is held by reference, so it must outlive the record.
    TestRecord(std::string key, std::vector<std::string>& log) : _key(std::move(key)), _log(log) {}

    std::string SaveKey() const override { return _key; }
    bool DataChanged() const override { return _changed; }
    void SetDataChanged(bool changed) override { _changed = changed; }
    std::string GetData() const override { return engine::json::ToJson(data); }
    void SetData(const std::string& text) override {
        // Logged before the text is read, so a text that is then refused still leaves its entry.
        _log.push_back(_key + ".SetData(" + text + ")");
        Oxbrace::ReadSaveData(text, data, _key);
    }
    void OnAllDataLoaded() override { _log.push_back(_key + ".OnAllDataLoaded"); }

    // Marks the record changed even when the level stays the same. Writing to data directly leaves
    // the flag alone, which the tests use to plant values unnoticed.
    void SetLevel(int level) {
        data.level = level;
        _changed = true;
    }

    ProfileData data;

private:
    std::string _key;
    std::vector<std::string>& _log;
    bool _changed = false;
};

class SaveManagerTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string;
        // afterwards it holds the name of a folder that belongs to this test alone.
        std::string pattern = (fs::temp_directory_path() / "quillfen-savemanager-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dataFolder = pattern;
        // Read before they are overwritten, because the device settings are shared by the whole
        // process and TearDown has to put them back.
        _previousDataPath = engine::Device::PersistentDataPath();
        _previousDeviceId = engine::Device::UniqueIdentifier();
        engine::Device::SetPersistentDataPath(_dataFolder.string());
        engine::Device::SetUniqueIdentifier(DEVICE_ID);
        SaveManager::ClearRegistry();
    }
    void TearDown() override {
        // The world goes first, so whatever its objects do while being destroyed still happens
        // with the temporary folder set.
        world.reset();
        SaveManager::ClearRegistry();
        engine::Device::SetPersistentDataPath(_previousDataPath);
        engine::Device::SetUniqueIdentifier(_previousDeviceId);
        // With an error code remove_all reports failure instead of throwing, so a folder that
        // cannot be deleted does not fail the test.
        std::error_code ignored;
        fs::remove_all(_dataFolder, ignored);
    }

    // Each record sits on an object of its own, named after its key. The order of these calls is
    // the order in which records are loaded and written.
    TestRecord& AddRecord(const std::string& key) {
        auto& record = engine::GameObject::Create(key).AddComponent<TestRecord>(key, log);
        SaveManager::RegisterSaveData(record);
        return record;
    }
    // Call it after the records are added. The frame it runs also puts the "F1" into the log that
    // the load test expects first.
    SaveManager& AddManager() {
        auto& manager = engine::GameObject::Create("SaveManager").AddComponent<SaveManager>();
        Frame();  // wakes and starts it
        return manager;
    }
    // Makes a new store on each call, so a read comes from the disk and not from something an
    // earlier store remembered. The callback drops any message.
    SaveFileStore Store() {
        return SaveFileStore(_dataFolder, DEVICE_ID, [](const std::string&) {});
    }
    SaveFileStore::LoadDictionary Stored() { return Store().Load(); }
    // Keeps the order of the file, since the tests compare order as well as content.
    std::vector<std::string> StoredKeys() {
        std::vector<std::string> keys;
        for (const auto& [key, text] : Stored()) keys.push_back(key);
        return keys;
    }
    bool MainFileExists() { return fs::exists(Store().MainPath()); }
    // A file that cannot be opened gives an empty vector, not an error.
    static std::vector<uint8_t> ReadFileBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path _dataFolder;
    std::string _previousDataPath;
    std::string _previousDeviceId;
};

// "Retired" has a text but no record, and "SoundManager" a record but no text; the two cases meet
// in one load and one save.
TEST_F(SaveManagerTest, LoadHandsOutTextsInOrderThenNotifiesAndSaveDropsUnknownKeys) {
    SaveFileStore::LoadDictionary file;
    file.Set("Retired", R"({"x":1})");
    file.Set("UserData", R"({"level":7})");
    ASSERT_TRUE(Store().Save(file));

    TestRecord& user = AddRecord("UserData");
    TestRecord& sound = AddRecord("SoundManager");
    SaveManager& manager = AddManager();
    manager.Load(true);
    // SoundManager is called with an empty text though the file has no entry for it. Both SetData
    // calls come before the first OnAllDataLoaded, so a record may look at another one's loaded
    // data there.
    EXPECT_EQ(log,
              (std::vector<std::string>{"F1", R"(UserData.SetData({"level":7}))", "SoundManager.SetData()",
                                        "UserData.OnAllDataLoaded", "SoundManager.OnAllDataLoaded"}));
    EXPECT_EQ(user.data.level, 7);

    EXPECT_FALSE(manager.Save(true));  // nothing changed
    // One changed record is enough to write the whole file: UserData is unchanged and still
    // appears, while "Retired" drops out.
    sound.SetLevel(3);
    EXPECT_TRUE(manager.Save(true));
    EXPECT_FALSE(sound.DataChanged());
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"UserData", "SoundManager"}));
    EXPECT_EQ(*Stored().Find("SoundManager"), R"({"level":3,"name":"Player"})");
}

// A record of a run that has ended (its world gone) is not written into the save of the next run in
// the same process, as it would not be by a new process.
TEST_F(SaveManagerTest, TheNextRunDoesNotWriteTheRecordsOfTheLastOne) {
    AddRecord("Retired").SetLevel(4);
    ASSERT_TRUE(AddManager().Save(true));
    ASSERT_EQ(StoredKeys(), std::vector<std::string>{"Retired"});

    // The registry is not cleared by hand here, so leaving out "Retired" is up to the manager and
    // the registry themselves.
    world.reset();
    world = std::make_unique<engine::World>();
    AddRecord("UserData").SetLevel(2);
    ASSERT_TRUE(AddManager().Save(true));
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"UserData"});
}

TEST_F(SaveManagerTest, RegisteringAKeyAgainReplacesTheRecordInItsPlace) {
    AddRecord("A");
    AddRecord("B");
    // The first "A" is still alive in the world, yet only the replacement is written. It takes
    // over the first position, so the file reads A, B and not B, A.
    TestRecord& replacement = AddRecord("A");
    SaveManager& manager = AddManager();
    replacement.SetLevel(9);
    ASSERT_TRUE(manager.Save(true));
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(*Stored().Find("A"), R"({"level":9,"name":"Player"})");
}

// What cannot be read costs only itself: a field of the wrong type keeps its default, a text that is no
// record at all starts its record afresh, and each is said once with the record and what went wrong.
// The file keeps what the game could not take, so it is kept aside where no rotation reaches it.
TEST_F(SaveManagerTest, WhatCannotBeReadCostsOnlyItselfAndTheFileIsKeptAside) {
    SaveFileStore::LoadDictionary file;
    file.Set("UserData", R"({"level":"seven","name":"Ann"})");
    file.Set("SoundManager", "not a record");
    file.Set("ShopManager", R"({"level":4})");
    ASSERT_TRUE(Store().Save(file));
    const std::vector<uint8_t> stored = ReadFileBytes(Store().MainPath());
    const fs::path kept = Store().MainPath().string() + ".kept-1";

    TestRecord& user = AddRecord("UserData");
    TestRecord& sound = AddRecord("SoundManager");
    TestRecord& shop = AddRecord("ShopManager");
    // Live values that must not survive the load: 99 becomes the default 1, not the unreadable
    // "seven", and "live" becomes "Player".
    user.data.level = 99;
    sound.data.name = "live";
    SaveManager& manager = AddManager();
    ErrorCatcher errors;
    manager.Load(true);

    EXPECT_EQ(user.data.level, 1);
    EXPECT_EQ(user.data.name, "Ann");
    EXPECT_EQ(sound.data.name, "Player");
    EXPECT_EQ(shop.data.level, 4);
    // The last record is still notified, so the two bad texts before it did not cut the load
    // short.
    EXPECT_EQ(log.back(), "ShopManager.OnAllDataLoaded");
    // One error for each of the two bad records and one for the copy; ShopManager adds none.
    ASSERT_EQ(errors.errors.size(), 3u) << errors.All();
    EXPECT_EQ(errors.errors[0],
              "SaveManager: record \"UserData\": field 'level': expected an integer, got a string; it keeps "
              "its default 1");
    // rfind with position 0 tests for a prefix. The parser's own wording follows it and is left
    // open.
    EXPECT_EQ(errors.errors[1].rfind("SaveManager: record \"SoundManager\": its text is not a record: ", 0),
              0u)
        << errors.errors[1];
    EXPECT_NE(errors.errors[1].find("; it starts from its defaults"), std::string::npos);
    EXPECT_EQ(errors.errors[2], "SaveManager: kept a copy of " + Store().MainPath().string() +
                                    " as it was read: " + kept.string());
    EXPECT_EQ(ReadFileBytes(kept), stored);
    // Written again as they are now; the record that read whole is not marked.
    EXPECT_TRUE(user.DataChanged());
    EXPECT_TRUE(sound.DataChanged());
    EXPECT_FALSE(shop.DataChanged());

    // Two saves rotate the stored file out of both names; the kept copy stays, once.
    ASSERT_TRUE(manager.Save(true));
    // The first save went through because loading had marked two records changed. It cleared those
    // flags, so the second needs a new change or it would return false.
    user.SetLevel(2);
    ASSERT_TRUE(manager.Save(true));
    EXPECT_EQ(*Stored().Find("UserData"), R"({"level":2,"name":"Ann"})");
    EXPECT_EQ(ReadFileBytes(kept), stored);
    EXPECT_FALSE(fs::exists(Store().MainPath().string() + ".kept-2"));
}

TEST_F(SaveManagerTest, AutosaveRunsOnRealTimeEvenWhenTheGameIsPaused) {
    TestRecord& user = AddRecord("UserData");
    AddManager();
    engine::Time::SetTimeScale(0);
    user.SetLevel(2);
    Frames(280);  // 4.7 s of real time
    EXPECT_FALSE(MainFileExists());
    // Makes 310 frames, about 5.2 s at 60 frames a second, so the autosave has to fall between 4.7
    // s and 5.2 s.
    Frames(30);
    ASSERT_TRUE(MainFileExists());
    EXPECT_FALSE(user.DataChanged());
    EXPECT_EQ(*Stored().Find("UserData"), R"({"level":2,"name":"Player"})");

    // Nothing changed, nothing written.
    fs::remove(Store().MainPath());
    // Long enough for another autosave, which would bring the removed file back if it wrote
    // unchanged records.
    Frames(310);
    EXPECT_FALSE(MainFileExists());
}

TEST_F(SaveManagerTest, GoingToTheBackgroundSavesOnceAndComingBackRearms) {
    TestRecord& user = AddRecord("UserData");
    SaveManager& manager = AddManager();
    // Leaves the focus, pause and quit events as the only causes of a save.
    manager._autoSave = false;

    user.SetLevel(2);
    world->SendApplicationFocus(false);
    EXPECT_FALSE(user.DataChanged());
    user.SetLevel(3);
    world->SendApplicationPause(true);
    EXPECT_TRUE(user.DataChanged());  // the focus loss already spent the flag

    // Coming back allows one more save, so the next focus loss writes the level 3 that the pause
    // had left unsaved.
    world->SendApplicationPause(false);
    world->SendApplicationFocus(true);
    world->SendApplicationFocus(false);
    EXPECT_FALSE(user.DataChanged());

    // The game is still in the background with its one save used up, so only the quit can bring
    // the 4 into the file.
    user.SetLevel(4);
    world->SendApplicationQuit();  // saves whatever the flag
    EXPECT_FALSE(user.DataChanged());
    EXPECT_EQ(*Stored().Find("UserData"), R"({"level":4,"name":"Player"})");
}

TEST_F(SaveManagerTest, AFailedWriteReturnsFalseAndKeepsTheRecordsChanged) {
    TestRecord& user = AddRecord("UserData");
    SaveManager& manager = AddManager();
    // Puts a folder where the temporary file should go. The child inside keeps it from being
    // removed as an empty folder would be.
    fs::create_directories(Store().TempPath() / "blocker");
    user.SetLevel(2);
    ErrorCatcher errors;
    EXPECT_FALSE(manager.Save(true));
    EXPECT_TRUE(user.DataChanged());
    ASSERT_FALSE(errors.errors.empty());
    EXPECT_EQ(errors.errors[0].rfind("SaveManager: could not write", 0), 0u) << errors.errors[0];

    fs::remove_all(Store().TempPath());
    // No new SetLevel is needed: the failed save left the record marked, so the same change is
    // tried again.
    EXPECT_TRUE(manager.Save(true));
    EXPECT_FALSE(user.DataChanged());
}

// The player is told once per spell of failed writes, and never by the last save of a quitting game.
TEST_F(SaveManagerTest, AFailingSpellOfWritesIsAnnouncedOnceAndNotWhileQuitting) {
    TestRecord& user = AddRecord("UserData");
    SaveManager& manager = AddManager();
    int announced = 0;
    SaveManager::OnSaveFailing.Add([&] { ++announced; });
    ErrorCatcher quiet;
    // Raises the level each time because a save with nothing changed returns before it tries to
    // write. The blocker is removed afterwards, so each attempt sets its own conditions.
    auto attempt = [&](bool blocked) {
        if (blocked) fs::create_directories(Store().TempPath() / "blocker");
        user.SetLevel(user.data.level + 1);
        manager.Save(true);
        fs::remove_all(Store().TempPath());
    };
    // The first failure announces, the next two stay silent, the success ends the spell, and the
    // fifth attempt announces again: 2 in all.
    for (bool blocked : {true, true, true, false, true, true}) attempt(blocked);
    EXPECT_EQ(announced, 2);

    // A success ends the second spell, so the next failure would count as a third announcement if
    // the game were not quitting.
    attempt(false);
    fs::create_directories(Store().TempPath() / "blocker");
    user.SetLevel(9);
    world->SendApplicationQuit();
    EXPECT_EQ(announced, 2);
}

TEST_F(SaveManagerTest, ADestroyedRecordKeepsItsLastTextInTheFile) {
    SaveFileStore::LoadDictionary file;
    file.Set("BossModeManager", R"({"level":5,"name":"Boss"})");
    ASSERT_TRUE(Store().Save(file));
    TestRecord& boss = AddRecord("BossModeManager");
    TestRecord& user = AddRecord("UserData");
    SaveManager& manager = AddManager();
    manager.Load(true);

    // Destruction takes effect during the frame. The world lives on, unlike in the test of two
    // runs, and that is why the entry is kept here and dropped there.
    engine::GameObject::Destroy(boss.gameObject());
    Frame();
    // Gives the save a reason to write; the destroyed record can no longer report a change.
    user.SetLevel(2);
    ASSERT_TRUE(manager.Save(true));
    EXPECT_EQ(*Stored().Find("BossModeManager"), R"({"level":5,"name":"Boss"})");
}

}  // namespace
