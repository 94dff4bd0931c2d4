#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/PVP/PVPManager.h"
#include "game/UI/PVP/PVPMatchPopup.h"
#include "game/UI/PVP/PVPMenu.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using Quillfen::EGameMode;
using Quillfen::EGameState;

constexpr const char* MENU = "UIRoot/Menu/GameMenu";
constexpr const char* LADDER = "UIRoot/Popup/PVPRankingPopup";

// The arena through its buttons: the home menu's Arena button, the mode choice, the ladder's fight
// button, the search, the count, the fight itself, the result's collect button, and home again with the
// ladder popup on top and the campaign level where it was.
TEST(PVPScreensE2E, TheArenaButtonLeadsToAFightAndBackHome) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    ASSERT_TRUE(
        run.RunUntil([&] { return run.IsActive(std::string(MENU) + "/buttonGroup/pvpButton"); }, 600));

    auto& ladder = *Quillfen::PVPManager::I();
    auto& game = *Quillfen::GameManager::I();
    Quillfen::UserData* profile = Quillfen::UserData::I();
    profile->SetCurLevel(Quillfen::PVPManager::UNLOCK_LEVEL);
    ASSERT_TRUE(ladder.IsUnlock());
    const auto* units = Quillfen::MainManager::I()->unitConfigSO;
    for (const char* id : {"K10", "K10", "K10", "V10", "V10", "V10"})
        Quillfen::PlayerController::I()->SpawnPlayerUnit(*units->GetUnitData(id));
    const int level = profile->CurLevel();

    player.Click(std::string(MENU) + "/buttonGroup/pvpButton");
    player.Click("UIRoot/Popup/SelectModePopup/card/activeGroup/startButton");
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(std::string(LADDER) + "/card/fightButton"); }, 300));
    player.Click(std::string(LADDER) + "/card/fightButton");
    EXPECT_EQ(ladder.Energy(), Quillfen::PVPManager::MAX_ENERGY - 1);
    EXPECT_EQ(game.GameMode.Value(), EGameMode::PVP);
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Menu/PVPMatchingPopup"); }, 120));
    EXPECT_FALSE(run.IsActive(MENU)) << "the home menu leaves for the fight";

    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Menu/PVPMenu"); }, 60 * 10));
    ASSERT_TRUE(run.RunUntil([&] { return game.GameState.Value() != EGameState::Home; }, 60 * 12))
        << "the count never started the battle";
    EXPECT_TRUE(run.IsActive("UIRoot/Menu/PVPMenu/bar"));
    ASSERT_TRUE(run.RunUntil([&] { return game.GameState.Value() == EGameState::Win; }, 60 * 120))
        << "the ladder fight was not won";

    const int before = ladder.Point();
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Popup/PVPResultPopup/card/collectButton"); },
                             60 * 10));
    player.Click("UIRoot/Popup/PVPResultPopup/card/collectButton");
    ASSERT_TRUE(
        run.RunUntil([&] { return run.IsActive(std::string(LADDER) + "/card/fightButton"); }, 60 * 10));
    EXPECT_GE(ladder.Point(), before + 50);
    EXPECT_EQ(ladder.DisplayPoint(), ladder.Point());
    EXPECT_TRUE(run.IsActive(MENU));
    EXPECT_FALSE(run.IsActive("UIRoot/Menu/PVPMenu"));
    EXPECT_EQ(game.GameMode.Value(), EGameMode::Normal);
    EXPECT_EQ(profile->CurLevel(), level);
}

// The search for an opponent fills the screen as a player looks at it: the opponent's half shows what
// is going on from the start, "VS" stands in the middle between the two sides on a row of its own, and
// the count to the fight that follows says what it counts.
TEST(PVPScreensE2E, TheSearchShowsBothHalvesAndTheCountToTheFightIsNamed) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& ui = *Oxbrace::UIManager::I();
    auto* search = dynamic_cast<Quillfen::PVPMatchPopup*>(ui.Open("PVPMatchingPopup"));
    ASSERT_NE(search, nullptr);
    auto [grid, name] = Quillfen::PVPManager::I()->GetRandomEnemyData();
    search->Init(name, grid);
    player.Frames(30);

    // What the screen shows: every visible text and picture, by where it is drawn.
    auto shownUnder = [](const engine::GameObject& root) {
        std::vector<std::pair<std::string, engine::Rect>> shown;
        std::vector<engine::Label*> labels;
        root.GetComponentsInChildren(labels);
        for (const engine::Label* label : labels)
            if (auto drawn = label->DrawnTextBounds(); drawn && !label->PlainText().empty())
                shown.push_back({label->PlainText(), *drawn});
        return shown;
    };
    const float width = static_cast<float>(engine::Screen::Width()),
                height = static_cast<float>(engine::Screen::Height());
    const auto texts = shownUnder(search->gameObject());
    std::optional<engine::Rect> versus, matching;
    int high = 0;  // shown in the top two fifths, the opponent's plate
    for (const auto& [text, rect] : texts) {
        if (text == "VS") versus = rect;
        if (text == "Matching Enemy...") matching = rect;
        if (rect.y + rect.height < height * 0.4f) ++high;
    }
    ASSERT_TRUE(versus && matching);
    EXPECT_NEAR(versus->Center().x, width / 2, width * 0.05f) << "VS stands off the middle";
    EXPECT_TRUE(versus->y >= matching->y + matching->height || versus->y + versus->height <= matching->y)
        << "VS shares a row with the search's text";
    EXPECT_GT(high, 0) << "the opponent's half shows nothing while the search runs";
    ui.Close(*search, false);

    auto* hud = dynamic_cast<Quillfen::PVPMenu*>(ui.Open("PVPMenu"));
    ASSERT_NE(hud, nullptr);
    hud->Init(name);
    player.Frames(70);  // the count shows 9
    engine::GameObject* count = run.World().FindByPath("UIRoot/Menu/PVPMenu/countDownGroup");
    ASSERT_TRUE(count && count->ActiveInHierarchy());
    std::vector<std::string> words;
    for (const auto& [text, rect] : shownUnder(*count))
        if (text.find_first_not_of("0123456789") != std::string::npos) words.push_back(text);
    EXPECT_FALSE(words.empty()) << "the count to the fight stands without a word of what it counts";
    ui.Close(*hud, false);
}

}  // namespace
