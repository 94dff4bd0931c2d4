#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/ui/Label.h"
#include "framework/Save/SaveFileStore.h"
#include "framework/Sound/SoundManager.h"
#include "game/Achievement/AchievementManager.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/TutorialManager.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAnalytics.h"
#include "game/Main/UserData.h"
#include "game/Map/MapManager.h"
#include "game/PVP/PVPManager.h"
#include "game/Shop/ShopManager.h"
#include "game/Skill/SkillManager.h"
#include "services/notifications/InternalOsNotification.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/GameRun.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

namespace fs = std::filesystem;
using e2e::DataFolder;
using e2e::GamePlayer;
using e2e::GameRun;
using Oxbrace::SaveFileStore;
using Records = SaveFileStore::LoadDictionary;
using engine::json::Json;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SaveFileStore Store(const DataFolder& data) {
    return SaveFileStore(data.path, GameRun::DEVICE_ID, [](const std::string&) {});
}

// A save as the game writes it on its first start, for a test to change by hand.
Records FirstStartSave(const DataFolder& data) {
    {
        GameRun run(data);
        EXPECT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
        run.Quit();
    }
    return Store(data).Load();
}

// Sets members of one record's text, as an edit of the file (or a fault of the disk) would.
void Edit(Records& records, const std::string& key, const std::string& members) {
    std::string* text = records.Find(key);
    ASSERT_NE(text, nullptr) << key;
    Json record = Json::parse(*text);
    const Json changes = Json::parse(members);
    for (const auto& [name, value] : changes.items()) record[name] = value;
    *text = record.dump();
}

