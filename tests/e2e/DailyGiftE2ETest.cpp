#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "framework/UI/UIManager.h"
#include "game/Achievement/AchievementManager.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/RedDot/RedDotManager.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/LayoutCheck.h"
#include "tests/e2e/PictureKit.h"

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

// The calendar marks the one day whose gift waits today, and no day once it is claimed; a claimed day's
// word reads clearly against what the frame draws behind it, whatever the dimmed gift's colours.
TEST(DailyGiftE2E, TheDayToClaimIsMarkedAndAClaimedDayReadsClearly) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& ui = *Oxbrace::UIManager::I();
    ASSERT_NE(ui.Open(UIName::DAILY_GIFT_POPUP), nullptr);
    player.Frames(80);
    auto marked = [&] {
        std::string days;
        for (int day = 1; day <= 7; ++day)
            if (run.IsActive(GIFT_POPUP + "/card/days/day" + std::to_string(day) + "/todayMark"))
                days += (days.empty() ? "" : ", ") + std::to_string(day);
        return days;
    };
    EXPECT_EQ(marked(), "1") << "the days marked as today's";

    player.Click(GIFT_POPUP + "/card/claimButton");
    player.Click(REWARD_POPUP + "/card/closeButton");
    player.Frames(60);
    EXPECT_EQ(marked(), "") << "a day is still marked once today's gift is claimed";
    engine::GameObject* word =
        run.World().FindByPath(GIFT_POPUP + "/card/days/day1/darkGroup/claimedStamp/check");
    if (!word) word = run.World().FindByPath(GIFT_POPUP + "/card/days/day1/darkGroup/check");
    ASSERT_NE(word, nullptr) << "no CLAIMED on the claimed day";
    const auto* label = word->GetComponent<engine::Label>();
    ASSERT_EQ(label->PlainText(), "CLAIMED");
    const engine::Rect box = *label->DrawnTextBounds();
    const e2e::Picture behind = e2e::Picture::Of(run.Platform().Backend().LastFrame(), box);
    engine::Color mean{0, 0, 0, 1};
    for (const engine::Color& c : behind.pixels) mean = {mean.r + c.r, mean.g + c.g, mean.b + c.b, 1};
    const float n = static_cast<float>(behind.pixels.size());
    mean = {mean.r / n, mean.g / n, mean.b / n, 1};
    // WCAG's least contrast for text of this size.
    EXPECT_GE(e2e::LayoutCheck::Contrast(label->color, mean), 4.5f)
        << "CLAIMED in (" << label->color.r << ", " << label->color.g << ", " << label->color.b << ") on ("
        << mean.r << ", " << mean.g << ", " << mean.b << ")";
}

}  // namespace
