#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "framework/UI/UIManager.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using Quillfen::Define;

constexpr const char* MENU = "UIRoot/Menu/GameTutorialMenu";

std::string BarText(e2e::GameRun& run) {
    engine::GameObject* text = run.World().FindByPath(std::string(MENU) + "/coinBar/text");
    return text ? text->GetComponent<engine::Label>()->text : "(no coin bar)";
}

bool AnyFlightOpen() {
    return !Oxbrace::UIManager::I()->GetOpenedViewsWithIdentifier(Define::UIName::COIN_FLY_UI).empty();
}

// Coins are credited before they fly to the bar, so the bar trails the balance while they fly. Once
// every flight has landed the bar reads the balance, also when a buy set the bar to the balance while
// coins were still in the air: those coins were already counted and must not be added once more.
TEST(CoinBarE2E, OnceEveryFlightHasLandedTheBarReadsTheBalance) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    auto& profile = *Quillfen::UserData::I();

    for (bool buyMidFlight : {false, true}) {
        SCOPED_TRACE(buyMidFlight ? "a buy while the coins fly" : "the coins land");
        profile.SetCoin(200);
        profile.SyncDisplayCoin();
        player.Frames(2);
        ASSERT_EQ(BarText(run), "200");

        // A screen pays 1000 the way every paying screen does: credit, then fly to the bar.
        profile.AddCoin(1000, false);
        Quillfen::CoinFlyUI::Fly(1000, {0, 0}, {0, 6}, 5, nullptr);
        ASSERT_TRUE(AnyFlightOpen());
        int price = 0;
        if (buyMidFlight) {
            ASSERT_TRUE(run.RunUntil([&] { return profile.DisplayCoin() > 200; }, 180)) << "no coin landed";
            ASSERT_TRUE(AnyFlightOpen()) << "the flight ended before the buy";
            price = Quillfen::CoinCalculator::GetUnitPrice(Quillfen::EUnitType::Ranged);
            player.Click(std::string(MENU) + "/buyRangedButton");
            ASSERT_EQ(profile.Coin(), 1200 - price) << "the buy did not go through";
        }
        ASSERT_TRUE(run.RunUntil([&] { return !AnyFlightOpen(); }, 300)) << "the flight never ended";
        player.Frames(30);
        EXPECT_EQ(profile.Coin(), 1200 - price);
        EXPECT_EQ(BarText(run), Quillfen::CoinCalculator::GetNumberText(profile.Coin(), 100000));
    }
}

}  // namespace
