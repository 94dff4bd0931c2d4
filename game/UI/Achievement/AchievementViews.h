#pragma once

namespace Quillfen {

// The achievement list and its row.
struct AchievementViews {
    static constexpr const char* ACHIEVEMENT_ITEM = "Items/AchievementItemView";
    static constexpr float ACHIEVEMENT_ROW_HEIGHT = 200;

    static void Register();
};

}  // namespace Quillfen
