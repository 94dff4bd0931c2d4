#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "framework/ConfigSO/ConfigTableError.h"
#include "game/RedDot/RedDotManager.h"
#include "game/Skill/SkillConfigSO.h"
#include "game/Skill/SkillManager.h"
#include "game/Skill/SkillTemplates.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Skill/SkillKit.h"

namespace Quillfen {
namespace {

using EStatus = SkillData::EStatus;
using skilltest::FakeSkill;

class SkillManagerTest : public testing_flow::FlowFixture {
protected:
    SkillManagerTest() {
        RedDotManager::Reset();
        skilltest::RegisterFakeSkill();
        table.LoadFromText(skilltest::FiveFakeSkills(), "skills.tsv");
        engine::World::BuildScope build(*world);
        skills = &main->gameObject().AddComponent<SkillManager>(&table);
        Quillfen::testing_main::CompleteMainScene();
    }
    ~SkillManagerTest() override {
        world.reset();
        engine::Templates::Unregister(skilltest::FAKE_SKILL);
        SkillManager::OnCheckedSkillsStatus.Clear();
        RedDotManager::Reset();
    }
    void Load(const std::string& text) {
        skills->SetData(text);
        Frame();  // the manager starts and listens for level changes
    }
    const SkillData& Row(int id) const { return *table.GetSkillData(id); }
    std::vector<EStatus> Statuses() const {
        std::vector<EStatus> out;
        for (const SkillData& row : table.SkillDatas()) out.push_back(row.status);
        return out;
    }
    FakeSkill& Logic(int id) const { return *dynamic_cast<FakeSkill*>(skills->GetSkillLogic(id)); }

    SkillConfigSO table;
    SkillManager* skills = nullptr;
};

TEST_F(SkillManagerTest, ANewProfileStartsEverySkillAtLevelOneWithItsOwnLogic) {
    Load("");
    for (const SkillData& row : table.SkillDatas()) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(row.level, 1);
        EXPECT_EQ(row.power, row.initialPower);
        EXPECT_EQ(row.upgradePrice, row.level2UpgradeCoin);
        EXPECT_EQ(row.adsCount, 0);
        ASSERT_NE(skills->GetSkillLogic(row.id), nullptr);
        EXPECT_EQ(skills->GetSkillLogic(row.id)->GetSkillData(), &row);
        EXPECT_EQ(skills->GetSkillLogic(row.id)->transform().Parent(), &skills->transform());
    }
    // Skill 1 needs shown level 0 and no ads, yet it starts as CanUnlock: even a requirement of 0
    // ads waits for one WatchAds call.
    EXPECT_EQ(Statuses(), (std::vector<EStatus>{EStatus::CanUnlock, EStatus::Locked, EStatus::Locked,
                                                EStatus::Locked, EStatus::Locked}));
    EXPECT_TRUE(RedDotManager::GetRedDotStatus(ERedDotType::Skill));
    EXPECT_EQ(skills->GetSkillLogics(true).size(), 5u);
    EXPECT_TRUE(skills->GetSkillLogics(false).empty());
    // A second check makes no second logic.
    BaseSkillLogic* first = skills->GetSkillLogic(1);
    skills->CheckSkillsStatus();
    EXPECT_EQ(skills->GetSkillLogic(1), first);
}

TEST_F(SkillManagerTest, StatusesFollowTheLevelAndTheAdsWatched) {
    Load("");
    struct Case {
        int curLevel;
        std::vector<int> adsFor;  // one earned ad per entry
        std::vector<EStatus> expected;
    };
    using S = EStatus;
    // The cases run in order on one manager, so ads add up from case to case. curLevel counts from
    // 0 and the shown level is one higher: a skill asking for level 3 is Locked at curLevel 2 and
    // opens at 3, when shown level 3 is done. Skill 3 needs two ads, so it stays CanUnlock after
    // the first {3} case and is Unlocked after the second.
    const Case cases[] = {
        {0, {}, {S::CanUnlock, S::Locked, S::Locked, S::Locked, S::Locked}},
        {2, {}, {S::CanUnlock, S::Locked, S::Locked, S::Locked, S::Locked}},  // shown level 3 not done yet
        {3, {}, {S::CanUnlock, S::CanUnlock, S::CanUnlock, S::Locked, S::Locked}},
        {3,
         {1, 2},
         {S::Unlocked, S::Unlocked, S::CanUnlock, S::Locked, S::Locked}},  // 0 and 1 ads: the first one
        {3, {3}, {S::Unlocked, S::Unlocked, S::CanUnlock, S::Locked, S::Locked}},  // one of two
        {3, {3}, {S::Unlocked, S::Unlocked, S::Unlocked, S::Locked, S::Locked}},   // two of two
        {1,
         {},
         {S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked}},  // back down: the level decides first
        {8, {}, {S::Unlocked, S::Unlocked, S::Unlocked, S::CanUnlock, S::CanUnlock}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curLevel);
        profile->SetCurLevel(c.curLevel);
        for (int id : c.adsFor) skills->WatchAds(id);
        EXPECT_EQ(Statuses(), c.expected);
    }
    // The drop to curLevel 1 showed skills 2 and 3 as Locked but did not take them off this list,
    // and they were Unlocked again at curLevel 8 without new ads.
    EXPECT_EQ(skills->GetSaveData().unlockedSkills, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Row(3).adsCount, 2);
    // More ads after the unlock count on but list the skill once.
    skills->WatchAds(1);
    EXPECT_EQ(skills->GetSaveData().unlockedSkills, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(skills->GetAdsCount(1), 2);
    EXPECT_THROW(skills->WatchAds(42), std::out_of_range);
}

// Ads, upgrades and newly shown skills mark the record for the next save; a status check that only
// works the rows out again does not.
TEST_F(SkillManagerTest, WhatChangesTheProgressMarksTheRecordChanged) {
    Load("");
    struct Case {
        const char* name;
        std::function<void()> act;
        bool changed;
    };
    const Case cases[] = {
        {"an ad watched", [&] { skills->WatchAds(2); }, true},
        {"an upgrade", [&] { skills->UpgradeSkill(2); }, true},
        {"new skills shown", [&] { skills->ClearNotifyNewSkillStatus(); }, true},
        {"nothing new to show", [&] { skills->ClearNotifyNewSkillStatus(); }, false},
        {"a status check", [&] { skills->CheckSkillsStatus(); }, false},
    };
    for (const Case& c : cases) {
        skills->SetDataChanged(false);
        c.act();
        EXPECT_EQ(skills->DataChanged(), c.changed) << c.name;
    }
}

TEST_F(SkillManagerTest, UpgradesRaisePowerAndPriceByTheirSteps) {
    Load("");
    // Clears the flag first, so the check after the loop sees a change made by the upgrades and
    // not by the load.
    skills->SetDataChanged(false);
    // Level n has power 40 + 25 * (n - 1) and price 300 + 250 * (n - 1), from row 1 of the test
    // table. At level 3 that is 40 + 50 = 90 and 300 + 500 = 800.
    const int expectedPower[] = {40, 65, 90, 115};
    const int expectedPrice[] = {300, 550, 800, 1050};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Row(1).level, level);
        EXPECT_EQ(Row(1).power, expectedPower[level - 1]);
        EXPECT_EQ(Row(1).upgradePrice, expectedPrice[level - 1]);
        EXPECT_EQ(skills->CalculateSkillPower(Row(1)), expectedPower[level - 1]);
        skills->UpgradeSkill(1);
    }
    EXPECT_TRUE(skills->DataChanged());
    EXPECT_EQ(Row(2).level, 1);  // the others keep theirs
    EXPECT_THROW(skills->UpgradeSkill(42), std::out_of_range);
}

