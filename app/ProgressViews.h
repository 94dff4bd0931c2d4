#pragma once

namespace app {

// The achievement list with its row, the daily-gift calendar and the bonus-level offer.
struct ProgressViews {
    static constexpr const char* ACHIEVEMENT_ITEM = "UI/Items/AchievementItemView";
    static constexpr float ACHIEVEMENT_ROW_HEIGHT = 200;
    static constexpr int GIFT_DAYS = 7;

    static void Register();
};

}  // namespace app