// The file holds exactly `records`, with no backup to fall back on.
void WriteSave(const DataFolder& data, const Records& records) {
    SaveFileStore store = Store(data);
    fs::remove(store.BackupPath());
    const std::vector<uint8_t> bytes = SaveFileStore::Encode(records, GameRun::DEVICE_ID);
    std::ofstream(store.MainPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string ShownText(GameRun& run, const std::string& path) {
    engine::GameObject* go = run.World().FindByPath(path);
    const engine::Label* label = go ? go->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : "(" + path + " is not shown)";
}

std::vector<std::string> SaveMessages(const coretest::ErrorCatcher& caught) {
    std::vector<std::string> said;
    for (const std::string& e : caught.errors)
        if (e.rfind("SaveManager: ", 0) == 0) said.push_back(e);
    return said;
}

// One field of the wrong type costs only that field: the player comes back to the level and the board
// they had, one message names the record and the field, and the file as it was stays beside the save
// after the saves that follow have rotated it out.
TEST(SaveE2E, AFieldOfTheWrongTypeCostsOnlyThatFieldAndTheFileIsKept) {
    DataFolder data;
    Records records = FirstStartSave(data);
    Edit(
        records, "UserData",
        R"({"curLevel":4,"coin":"lots","playerGridData":{"slotUnitDic":{"_keys":[3,12],"_values":["K4","V2"]}},)"
        R"("unlockedUnits":["K1","V1","K4","V2"]})");
    Edit(records, "TutorialManager", R"({"tutorialStep":6})");
    WriteSave(data, records);
    const std::vector<uint8_t> stored = ReadBytes(Store(data).MainPath());

    {
        coretest::ErrorCatcher caught;
        GameRun run(data);
        GamePlayer player(run);
        ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
        ASSERT_TRUE(
            run.RunUntil([&] { return run.IsActive("UIRoot/Menu/GameMenu/buttonGroup/startButton"); }));
        EXPECT_EQ(ShownText(run, "UIRoot/Menu/GameMenu/levelGroup/levelText"), "Level 5");
        EXPECT_EQ(player.IdAt(3), "K4");
        EXPECT_EQ(player.IdAt(12), "V2");
        EXPECT_EQ(ShownText(run, "UIRoot/Menu/GameMenu/buttonGroup/coinBar/text"), "0");
        const std::vector<std::string> said = SaveMessages(caught);
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(
            said[0],
            "SaveManager: record \"UserData\": field 'coin': expected an integer, got a string; it keeps "
            "its default 0");
        EXPECT_NE(said[1].find("kept a copy of"), std::string::npos) << said[1];
        Quillfen::UserData::I()->AddCoin(50, true);
        run.Quit();
    }
    {
        GameRun run(data);  // a second start saves again: the stored file is gone from both names
        ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
        EXPECT_EQ(Quillfen::UserData::I()->Coin(), 50);
        EXPECT_EQ(Quillfen::UserData::I()->CurLevel(), 4);
        Quillfen::UserData::I()->AddCoin(1, true);
        run.Quit();
    }
    EXPECT_NE(ReadBytes(Store(data).BackupPath()), stored);
    EXPECT_EQ(ReadBytes(Store(data).MainPath().string() + SaveFileStore::KEPT_SUFFIX + "1"), stored);
}

// A value the game cannot use is brought to the nearest one it can, or left out, in every record, with
// one message naming the record and the field; the repaired values are what the next save writes.
TEST(SaveE2E, ValuesOutOfRangeInEveryRecordAreRepairedOneMessageEach) {
    using namespace Quillfen;
    struct Case {
        const char* key;
        const char* members;
        std::function<bool()> repaired;
        const char* field;  // named by the record's one message
    };
    const std::vector<Case> cases = {
        {"UserData", R"({"coin":-5000,"curLevel":3})",
         [] { return UserData::I()->Coin() == 0 && UserData::I()->CurLevel() == 3; },
         "field 'coin' is -5000"},
        {"SoundManager", R"({"musicVolume":3})",
         [] { return Oxbrace::SoundManager::I()->MusicVolume() == 1; }, "field 'musicVolume' is 3"},
        {"DailyBonusManager", R"({"claimCount":99})",
         [] {
             const DailyGiftManager& gifts = *DailyGiftManager::I();
             return gifts.GetSaveData().claimCount == gifts.Table()->Count();
         },
         "field 'claimCount' is 99"},
        {"AchievementManager", R"({"claimedList":[999]})",
         [] { return AchievementManager::I()->GetSaveData().claimedList.empty(); },
         "field 'claimedList' holds 999"},
        {"MapManager", R"({"curMapId":55})", [] { return MapManager::I()->GetSaveData().curMapId == 1; },
         "field 'curMapId' is 55"},
        {"SkillManager", R"({"unlockedSkills":[77]})",
         [] { return SkillManager::I()->GetSaveData().unlockedSkills.empty(); },
         "field 'unlockedSkills' holds 77"},
        {"ShopManager", R"({"adsBundleWatched":-2})",
         [] { return ShopManager::I()->AdsBundleWatched() == 0; }, "field 'adsBundleWatched' is -2"},
        {"BossModeManager", R"({"clearedBossIds":["NoSuchBoss"]})",
         [] { return BossModeManager::I()->GetSaveData().clearedBossIds.empty(); },
         "field 'clearedBossIds' holds \"NoSuchBoss\""},
        {"GameAnalytics", R"({"totalSpent":-4})",
         [] { return GameAnalytics::I()->GetSaveData().totalSpent >= 0; }, "field 'totalSpent' is -4"},
        {"NotificationManager", R"({"ConsentStatus":7})",
         [] {
             return Dastrel::Libs::OsNotification::InternalOsNotification::I()->ConsentStatus() ==
                    Dastrel::Libs::OsNotification::NotificationStatus::REQUESTED;
         },
         "field 'ConsentStatus' is 7"},
        {"PVPManager", R"({"isUnlock":true,"energy":9})",
         [] { return PVPManager::I()->Energy() == PVPManager::MAX_ENERGY; }, "field 'energy' is 9"},
        {"BonusLevelManager", R"({"bonusLevelIndex":-2})",
         [] { return BonusLevelManager::I()->BonusLevelIndex() == 0; }, "field 'bonusLevelIndex' is -2"},
        {"TutorialManager", R"({"tutorialStep":9})",
         [] { return TutorialManager::I()->TutorialStep() == ETutorialStep::Completed; },
         "field 'tutorialStep' is 9"},
    };
    DataFolder data;
    Records records = FirstStartSave(data);
    for (const Case& c : cases) Edit(records, c.key, c.members);
    WriteSave(data, records);

    coretest::ErrorCatcher caught;
    GameRun run(data);
    ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
    std::vector<std::string> said = SaveMessages(caught);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(c.repaired());
        const std::string start = std::string("SaveManager: record \"") + c.key + "\": " + c.field;
        EXPECT_EQ(std::count_if(said.begin(), said.end(),
                                [&](const std::string& line) { return line.rfind(start, 0) == 0; }),
                  1)
            << start;
    }
    EXPECT_EQ(said.size(), cases.size() + 1) << "one message each and the kept copy";
    run.Quit();
    const Records saved = Store(data).Load();
    EXPECT_EQ(Json::parse(*saved.Find("UserData"))["coin"], 0);
    EXPECT_EQ(Json::parse(*saved.Find("PVPManager"))["energy"], PVPManager::MAX_ENERGY);
}

// A save that cannot be written (a full or read-only disk) is said once on the screen, in plain words;
// the game keeps trying, says nothing more while it keeps failing or once it succeeds, and says it once
// again when a later save fails after one went through.
TEST(SaveE2E, ASaveThatCannotBeWrittenIsSaidOnceOnTheScreen) {
    const std::string message = "UIRoot/AlwaysOnTop/MessagePopup";
    coretest::ErrorCatcher quiet;  // every failed write is also logged
    DataFolder data;
    GameRun run(data);
    GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    // A folder where the new file would be made: it cannot be written.
    const fs::path temp = Store(data).TempPath();
    auto block = [&] { fs::create_directories(temp / "blocker"); };
    auto unblock = [&] { fs::remove_all(temp); };
    Quillfen::UserData& profile = *Quillfen::UserData::I();
    // Changes, then the autosave's 5 seconds and a little: true when the message came up meanwhile.
    auto playAWhile = [&] {
        bool shown = false;
        for (int second = 0; second < 6; ++second) {
            profile.AddCoin(1, true);
            run.RunUntil([&] { return (shown = shown || run.IsActive(message + "/card/okButton")), false; },
                         60);
        }
        return shown;
    };

    block();
    ASSERT_TRUE(playAWhile());
    EXPECT_TRUE(run.ScreenRectOf(message + "/card/messageText").has_value());
    EXPECT_EQ(ShownText(run, message + "/card/messageText"), Quillfen::Define::KeyText::PROGRESS_NOT_SAVED);
    player.Click(message + "/card/okButton");
    ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(message); }, 120));
    EXPECT_FALSE(playAWhile()) << "told again while it still fails";

    unblock();
    EXPECT_FALSE(playAWhile());
    const Records saved = Store(data).Load();
    const std::string* stored = saved.Find("UserData");
    ASSERT_NE(stored, nullptr);
    EXPECT_GE(Json::parse(*stored)["coin"].get<int>(), profile.Coin() - 6)
        << "the file caught up once it could";

    block();
    EXPECT_TRUE(playAWhile()) << "a failure after a success is told once again";
    unblock();
}

}  // namespace
