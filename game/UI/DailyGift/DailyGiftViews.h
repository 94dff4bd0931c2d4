#pragma once

namespace Quillfen {

// The daily-gift calendar: a card per day of the week's gifts and the claim button.
struct DailyGiftViews {
    static constexpr int GIFT_DAYS = 7;

    static void Register();
};

}  // namespace Quillfen