TEST_F(SkillManagerTest, TheBadgeClearsWhenShownAndReturnsOnlyForANewlyAvailableSkill) {
    Load("");
    ASSERT_TRUE(RedDotManager::GetRedDotStatus(ERedDotType::Skill));
    // Marks the skills now available as shown, here skill 1, so a later status check has nothing
    // new to announce for it.
    skills->ClearNotifyNewSkillStatus();
    EXPECT_FALSE(RedDotManager::GetRedDotStatus(ERedDotType::Skill));
    profile->SetCurLevel(1);  // nothing new
    EXPECT_FALSE(RedDotManager::GetRedDotStatus(ERedDotType::Skill));
    profile->SetCurLevel(3);  // skills 2 and 3 become available
    EXPECT_TRUE(RedDotManager::GetRedDotStatus(ERedDotType::Skill));
    skills->ClearNotifyNewSkillStatus();
    EXPECT_EQ(skills->GetSaveData().notifiedSkills, (std::vector<int>{1, 2, 3}));
    // The badge is not saved: a reload works it out again from the shown list.
    const std::string saved = skills->GetData();
    RedDotManager::Reset();
    skills->SetData(saved);
    EXPECT_FALSE(RedDotManager::GetRedDotStatus(ERedDotType::Skill));
}

TEST_F(SkillManagerTest, TheRecordSurvivesASaveAndAnEmptyTextStartsAfresh) {
    Load("");
    profile->SetCurLevel(3);
    skills->WatchAds(2);
    skills->WatchAds(3);
    skills->UpgradeSkill(2);
    skills->UpgradeSkill(2);
    skills->ClearNotifyNewSkillStatus();
    const std::string saved = skills->GetData();
    EXPECT_NE(saved.find("\"skillLevelDic\":{\"_keyValues\":[2],\"_keys\":[2],\"_values\":[3]}"),
              std::string::npos)
        << saved;

    // Empty text wipes the manager's record but not the profile, whose curLevel is still 3. Skill
    // 2 is therefore back at level 1 without ads, yet CanUnlock rather than Locked.
    skills->SetData("");
    EXPECT_TRUE(skills->GetSaveData().unlockedSkills.empty());
    EXPECT_EQ(Row(2).level, 1);
    EXPECT_EQ(Row(2).status, EStatus::CanUnlock);

    skills->SetData(saved);
    EXPECT_EQ(skills->GetData(), saved);
    EXPECT_EQ(Row(2).level, 3);
    EXPECT_EQ(Row(2).power, 60 + 2 * 35);
    EXPECT_EQ(Row(2).status, EStatus::Unlocked);
    EXPECT_EQ(Row(3).adsCount, 1);
    EXPECT_EQ(Row(3).status, EStatus::CanUnlock);
    EXPECT_THROW(skills->SetData("{not json"), std::runtime_error);
}

