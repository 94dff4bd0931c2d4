#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "framework/Save/SaveFileStore.h"
#include "framework/Save/SaveManager.h"
#include "framework/UI/UIManager.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/Offer/FlyOffersManager.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "tests/e2e/GamePlayer.h"

// The game stopped at any moment of a change keeps the change whole or not at all, and keeps what was
// earned before the stop: a save may come at any frame (the autosave, a focus loss, the quit), so what
// a save would write is looked at frame by frame, and a quit is made while the rewards still fly.
namespace {

using e2e::DataFolder;
using e2e::GamePlayer;
using e2e::GameRun;
using engine::json::Json;

const std::string TUTORIAL = "UIRoot/Menu/GameTutorialMenu";
const std::string MENU = "UIRoot/Menu/GameMenu/buttonGroup";
const std::string COLLECT = "UIRoot/Popup/ResultPopup/card/collectButton";

// The profile as the save file holds it: coins, level and board.
struct StoredProfile {
    int coin = -1;
    int level = -1;
    Json board;
    std::string Text() const {
        return "coin " + std::to_string(coin) + ", level " + std::to_string(level) + ", board " +
               board.dump();
    }
    bool operator==(const StoredProfile& other) const { return Text() == other.Text(); }
};

StoredProfile Stored(const DataFolder& data) {
    const auto records =
        Oxbrace::SaveFileStore(data.path, GameRun::DEVICE_ID, [](const std::string&) {}).Load();
    const std::string* text = records.Find("UserData");
    if (!text) return {};
    const Json profile = Json::parse(*text);
    return {profile["coin"].get<int>(), profile["curLevel"].get<int>(),
            profile["playerGridData"]["slotUnitDic"]["_values"]};
}

// What a save made now would hold.
StoredProfile ProfileASaveWouldWrite(const DataFolder& data) {
    Oxbrace::SaveManager::I()->Save(true);
    return Stored(data);
}

// The first level of a new profile, played up to its result popup.
void PlayTheFirstLevelToItsResult(GameRun& run, GamePlayer& player) {
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    player.Click(TUTORIAL + "/buyRangedButton");
    player.DragCell(12, 2);
    player.Click(TUTORIAL + "/startButton");
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(COLLECT); }, 120 * 60)) << "no result";
}

// Whatever frame a save falls on after the reward of a win is collected, it holds the coins and the next
// level together, or neither: a restart never replays a level that has paid.
TEST(StopE2E, AtEveryFrameAfterAWinIsCollectedASaveHoldsTheCoinsAndTheNextLevelOrNeither) {
    DataFolder data;
    GameRun run(data);
    GamePlayer player(run);
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevelToItsResult(run, player));
    std::vector<StoredProfile> states{ProfileASaveWouldWrite(data)};
    player.Click(COLLECT);
    run.RunUntil(
        [&] {
            const StoredProfile now = ProfileASaveWouldWrite(data);
            if (!(now == states.back())) states.push_back(now);
            return player.State() == Quillfen::EGameState::Home && !run.IsActive("UIRoot/Popup/ResultPopup");
        },
        20 * 60);
    std::string seen;
    for (const StoredProfile& state : states) seen += "\n  " + state.Text();
    ASSERT_EQ(states.size(), 2u) << seen;
    EXPECT_GT(states[1].coin, states[0].coin) << seen;
    EXPECT_EQ(states[1].level, states[0].level + 1) << seen;
}

// A quit while a reward is still on its way (coins flying, the chest's light walking) keeps what the
// player earned, and a sale whose coins were paid is a sale: the file never holds the coins and the
// unit both.
TEST(StopE2E, QuittingWhileARewardIsOnItsWayKeepsWhatWasEarned) {
    struct Case {
        const char* what;
        std::function<void(GameRun&, GamePlayer&)> earn;  // ends with the reward on its way
        std::function<bool(const StoredProfile& stored)> kept;
    };
    int coins = 0;  // or units, as each case counts what it earns
    std::vector<Case> cases = {
        {"a win's coins fly to the bar",
         [&](GameRun& run, GamePlayer& player) {
             ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevelToItsResult(run, player));
             player.Click(COLLECT);
             coins = Quillfen::UserData::I()->Coin();
         },
         [&](const StoredProfile& stored) { return stored.coin == coins && stored.level == 1; }},
        {"a sale's coins fly to the bar",
         [&](GameRun& run, GamePlayer& player) {
             ASSERT_TRUE(player.ReachTheHomeMenu());
             Quillfen::UserData::I()->AddCoin(100000, true);
             ASSERT_NO_FATAL_FAILURE(player.FillTheBoard(GamePlayer::BUY_RANGED));
             player.OfferForSale(14);
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Popup/RefundPopup"); }, 120));
             player.Click("UIRoot/Popup/RefundPopup/card/collectButton");
             coins = Quillfen::UserData::I()->Coin();
         },
         [&](const StoredProfile& stored) { return stored.coin == coins && stored.board.size() == 14; }},
        {"the chest's light walks over the cells",
         [&](GameRun& run, GamePlayer& player) {
             ASSERT_TRUE(player.ReachTheHomeMenu());
             coins = static_cast<int>(Quillfen::UserData::I()->GetPlayerGridData().slotUnitDic.Count());
             player.Click(MENU + "/gachaButton");
             player.Click("UIRoot/Popup/GachaPopup/card/claimButton");
             Oxbrace::BaseUIView* view = nullptr;
             ASSERT_TRUE(
                 Oxbrace::UIManager::I()->IsSpecificViewShown(Quillfen::Define::UIName::GACHA_POPUP, &view));
             auto* gacha = dynamic_cast<Quillfen::GachaPopup*>(view);
             ASSERT_TRUE(run.RunUntil([&] { return gacha->IsRolling(); }, 60 * 30))
                 << "the ad started no roll";
         },
         [&](const StoredProfile& stored) { return stored.board.size() == static_cast<size_t>(coins) + 1; }},
        {"the flying coin offer's coins fly to the bar",
         [&](GameRun& run, GamePlayer& player) {
             ASSERT_TRUE(player.ReachTheHomeMenu());
             auto& offers = *Quillfen::FlyOffersManager::I();
             ASSERT_TRUE(offers.IsCoinOfferReady.Value());
             coins = Quillfen::UserData::I()->Coin() + offers.CurrentCoinOffer();
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(MENU + "/coinOfferButton"); }, 60 * 30));
             player.Click(MENU + "/coinOfferButton");
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Popup/ExtraCashPopup"); }, 120));
             player.Click("UIRoot/Popup/ExtraCashPopup/card/adsButton");
             // The ad plays and closes; the coins then fly.
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/AlwaysOnTop/CoinFlyUI"); }, 60 * 30))
                 << "no coins flew";
         },
         [&](const StoredProfile& stored) { return stored.coin == coins; }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder data;
        {
            GameRun run(data);
            GamePlayer player(run);
            ASSERT_NO_FATAL_FAILURE(c.earn(run, player));
            player.Frames(10);  // on its way
            run.Quit();
        }
        const StoredProfile stored = Stored(data);
        EXPECT_TRUE(c.kept(stored)) << stored.Text();
    }
}

}  // namespace
