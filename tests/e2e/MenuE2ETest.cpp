#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"
#include "game/UI/Menu/GameMenu.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;
using engine::PlatformEvent;
using Quillfen::EGameState;
using Quillfen::ETutorialStep;

constexpr const char* MENU = "UIRoot/Menu/GameMenu";
const std::string GROUP = std::string(MENU) + "/buttonGroup";

// After the two guided levels the home menu takes over: its buy buttons spend the coins and place
// units, and its Start button runs a battle, hiding the controls until the result is collected.
TEST(MenuE2E, AfterTheTutorialTheHomeMenuBuysAndStartsBattles) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    auto& profile = *Quillfen::UserData::I();
    EXPECT_FALSE(run.IsActive(MENU));  // the tutorial comes first

    player.PlayThroughTheTutorial();
    ASSERT_EQ(Quillfen::TutorialManager::I()->TutorialStep(), ETutorialStep::Completed);

    // Home: the menu with its controls, the tutorial menu's buttons gone.
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(GROUP + "/startButton"); }, 120));
    EXPECT_TRUE(run.RunUntil([&] { return !Oxbrace::UIManager::I()->IsSpecificViewShown("FaderUI"); }, 120))
        << "the fade that closed the last tutorial result never ended";
    EXPECT_FALSE(run.IsActive("UIRoot/Menu/GameTutorialMenu/startButton"));
    EXPECT_TRUE(run.IsActive(std::string(MENU) + "/levelGroup"));

    // A buy at the price, by the mouse.
    int price = Quillfen::CoinCalculator::GetUnitPrice(Quillfen::EUnitType::Ranged);
    profile.AddCoin(price, true);
    int coins = profile.Coin();
    const std::string buy = GROUP + "/buyGroup/buyRangedUnitButton";
    ASSERT_TRUE(run.IsActive(buy + "/normalGroup"));
    player.Click(buy);
    EXPECT_EQ(profile.Coin(), coins - price);
    EXPECT_EQ(player.IdAt(10), "V1");

    // Start from the menu: the controls hide during the battle and come back with the result.
    auto* menu = run.World().FindByPath(MENU)->GetComponent<Quillfen::GameMenu>();
    ASSERT_NE(menu, nullptr);
    int chains = menu->ChainRuns();
    int battles = Quillfen::BattleManager::I()->BattleCount;
    player.Fight(GROUP + "/startButton");
    EXPECT_EQ(Quillfen::BattleManager::I()->BattleCount, battles + 1);
    // The closed result screen runs the chain once, and the curtain of its fade lifts.
    EXPECT_TRUE(run.RunUntil([&] { return menu->ChainRuns() == chains + 1; }, 120));
    EXPECT_TRUE(run.RunUntil([&] { return run.IsActive(GROUP + "/startButton"); }, 120));
    player.Frames(120);
    EXPECT_EQ(menu->ChainRuns(), chains + 1);
    EXPECT_FALSE(Oxbrace::UIManager::I()->IsSpecificViewShown("FaderUI"));
}

// Start pressed in either menu while the network is down says so and starts nothing; once the network
// is back, the same press starts the fight.
TEST(MenuE2E, StartWithoutANetworkSaysSoInBothMenus) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    const std::string message = "UIRoot/AlwaysOnTop/MessagePopup/card";
    auto startOffline = [&](const std::string& startButton) {
        SCOPED_TRACE(startButton);
        engine::Device::ForceNetwork(false);
        player.Frames(90);  // the connection is looked at once a second
        player.Click(startButton);
        ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(message + "/okButton"); }, 120)) << "no message";
        EXPECT_EQ(run.World().FindByPath(message + "/messageText")->GetComponent<engine::Label>()->text,
                  "Internet not available");
        player.Frames(60);
        EXPECT_EQ(player.State(), EGameState::Home);
        player.Click(message + "/okButton");
        ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(message); }, 120));
        engine::Device::ForceNetwork(true);
        player.Frames(90);
    };

    startOffline("UIRoot/Menu/GameTutorialMenu/startButton");
    player.PlayThroughTheTutorial();
    startOffline(GROUP + "/startButton");
    player.Click(GROUP + "/startButton");
    EXPECT_TRUE(run.RunUntil([&] { return player.State() != EGameState::Home; }, 120)) << "no fight online";
}

}  // namespace
