#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/ScreenRects.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/Core/BattleManager.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/Offer/BubbleOfferButton.h"
#include "game/Offer/UnitBubbleOfferManager.h"
#include "sdk/ads/AdNetwork.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using e2e::GamePlayer;
using e2e::GameRun;
using Quillfen::EGameMode;
using Quillfen::EGameState;

constexpr const char* START = "UIRoot/Menu/GameMenu/buttonGroup/startButton";
constexpr const char* REWARD_POPUP = "UIRoot/Popup/RewardPopup";

// A rewarded ad whose reward comes this long after the player closed it: late, but inside the time the
// ad wrapper still takes a reward after the closing.
constexpr float REWARD_AFTER_CLOSE_SECONDS = 0.9f;

void NextAdRewardsLate() {
    sdk::AdNetwork::ScriptShows(
        sdk::EAdFormat::Rewarded,
        {sdk::ScriptedShow(sdk::EShowOutcome::RewardAfterClose, REWARD_AFTER_CLOSE_SECONDS)});
}

// Every unit on one side's board is one the running battle counts, and every one it counts is on its
// board and still out of its pool.
bool BoardIsTheArmy(Quillfen::Grid& grid, const std::vector<Quillfen::BaseUnit*>& army) {
    std::vector<Quillfen::BaseUnit*> onBoard;
    for (const engine::Ref<Quillfen::BaseUnit>& unit : grid.GetAllUnits())
        if (unit) onBoard.push_back(unit.Get());
    if (onBoard.size() != army.size()) return false;
    return std::all_of(army.begin(), army.end(), [&](Quillfen::BaseUnit* unit) {
        return std::find(onBoard.begin(), onBoard.end(), unit) != onBoard.end() &&
               unit->gameObject().ActiveInHierarchy();
    });
}

// Plays the running battle out and collects its result; back on the home screen once the fade is gone.
void FinishTheBattle(GameRun& run, GamePlayer& player) {
    ASSERT_TRUE(run.RunUntil(
        [&] { return player.State() == EGameState::Win || player.State() == EGameState::Lose; }, 120 * 60));
    const std::string collect = "UIRoot/Popup/ResultPopup/card/collectButton";
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(collect); }, 10 * 60));
    player.Click(collect);
    ASSERT_TRUE(run.RunUntil([&] { return Quillfen::GameManager::I()->IsHomeScreenUp(); }, 10 * 60));
}

// The player earns the bonus fight, closes the ad, says "No, thanks" before the reward has come and
// starts the level's battle. The late reward leaves that battle alone; the bonus fight waits for the
// home screen and is set up there.
TEST(LateRewardE2E, ABonusFightEarnedLateWaitsForTheHomeScreen) {
    e2e::DataFolder data;
    GameRun run(data);
    GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    Quillfen::UserData::I()->SetCurLevel(3);  // the fourth level: the bonus offer's
    Quillfen::BonusLevelManager& bonus = *Quillfen::BonusLevelManager::I();
    const int bonusIndex = bonus.BonusLevelIndex();
    Oxbrace::UIManager::I()->Open(Quillfen::Define::UIName::BONUS_LEVEL_POPUP);  // as the chain opens it
    player.Frames(60);

    NextAdRewardsLate();
    player.Click("UIRoot/Popup/BonusLevelPopup/card/playButton");
    player.Frames(3);  // the ad comes and is closed before its end
    player.Click("UIRoot/Popup/BonusLevelPopup/card/noThanksButton");
    ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive("UIRoot/Popup/BonusLevelPopup"); }, 60));
    player.Click(START);
    ASSERT_NE(player.State(), EGameState::Home);
    EXPECT_EQ(bonus.BonusLevelIndex(), bonusIndex) << "the reward came before the battle began";

    auto& game = *Quillfen::GameManager::I();
    auto& battle = *Quillfen::BattleManager::I();
    player.Frames(static_cast<int>(REWARD_AFTER_CLOSE_SECONDS * 60) + 30);  // the reward has come
    EXPECT_EQ(game.GameMode.Value(), EGameMode::Normal);
    EXPECT_TRUE(BoardIsTheArmy(*game.enemyGrid, battle.EnemyUnits)) << "the battle's enemies were swapped";
    EXPECT_EQ(bonus.BonusLevelIndex(), bonusIndex);

    FinishTheBattle(run, player);
    EXPECT_TRUE(run.RunUntil([&] { return game.GameMode.Value() == EGameMode::Bonus; }, 10))
        << "the earned bonus fight was not set up";
    EXPECT_EQ(bonus.BonusLevelIndex(), bonusIndex + 1);
    EXPECT_TRUE(bonus.IsCounting());
}

// The player takes a bubble's unit for an ad, closes the ad and starts the battle before the reward has
// come. The late reward puts no unit on the board of the running battle and opens nothing over it; the
// unit waits in the free queue and the popup that shows it comes on the home screen.
TEST(LateRewardE2E, ABubblesUnitEarnedLateWaitsForTheHomeScreen) {
    e2e::DataFolder data;
    GameRun run(data);
    GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    player.DragCell(10, 14);  // the first V2
    player.Click("UIRoot/Popup/MergeUnitPopup/card/okButton");
    auto& offers = *Quillfen::UnitBubbleOfferManager::I();
    ASSERT_TRUE(run.RunUntil([&] { return offers.CurrentBubbleOffers().size() == 1; }, 120)) << "no bubble";
    auto drawn = engine::ScreenRects::Of(offers.CurrentBubbleOffers().front()->gameObject());
    ASSERT_TRUE(drawn.has_value());
    const std::string offered = offers.CurrentBubbleOffers().front()->Unit()->UnitData()->id;
    auto& profile = *Quillfen::UserData::I();
    const size_t queued = profile.GetFreeUnitQueue(Quillfen::EUnitType::Ranged).size();

    NextAdRewardsLate();
    player.Push(engine::PlatformEvent::Kind::PointerDown, drawn->Center());
    player.Frames(1);
    player.Push(engine::PlatformEvent::Kind::PointerUp, drawn->Center());
    player.Frames(4);  // the ad comes and is closed before its end
    player.Click(START);
    ASSERT_NE(player.State(), EGameState::Home);

    auto& game = *Quillfen::GameManager::I();
    auto& battle = *Quillfen::BattleManager::I();
    player.Frames(static_cast<int>(REWARD_AFTER_CLOSE_SECONDS * 60) + 30);  // the reward has come
    EXPECT_TRUE(BoardIsTheArmy(*game.playerGrid, battle.PlayerUnits)) << "a unit joined the running battle";
    EXPECT_FALSE(run.IsActive(REWARD_POPUP)) << "the reward popup opened over the battle";
    const std::vector<std::string>& queue = profile.GetFreeUnitQueue(Quillfen::EUnitType::Ranged);
    ASSERT_EQ(queue.size(), queued + 1) << "the earned unit is not waiting in the free queue";
    EXPECT_EQ(queue.back(), offered);

    FinishTheBattle(run, player);
    EXPECT_TRUE(run.RunUntil([&] { return run.ScreenRectOf(REWARD_POPUP).has_value(); }, 60))
        << "the unit's popup did not come on the home screen";
}

}  // namespace
