/*
 * Drives a live TutorialManager through saved records, direct step changes and enemy-spawn events,
 * then checks the step it lands on, what it announces and when it listens. Saved state goes in as
 * JSON text through SetData, and the level comes from the profile's own record, so a test sets the
 * profile before it invokes the spawn event. Announcements arrive through a static event, which
 * the fixture copies into a list and leaves again in its destructor.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Core/GameManager.h"
#include "game/Core/TutorialManager.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/UI/GameViews.h"

namespace Quillfen {
namespace {

class TutorialManagerTest : public testing_profile::ProfileFixture {
protected:
    TutorialManagerTest() {
        NewSavedProfile();
        tutorial = &engine::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
        // The tutorial's end puts the home menu in place of the tutorial menu.
        viewtest::GameViews();
        stepKey =
            TutorialManager::OnTutorialStepChanged.Add([this](ETutorialStep s) { announced.push_back(s); });
        Quillfen::testing_main::CompleteMainScene();
        Quillfen::testing_main::CompleteGameScene();
    }
    // The event is static and outlives the fixture, while the listener holds this. Left in place,
    // it would let a later test's announcement write into a destroyed vector.
    ~TutorialManagerTest() override { TutorialManager::OnTutorialStepChanged.Remove(stepKey); }

    // Goes through the saved record instead of SetTutorialStep, so the loading path runs, and with
    // it the subscription to spawns. The step is written as its number: MergeUnit becomes
    // {"tutorialStep":4}.
    void LoadStep(ETutorialStep step) {
        tutorial->SetData("{\"tutorialStep\":" + std::to_string(static_cast<int>(step)) + "}");
    }

    TutorialManager* tutorial = nullptr;
    std::vector<ETutorialStep> announced;
    engine::ListenerKey stepKey;
};

TEST_F(TutorialManagerTest, RecordStartsFreshAndRoundTrips) {
    tutorial->SetData("");
    EXPECT_EQ(tutorial->TutorialStep(), ETutorialStep::BuyRanged);
    tutorial->SetTutorialStep(ETutorialStep::MergeUnit);
    EXPECT_TRUE(tutorial->DataChanged());
    EXPECT_EQ(tutorial->GetData(), "{\"tutorialStep\":4}");

    TutorialManager::SaveData fresh;
    EXPECT_EQ(fresh.tutorialStep, ETutorialStep::BuyRanged);
    tutorial->SetData("{}");  // a missing member keeps the default
    EXPECT_EQ(tutorial->TutorialStep(), ETutorialStep::BuyRanged);
}

// A step outside the tutorial becomes the nearest step: a player past its end is not sent back to its
// start.
TEST_F(TutorialManagerTest, AStepOutsideTheTutorialBecomesTheNearestOneByName) {
    // One value above the range and one below: 7 is pulled down to Completed, -1 up to BuyRanged.
    const std::pair<const char*, ETutorialStep> cases[] = {
        {"{\"tutorialStep\":7}", ETutorialStep::Completed},
        {"{\"tutorialStep\":-1}", ETutorialStep::BuyRanged}};
    for (const auto& [text, step] : cases) {
        // Made anew for each case, so the single expected error belongs to this load alone.
        coretest::ErrorCatcher errors;
        tutorial->SetData(text);
        EXPECT_EQ(tutorial->TutorialStep(), step) << text;
        ASSERT_EQ(errors.errors.size(), 1u) << text;
        EXPECT_NE(errors.errors[0].find("record \"TutorialManager\": field 'tutorialStep' is "),
                  std::string::npos)
            << errors.errors[0];
    }
}

TEST_F(TutorialManagerTest, SettingAStepAnnouncesOnlyRealChanges) {
    tutorial->SetData("");
    // Cleared after the load, so a flag seen below could come only from setting the step that is
    // already current.
    tutorial->SetDataChanged(false);
    tutorial->SetTutorialStep(ETutorialStep::BuyRanged);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(tutorial->DataChanged());
    tutorial->SetTutorialStep(ETutorialStep::MoveUnit);
    EXPECT_EQ(announced, std::vector<ETutorialStep>{ETutorialStep::MoveUnit});
}

// The step after an enemy army spawns, by the profile's level and the step before.
TEST_F(TutorialManagerTest, SpawnedArmiesMoveTheStepOn) {
    // The step moves on only when level and step fit exactly: level 1 with StartLevel1, level 2
    // with StartLevel2. Level 2 with StartLevel1 stays put, so a higher level does not count as a
    // win of the first.
    struct Case {
        int curLevel;
        ETutorialStep before;
        ETutorialStep after;
    };
    const Case cases[] = {
        {1, ETutorialStep::StartLevel1, ETutorialStep::BuyMelee},     // level 1 won
        {0, ETutorialStep::StartLevel1, ETutorialStep::StartLevel1},  // level 1 lost: try again
        {2, ETutorialStep::StartLevel2, ETutorialStep::Completed},    // level 2 won
        {1, ETutorialStep::StartLevel2, ETutorialStep::StartLevel2},  // level 2 lost
        {2, ETutorialStep::StartLevel1, ETutorialStep::StartLevel1},
        {1, ETutorialStep::MergeUnit, ETutorialStep::MergeUnit},
        {0, ETutorialStep::BuyRanged, ETutorialStep::BuyRanged},
    };
    for (const Case& c : cases) {
        profile->SetData("{\"curLevel\":" + std::to_string(c.curLevel) + "}");
        // Loading also makes the manager listen again after the row that reached Completed, since
        // completion drops its listener.
        LoadStep(c.before);
        GameManager::OnSpawnedEnemy.Invoke(EGameMode::Normal);
        EXPECT_EQ(tutorial->TutorialStep(), c.after)
            << "level " << c.curLevel << ", step " << static_cast<int>(c.before);
    }
}

TEST_F(TutorialManagerTest, ListensToSpawnsOnceAndNotAfterCompletionOrDestruction) {
    // Counts are compared with this baseline, so other listeners on the event do not matter.
    size_t before = GameManager::OnSpawnedEnemy.Count();
    LoadStep(ETutorialStep::StartLevel1);
    LoadStep(ETutorialStep::StartLevel2);  // a second load does not subscribe again
    EXPECT_EQ(GameManager::OnSpawnedEnemy.Count(), before + 1);

    // Level 2 at StartLevel2 completes the tutorial from inside the spawn event, and the listener
    // must be gone by the time Invoke returns.
    profile->SetData("{\"curLevel\":2}");
    GameManager::OnSpawnedEnemy.Invoke(EGameMode::Normal);
    EXPECT_TRUE(tutorial->IsCompleted());
    EXPECT_EQ(GameManager::OnSpawnedEnemy.Count(), before);

    LoadStep(ETutorialStep::Completed);
    EXPECT_EQ(GameManager::OnSpawnedEnemy.Count(), before);
    LoadStep(ETutorialStep::BuyMelee);
    EXPECT_EQ(GameManager::OnSpawnedEnemy.Count(), before + 1);
    engine::GameObject::Destroy(tutorial->gameObject());
    world->Step();
    EXPECT_EQ(GameManager::OnSpawnedEnemy.Count(), before);
}

}  // namespace
}  // namespace Quillfen
