/*
 * Drives the cheat panel by mouse and the debug console by command lines in a running game, then
 * reads the effects from the profile, the grids, the ad network and the clock. The first test
 * measures what a start-up offers against the build's development flag. The second opens the panel
 * if need be and registers the commands itself, so it covers them in either kind of build. Its
 * steps build on one another: the units, coins and speed left by the accepted commands are what
 * the refused ones must not change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameAssets.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "framework/Helper/DeviceInfo.h"
#include "framework/UI/UIManager.h"
#include "game/Core/LevelConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/PVP/PVPManager.h"
#include "game/UI/Cheat/CheatUI.h"
#include "sdk/ads/AdNetwork.h"
#include "services/ads/AdsManagerMax.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;
using engine::DebugConsole;
using Quillfen::UserData;

constexpr const char* PANEL = "UIRoot/AlwaysOnTop/CheatUI";

// The scene being up is not enough: the second check waits until the home menu's own buttons are
// active.
bool HomeReady(GameRun& run) {
    return run.GameSceneUp() && run.IsActive("UIRoot/Menu/GameMenu/buttonGroup/settingButton");
}

int PlayerUnits() {
    return static_cast<int>(Quillfen::GameManager::I()->playerGrid->GetAllUnits().size());
}

// Collects the console's error lines while a test runs.
struct Errors {
    // Declared before the key, so the list exists before the listener that writes to it is added.
    std::vector<std::string> lines;
    // The listener holds this object's address, so an Errors must stay where it was made until its
    // destructor takes the listener off.
    engine::ListenerKey key = engine::Debug::onLog.Add([this](const std::string& m, bool isError) {
        if (isError) lines.push_back(m);
    });
    ~Errors() { engine::Debug::onLog.Remove(key); }
};

// Console commands, the popup switch and the time scale are static and would leak into the next
// test. The fixture is destroyed after the test body's locals, so the reset comes once the GameRun
// is gone, and also after a failed ASSERT.
class CheatE2E : public ::testing::Test {
protected:
    ~CheatE2E() override {
        DebugConsole::Clear();
        DebugConsole::SetPopupEnabled(false);
        engine::Time::SetTimeScale(1);
    }
};

// A release start opens no panel, removes the console and answers no cheat; a development start has both.
TEST_F(CheatE2E, OnlyADevelopmentBuildHasThePanelAndTheConsole) {
    DataFolder data;
    GameRun run(data);
    ASSERT_TRUE(run.RunUntil([&] { return run.World().GetScene("Game") != nullptr; }));
    // Every expectation below follows this flag: when true, the command must run and add 100
    // coins; when false, Run must return false and the balance stay as it was.
    const bool dev = Oxbrace::DeviceInfo::IsDevelopment();
    EXPECT_EQ(run.IsActive(PANEL), dev);
    EXPECT_EQ(run.IsActive("IngameDebugConsole"), dev);
    const int coins = UserData::I()->Coin();
    Errors errors;
    engine::Debug::SetEcho(false);
    EXPECT_EQ(DebugConsole::Run("cheat.coin 100"), dev);
    engine::Debug::SetEcho(true);
    EXPECT_EQ(UserData::I()->Coin(), coins + (dev ? 100 : 0));
}

// The panel's buttons pressed as a person would, and each console command's effect on the running game;
// a refused line changes nothing and says why.
TEST_F(CheatE2E, PanelButtonsAndConsoleCommandsDriveTheGame) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    ASSERT_TRUE(run.RunUntil([&] { return HomeReady(run); }, 240));
    // A release start leaves the panel closed, so it is opened by hand there.
    if (!run.IsActive(PANEL)) Oxbrace::UIManager::I()->Open(Quillfen::Define::UIName::CHEAT_UI);
    ASSERT_TRUE(run.IsActive(PANEL));
    UserData& profile = *UserData::I();

    // The body starts hidden and lets touches through to what is below; the toggle shows it, and hides it
    // again.
    engine::GameObject& body = *run.World().FindByPath(std::string(PANEL) + "/cheatGroup");
    engine::GameObject& levelUp =
        *run.World().FindByPath(std::string(PANEL) + "/cheatGroup/increaseLevelButton");
    // Measured while the body is still hidden, so the same point can be probed in both states.
    const engine::Vec2 at = levelUp.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    // The ray may hit a child such as a button or its label, so the parents are walked up to see
    // whether the hit lies within the body. With no hit the loop is skipped and the answer is
    // false.
    auto hitsBody = [&] {
        for (engine::GameObject* hit = engine::UISystem::Raycast(at); hit;
             hit = hit->transform().Parent() ? &hit->transform().Parent()->gameObject() : nullptr)
            if (hit == &body) return true;
        return false;
    };
    // Sight and touch are checked apart, since a body at alpha 0 could still swallow clicks meant
    // for the menu below.
    EXPECT_EQ(body.GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FALSE(hitsBody());
    player.Click(std::string(PANEL) + "/toggleButton");
    EXPECT_EQ(body.GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_TRUE(hitsBody());
    player.Click(std::string(PANEL) + "/toggleButton");
    EXPECT_EQ(body.GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FALSE(hitsBody());
    // Leaves the body shown, as the cheat buttons pressed next must take clicks.
    player.Click(std::string(PANEL) + "/toggleButton");

    // Level up and down, the army spawned again each time; the table's ends hold.
    const int start = profile.CurLevel();
    player.Click(std::string(PANEL) + "/cheatGroup/increaseLevelButton");
    EXPECT_EQ(profile.CurLevel(), start + 1);
    EXPECT_FALSE(Quillfen::GameManager::I()->enemyGrid->GetAllUnits().empty());
    // One press more than needed, to test the lower end: from a start of 2 the level is now 3, and
    // four presses give 2, 1, 0 and 0 again.
    for (int i = 0; i <= start + 1; ++i) player.Click(std::string(PANEL) + "/cheatGroup/decreaseLevelButton");
    EXPECT_EQ(profile.CurLevel(), 0);
    // Levels count from 0, so the last is one less than the table's length. Setting it directly
    // saves clicking through the table; the press that follows must keep the level and still leave
    // an enemy army standing.
    const int last = app::GameAssets::Get().levels.LevelCount() - 1;
    profile.SetCurLevel(last);
    player.Click(std::string(PANEL) + "/cheatGroup/increaseLevelButton");
    EXPECT_EQ(profile.CurLevel(), last);
    EXPECT_FALSE(Quillfen::GameManager::I()->enemyGrid->GetAllUnits().empty());

    // The console switch and its caption.
    const std::string consoleButton = std::string(PANEL) + "/cheatGroup/toggleConsoleButton";
    auto caption = [&] {
        return run.World().FindByPath(consoleButton + "/label")->GetComponent<engine::Label>()->text;
    };
    player.Click(consoleButton);
    EXPECT_TRUE(DebugConsole::PopupEnabled());
    EXPECT_EQ(caption(), "Console: True");
    player.Click(consoleButton);
    EXPECT_FALSE(DebugConsole::PopupEnabled());
    EXPECT_EQ(caption(), "Console: False");

    // The console commands, registered as a development start registers them.
    Quillfen::CheatUI::RegisterConsoleCommands();
    // Gathers error lines from here on: none may come from the accepted commands, and exactly one
    // from each refused line.
    Errors errors;
    engine::Debug::SetEcho(false);

    const int coins = profile.Coin();
    EXPECT_TRUE(DebugConsole::Run("cheat.coin 500"));
    EXPECT_EQ(profile.Coin(), coins + 500);
    // The cheat must bring the shown balance level with the stored one at once.
    EXPECT_EQ(profile.DisplayCoin(), profile.Coin());

    EXPECT_TRUE(DebugConsole::Run("cheat.clear"));
    player.Frames(2);
    EXPECT_EQ(PlayerUnits(), 0);
    EXPECT_TRUE(DebugConsole::Run("cheat.spawn Ranged 3"));
    // A unit type may be given by name or by number: 0 is Melee, so this adds a K1 beside the V3
    // of the line before.
    EXPECT_TRUE(DebugConsole::Run("cheat.spawn 0 1"));
    player.Frames(2);
    std::vector<std::string> ids;
    for (const auto& unit : Quillfen::GameManager::I()->playerGrid->GetAllUnits())
        ids.push_back(unit->UnitData()->id);
    // Sorted because the grid's order depends on where the units were placed, which does not
    // matter here.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"K1", "V3"}));

    auto& ladder = *Quillfen::PVPManager::I();
    ladder.SetEnergy(1);
    EXPECT_TRUE(DebugConsole::Run("cheat.refillEnergy"));
    EXPECT_EQ(ladder.Energy(), Quillfen::PVPManager::MAX_ENERGY);
    // The energy is already full now, so a second refill must succeed without raising the event.
    int energyEvents = 0;
    auto energyKey = Quillfen::PVPManager::OnEnergyChanged.Add([&](int) { ++energyEvents; });
    EXPECT_TRUE(DebugConsole::Run("cheat.refillEnergy"));
    // The event is static while the counter is a local, so the listener has to go before the test
    // ends.
    Quillfen::PVPManager::OnEnergyChanged.Remove(energyKey);
    EXPECT_EQ(energyEvents, 0);

    // The coin check reads the balance and does nothing with it: no line, no change.
    {
        std::vector<std::string> said;
        // Unlike Errors, this takes in ordinary lines too, so the command must be wholly silent.
        engine::ListenerKey key =
            engine::Debug::onLog.Add([&](const std::string& m, bool) { said.push_back(m); });
        const int coin = profile.Coin();
        const int shown = profile.DisplayCoin();
        EXPECT_TRUE(DebugConsole::Run("cheat.checkDisplayCoin"));
        engine::Debug::onLog.Remove(key);
        EXPECT_EQ(said, std::vector<std::string>{});
        EXPECT_EQ(profile.Coin(), coin);
        EXPECT_EQ(profile.DisplayCoin(), shown);
    }

    // 2.5 has an exact binary form, so plain equality will do. The speed stays set so that the
    // refused speeds further down can be shown to leave it alone.
    EXPECT_TRUE(DebugConsole::Run("cheat.speed 2.5"));
    EXPECT_EQ(engine::Time::TimeScale(), 2.5f);

    const std::string banner = Dastrel::Libs::AdsManagerMax::I()->BannerAdUnit();
    // Both command families are checked against the same ad unit, the one banner the ads manager
    // names.
    for (const char* hide : {"iron.hide", "admob.hide"}) {
        EXPECT_TRUE(DebugConsole::Run(hide));
        EXPECT_FALSE(sdk::AdNetwork::IsBannerVisible(banner)) << hide;
        // The conversion to std::string makes this compare the text rather than two pointers.
        EXPECT_TRUE(DebugConsole::Run(hide == std::string("iron.hide") ? "iron.show" : "admob.show"));
        EXPECT_TRUE(sdk::AdNetwork::IsBannerVisible(banner)) << hide;
    }

    // The gift reset acts only in a development build.
    auto& gift = *Quillfen::DailyGiftManager::I();
    const int claimDay = gift.LastClaimDay();
    EXPECT_TRUE(DebugConsole::Run("cheat.daily"));
    // In a release build the command still runs and returns true, but the claim day must stay
    // untouched.
    EXPECT_EQ(gift.LastClaimDay(), Oxbrace::DeviceInfo::IsDevelopment() ? -1 : claimDay);
    // The message is built only on failure, when the list has a first line to show.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();

    // Pairs each bad line with a part of the message it must give. The cases fail at different
    // stages: "lots" is no number at all, while 2147483647 is a valid int that would overflow once
    // added to the balance, so the range check has to catch it before the sum is made.
    const struct {
        const char* line;
        const char* says;
    } refused[] = {
        {"cheat.spawn Melee 11", "no Melee unit of level 11"},
        {"cheat.spawn Wizard 1", "\"Wizard\" is not an EUnitType"},
        {"cheat.spawn Melee", "takes 2 arguments (EUnitType, int), got 1"},
        {"cheat.coin lots", "\"lots\" is not an int"},
        {"cheat.coin 2147483647", "leaves the range"},
        {"cheat.coin -999999999", "leaves the range"},
        {"cheat.speed -1", "the speed must be 0 or more"},
        {"cheat.speed nan", "is not a float"},
        {"cheat.gold 5", "unknown command \"cheat.gold\""},
    };
    const int coinsBefore = profile.Coin();
    for (const auto& c : refused) {
        // Emptied on each pass, so the count below covers this line's message alone.
        errors.lines.clear();
        EXPECT_FALSE(DebugConsole::Run(c.line)) << c.line;
        // An ASSERT, because the next line reads the first element, which must exist.
        ASSERT_EQ(errors.lines.size(), 1u) << c.line;
        EXPECT_NE(errors.lines[0].find(c.says), std::string::npos) << c.line << " said: " << errors.lines[0];
    }
    // Two frames give any delayed effect of a refused line time to show before the state is
    // compared.
    player.Frames(2);
    EXPECT_EQ(profile.Coin(), coinsBefore);
    EXPECT_EQ(PlayerUnits(), 2);
    EXPECT_EQ(engine::Time::TimeScale(), 2.5f);
    errors.lines.clear();
    EXPECT_TRUE(DebugConsole::Run("admob.load"));
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"???"}));
    engine::Debug::SetEcho(true);
}

}  // namespace
