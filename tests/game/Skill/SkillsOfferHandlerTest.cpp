/*
 * Drives the skills offer through real-time frames and checks when it appears, what using it does
 * and when it goes away. The fixture builds a skill table, a manager, the offer button and its
 * handler into a world, and the tests then move the game's mode and state and let idle frames
 * pass. Timing is the core: the offer comes up about five real seconds after the skill phase
 * begins, and leaving the fight cancels or hides it. Each test calls Begin before changing state,
 * so the level and mode are in place first.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/Skill/SkillConfigSO.h"
#include "game/Skill/SkillManager.h"
#include "game/Skill/SkillsOfferHandler.h"
#include "game/UI/Offer/SkillsOfferButton.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Skill/SkillKit.h"

namespace Quillfen {
namespace {

using S = EGameState;

class SkillsOfferHandlerTest : public testing_flow::FlowFixture {
protected:
    SkillsOfferHandlerTest() {
        skilltest::RegisterFakeSkill();
        table.LoadFromText(skilltest::FiveFakeSkills(), "skills.tsv");
        engine::World::BuildScope build(*world);
        // The manager keeps company with table by address, so table has to be loaded before and
        // outlive the world.
        skills = &main->gameObject().AddComponent<SkillManager>(&table);
        auto& canvas = engine::GameObject::Create<engine::RectTransform>("BattleCanvas");
        canvas.AddComponent<engine::Canvas>();
        button = &SkillsOfferButton::Build(&canvas.transform());  // hidden until the offer shows
        handler = &game->gameObject().AddComponent<SkillsOfferHandler>(button);
        Quillfen::testing_main::CompleteMainScene();
    }
    ~SkillsOfferHandlerTest() override {
        // The world goes first, while table is still alive: members are destroyed only after this
        // body has run.
        world.reset();
        engine::Templates::Unregister(skilltest::FAKE_SKILL);
        // The event is static, so listeners left on it would carry over into the next test.
        SkillManager::OnCheckedSkillsStatus.Clear();
    }
    void Begin(EGameMode mode, int curLevel) {
        skills->SetData("");
        profile->SetCurLevel(curLevel);
        game->GameMode.SetValue(mode);
        Frame();
    }
    // Counts 60 frames to a second. Adding 0.5 before the cast rounds to the nearest frame, so 0.2
    // seconds gives 12 even if the product falls just short.
    void RealSeconds(double seconds) { IdleFrames(static_cast<int>(seconds * 60 + 0.5)); }
    bool Shown() const { return button->IsOn() && button->gameObject().ActiveSelf(); }
    // The id must belong to a FakeSkill, because the cast's result is dereferenced directly; the
    // tests use 1 to 5.
    int Activations(int id) const {
        return dynamic_cast<skilltest::FakeSkill*>(skills->GetSkillLogic(id))->activations;
    }

    SkillConfigSO table;
    SkillManager* skills = nullptr;
    SkillsOfferButton* button = nullptr;
    SkillsOfferHandler* handler = nullptr;
};

TEST_F(SkillsOfferHandlerTest,
       TheOfferShowsFiveRealSecondsIntoTheSkillPhaseFromLevelFiveAndInEveryOtherMode) {
    struct Case {
        EGameMode mode;
        int curLevel;
        bool shown;
    };
    // Levels 3 and 4 straddle the Normal threshold; the other modes use levels below it to show
    // that it doesn't apply to them.
    const Case cases[] = {{EGameMode::Normal, 0, false}, {EGameMode::Normal, 3, false},
                          {EGameMode::Normal, 4, true},  {EGameMode::Normal, 9, true},
                          {EGameMode::Boss, 0, true},    {EGameMode::PVP, 1, true},
                          {EGameMode::Bonus, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.curLevel));
        Begin(c.mode, c.curLevel);
        game->GameState.SetValue(S::Skill);
        // The skills offer's popup stops game time: the wait counts real time.
        engine::Time::SetTimeScale(0);
        // 294 frames here and 12 below bracket the five-second mark, at 4.9 and 5.1 seconds.
        RealSeconds(4.9);
        EXPECT_FALSE(Shown());
        RealSeconds(0.2);
        EXPECT_EQ(Shown(), c.shown);
        engine::Time::SetTimeScale(1);
        game->GameState.SetValue(S::Battle);
        game->GameState.SetValue(S::Win);
        RealSeconds(0.6);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(handler->IsHandling());
        // The cases share one fixture, so each ends at Home.
        game->GameState.SetValue(S::Home);
    }
}

TEST_F(SkillsOfferHandlerTest, ABattleEndingBeforeTheDelayNeverShowsTheOffer) {
    for (S end : {S::Win, S::Lose, S::Home}) {
        SCOPED_TRACE(static_cast<int>(end));
        Begin(EGameMode::Normal, 4);
        game->GameState.SetValue(S::Skill);
        RealSeconds(2);
        game->GameState.SetValue(S::Battle);
        RealSeconds(2);
        game->GameState.SetValue(end);
        EXPECT_FALSE(handler->IsShowPending());
        // Four seconds have passed already; three more go beyond the due time, so a wait left
        // running would show itself.
        RealSeconds(3);
        EXPECT_FALSE(Shown());
        game->GameState.SetValue(S::Home);
    }
}

TEST_F(SkillsOfferHandlerTest, UsingTheOfferRunsAllFiveSkillsAndTheOfferReturnsLater) {
    Begin(EGameMode::Normal, 4);
    // Sides that take a while to wear each other down.
    SetPlayerBoard(",,,, ,,,, ,,K6,,");
    SetEnemyBoard(",,K6,, ,,,, ,,,,");
    battle->StartBattle();
    RealSeconds(1.1);
    ASSERT_EQ(game->GameState.Value(), S::Battle);  // nothing unlocked: the skill phase passed at once
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(Activations(id), 0);
    RealSeconds(5);  // five seconds after the skill phase began
    ASSERT_TRUE(Shown());

    handler->Use();
    EXPECT_FALSE(button->IsOn());
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(Activations(id), 1) << id;
    EXPECT_TRUE(handler->IsShowPending());
    // Using the offer starts a fresh wait, which this just outlasts.
    RealSeconds(5.1);
    EXPECT_TRUE(Shown());
}

TEST_F(SkillsOfferHandlerTest, AFightThatEndsAfterItsModeChangedBackStillPutsTheOfferAway) {
    Begin(EGameMode::Boss, 1);
    game->GameState.SetValue(S::Skill);
    RealSeconds(1);
    // Putting the offer away can't depend on the current mode, which no longer qualifies at this
    // level.
    game->GameMode.SetValue(EGameMode::Normal);  // the level 1 normal game would offer nothing
    game->GameState.SetValue(S::Home);
    RealSeconds(5);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(handler->IsHandling());
}

TEST_F(SkillsOfferHandlerTest, TheOfferIsNotUsedOutsideAFight) {
    Begin(EGameMode::Normal, 4);
    for (S state : {S::Home, S::Win, S::Lose}) {
        SCOPED_TRACE(static_cast<int>(state));
        game->GameState.SetValue(state);
        handler->Use();
        EXPECT_EQ(game->GameState.Value(), state);
        // Counts aren't reset between states, so an activation in an earlier one would still be
        // seen.
        for (int id = 1; id <= 5; ++id) EXPECT_EQ(Activations(id), 0);
    }
}

}  // namespace
}  // namespace Quillfen
