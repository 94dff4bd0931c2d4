#include <gtest/gtest.h>

#include <string>

#include "framework/UI/UIManager.h"
#include "game/Achievement/AchievementManager.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/RedDot/RedDotManager.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using UIName = Quillfen::Define::UIName;

const std::string MENU = "UIRoot/Menu/GameMenu/buttonGroup";
const std::string GIFT_POPUP = "UIRoot/Popup/DailyGiftPopup";
const std::string GOALS_POPUP = "UIRoot/Popup/AchievementPopup";
const std::string REWARD_POPUP = "UIRoot/Popup/RewardPopup";

// A new player reaches the third level through the tutorial, puts away what the won fight brought up
// by the popups' own close buttons, then opens the calendar from the home menu's Gift button and claims
// the first day's gift: it is paid through the reward screen, the day turns dark, the claim and the
// badge go until tomorrow, and the calendar closes back to the home menu.
TEST(DailyGiftE2E, TheGiftButtonClaimsTodaysGift) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& ui = *Oxbrace::UIManager::I();
    auto& gift = *Quillfen::DailyGiftManager::I();
    auto& profile = *Quillfen::UserData::I();
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(MENU + "/dailyGiftButton"); }, 600));
    ASSERT_EQ(profile.CurLevel(), 2);

    // Reaching the third level brings the calendar and then the achievements up on their own. Each
    // waits for the one before it to close, so the screen is clear only once a while has passed with
    // nothing up.
    auto putAwayWhatTheChainBrings = [&] {
        for (int i = 0; i < 8; ++i) {
            player.Frames(240);
            if (!ui.IsPopupShown()) break;
            if (run.IsActive(GIFT_POPUP + "/card/closeButton")) {
                player.Click(GIFT_POPUP + "/card/closeButton");
            } else if (run.IsActive(GOALS_POPUP + "/card/closeButton")) {
                player.Click(GOALS_POPUP + "/card/closeButton");
            } else {
                for (Oxbrace::BaseUIView* view : ui.GetOpenedViewsInLayer(Oxbrace::EUILayer::Popup))
                    view->CloseSelf(false);
            }
        }
    };
    putAwayWhatTheChainBrings();
    ASSERT_FALSE(ui.IsPopupShown());
    ASSERT_EQ(gift.ClaimCount(), 0) << "closing the calendar claims nothing";
    EXPECT_TRUE(Quillfen::RedDotManager::GetRedDotStatus(Quillfen::ERedDotType::DailyGift));
    EXPECT_TRUE(run.IsActive(MENU + "/dailyGiftButton/redDot/dot"));

    player.Click(MENU + "/dailyGiftButton");
    ASSERT_TRUE(ui.IsSpecificViewShown(UIName::DAILY_GIFT_POPUP));
    EXPECT_TRUE(run.IsActive(GIFT_POPUP + "/card/days/day1/normalGroup"));
    const int coin = profile.Coin();
    player.Click(GIFT_POPUP + "/card/claimButton");
    EXPECT_EQ(gift.ClaimCount(), 1);
    EXPECT_EQ(gift.LastClaimDay(), Quillfen::DailyGiftManager::Today());
    EXPECT_EQ(profile.Coin(), coin + 500) << "the first day's 500 coins, paid once";
    EXPECT_FALSE(run.IsActive(GIFT_POPUP + "/card/claimButton"));
    EXPECT_TRUE(run.IsActive(GIFT_POPUP + "/card/days/day1/darkGroup"));
    EXPECT_TRUE(run.IsActive(GIFT_POPUP + "/card/days/day2/normalGroup"));
    EXPECT_FALSE(Quillfen::RedDotManager::GetRedDotStatus(Quillfen::ERedDotType::DailyGift));

    // The reward screen offers the same again for an ad; the player closes it instead.
    player.Click(REWARD_POPUP + "/card/closeButton");
    ASSERT_TRUE(run.RunUntil([&] { return !ui.IsSpecificViewShown(UIName::REWARD_POPUP); }, 240));
    EXPECT_EQ(profile.Coin(), coin + 500);
    player.Click(GIFT_POPUP + "/card/closeButton");
    ASSERT_TRUE(run.RunUntil([&] { return !ui.IsSpecificViewShown(UIName::DAILY_GIFT_POPUP); }, 240));
    putAwayWhatTheChainBrings();
    ASSERT_FALSE(ui.IsPopupShown());
    EXPECT_TRUE(run.RunUntil([&] { return run.IsActive(MENU + "/startButton"); }, 120));
    EXPECT_TRUE(run.IsActive(MENU + "/dailyGiftButton")) << "six gifts are still to come";
    EXPECT_FALSE(run.IsActive(MENU + "/dailyGiftButton/redDot/dot"));
}

}  // namespace