TEST_F(SkillManagerTest, TheSkillPhaseRunsOnlyTheUnlockedSkillsAndTheOfferRunsAll) {
    Load("");
    profile->SetCurLevel(3);
    skills->WatchAds(2);
    skills->UpgradeSkill(2);
    SetPlayerBoard(",,,, ,,,, ,,K1,,");
    SetEnemyBoard("V1,V1,,, ,,,, ,,,,");
    battle->StartBattle();
    IdleFrames(70);  // the pre-battle second
    EXPECT_EQ(game->GameState.Value(), EGameState::Battle);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(Logic(id).activations, id == 2 ? 1 : 0) << id;
    EXPECT_EQ(Logic(2).lastArmySize, 2u);
    EXPECT_EQ(Logic(2).lastPower, 95);

    battle->UseSkill(true);
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(Logic(id).activations, id == 2 ? 2 : 1) << id;
        EXPECT_EQ(Logic(id).lastPower, Row(id).power) << id;
    }
}

// A content fault found after the table was accepted (here its logic template has gone) costs that
// skill its logic, never the player's saved progress: the record keeps what it loaded.
TEST_F(SkillManagerTest, ASkillWithoutItsLogicTemplateKeepsTheLoadedProgress) {
    SkillManager::SaveData progress;
    progress.unlockedSkills = {2};
    progress.skillAdsCountDic.Set(2, 1);
    progress.skillLevelDic.Set(3, 2);
    const std::string saved = engine::json::ToJson(progress);
    profile->SetCurLevel(3);
    table.GetSkillData(3)->skillLogicPfPath = "Test/NoSuchSkill";

    coretest::CoreFixture::ErrorCatcher caught;
    EXPECT_NO_THROW(skills->SetData(saved));
    EXPECT_EQ(skills->GetData(), saved);
    EXPECT_EQ(Row(3).level, 2);
    EXPECT_EQ(Row(2).status, EStatus::Unlocked);
    EXPECT_EQ(skills->GetSkillLogic(3), nullptr);
    for (int id : {1, 2, 4, 5}) EXPECT_NE(skills->GetSkillLogic(id), nullptr) << id;
    EXPECT_EQ(skills->GetSkillLogics(true).size(), 4u);
    ASSERT_EQ(caught.errors.size(), 1u);
    EXPECT_NE(caught.errors[0].find("skill 3"), std::string::npos) << caught.errors[0];
    EXPECT_NE(caught.errors[0].find("Test/NoSuchSkill"), std::string::npos) << caught.errors[0];
}

TEST(SkillConfigSOTest, BadRowsAreRefusedNamingTheColumn) {
    struct Case {
        const char* row;
        const char* column;
    };
    const Case cases[] = {
        {"1\tBlast\tb\t0\t0\t0\t300\t250\t25\ti\tSkills/BigBang\n", "initialPower"},
        {"1\tBlast\tb\t40\t-1\t0\t300\t250\t25\ti\tSkills/BigBang\n", "completeDisplayLevel"},
        {"1\tBlast\tb\t40\t0\t0\t-300\t250\t25\ti\tSkills/BigBang\n", "level2UpgradeCoin"},
        {"1\tBlast\tb\t40\t0\t0\t300\t250\t-5\ti\tSkills/BigBang\n", "increasePowerPerLevel"},
        {"1\tBlast\tb\t40\t0\t0\t300\t250\t25\ti\t\n", "skillLogicPfPath"},
        {"1\t\tb\t40\t0\t0\t300\t250\t25\ti\tSkills/BigBang\n", "displayName"},
        {"1\tBlast\tb\t40\t0\t0\t300\t250\t25\ti\tSkills/NoSuchSkill\n", "skillLogicPfPath"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        SkillConfigSO table;
        try {
            table.LoadFromText(std::string(skilltest::SkillHeader()) + c.row, "skills.tsv");
            ADD_FAILURE() << "loaded";
        } catch (const Oxbrace::ConfigTableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.column), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("skills.tsv, row 2"), std::string::npos) << e.what();
        }
    }
}

TEST(SkillConfigSOTest, TheShippedTableHasFiveSkillsWithFreezeAsTwo) {
    const std::vector<std::string> templates = Quillfen::SkillTemplates::Register();
    SkillConfigSO table;
    table.Load();  // every row's logic template is the game's
    ASSERT_EQ(table.SkillDatas().size(), 5u);
    ASSERT_NE(table.GetSkillData(2), nullptr);
    EXPECT_EQ(table.GetSkillData(2)->skillLogicPfPath, "Skills/Freeze");
    EXPECT_EQ(table.GetSkillData(99), nullptr);
    for (const std::string& path : templates) engine::Templates::Unregister(path);
}

}  // namespace
}  // namespace Quillfen
