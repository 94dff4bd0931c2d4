/*
 * Builds the calendar's object tree in code and hands the widgets to the private fields of
 * DailyGiftPopup and DailyGiftItemView. Register ties DailyGiftPopup::Build to the popup's name;
 * that builder makes the card, then the day views in day order, then the claim and close buttons.
 * The day and quantity texts start empty, and the popup's Refresh calls Init on each view with its
 * index.
 */
#include "game/UI/DailyGift/DailyGiftViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/DailyGift/DailyGiftItemView.h"
#include "game/UI/DailyGift/DailyGiftPopup.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CloseButton.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

constexpr Color DAY_DARK = Color::FromBytes(34, 38, 56);
constexpr Color DAY_DARK_TEXT = Color::FromBytes(150, 150, 160);

}  // namespace

// Each day holds two full layouts on the same spot, normal and dark, with matching places and
// sizes, so changing from one to the other moves nothing.
DailyGiftItemView& DailyGiftItemView::Build(Transform* parent, int dayIndex, Vec2 at) {
    GameObject& day = Node(parent, "day" + std::to_string(dayIndex + 1), Anchor::Center(), at, {280, 340});
    auto& item = day.AddComponent<DailyGiftItemView>();

    Image& normal = Panel(&day.transform(), "normalGroup", Sprite::Rounded(26), palette::Row,
                          Anchor::Stretch(), {}, {0, 0});
    item._normalGroup = &normal.gameObject();
    item._dayText =
        &Text(&normal.transform(), "dayText", "", 44, palette::Accent, Anchor::Top(), {0, -45}, {260, 60});
    item._image = &Panel(&normal.transform(), "image", Sprite::Circle(), Color::White(), Anchor::Center(),
                         {0, 0}, {140, 140});
    item._quantityText = &Text(&normal.transform(), "quantityText", "", 46, palette::Text, Anchor::Bottom(),
                               {0, 45}, {260, 60});

    Image& dark =
        Panel(&day.transform(), "darkGroup", Sprite::Rounded(26), DAY_DARK, Anchor::Stretch(), {}, {0, 0});
    item._darkGroup = &dark.gameObject();
    item._darkDayText =
        &Text(&dark.transform(), "darkDayText", "", 44, DAY_DARK_TEXT, Anchor::Top(), {0, -45}, {260, 60});
    item._darkImage = &Panel(&dark.transform(), "darkImage", Sprite::Circle(),
                             Color::White().WithAlpha(0.35f), Anchor::Center(), {0, 0}, {140, 140});
    item._darkQuantityText = &Text(&dark.transform(), "darkQuantityText", "", 46, DAY_DARK_TEXT,
                                   Anchor::Bottom(), {0, 45}, {260, 60});
    Text(&dark.transform(), "check", "CLAIMED", 40, palette::Good, Anchor::Center(), {0, 0}, {260, 60}).bold =
        true;
    // The dark group covers the normal one, so it starts hidden and a fresh view shows its normal
    // side.
    dark.gameObject().SetActive(false);
    return item;
}

GameObject& DailyGiftPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::DAILY_GIFT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<DailyGiftPopup>();
    Image& card = BasePopup::BuildCard(view, root, {1000, 1500}, {0, -20});
    Transform* c = &card.transform();
    CardTitle(c, "DAILY GIFT");

    // Three rows of three, three and one: the last day stands alone in the middle.
    GameObject& days = Node(c, "days", Anchor::Center(), {0, 60}, {940, 1100});
    // Refresh passes a view's place in _itemViews to Init as its day index, so the views must be
    // added in day order.
    for (int i = 0; i < DailyGiftViews::GIFT_DAYS; ++i) {
        const int row = i / 3, col = i % 3;
        // Columns sit at -300, 0 and 300. Day index 4 is row 1, column 1, so x = 0 and y = 0;
        // index 6 is row 2, column 0, where -300 is replaced by 0 and y = -370. The col test
        // limits this to a last day that starts a new row.
        const float x =
            i == DailyGiftViews::GIFT_DAYS - 1 && col == 0 ? 0 : static_cast<float>(col - 1) * 300;
        view._itemViews.emplace_back(
            &DailyGiftItemView::Build(&days.transform(), i, {x, 370 - static_cast<float>(row) * 370}));
    }
    view._claimButton =
        &TextButton(c, "claimButton", "CLAIM", palette::Good, Anchor::Bottom(), {0, 130}, {460, 160});
    CloseButton::Build(c, view);
    return root;
}

void DailyGiftViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::DAILY_GIFT_POPUP, DailyGiftPopup::Build);
}

}  // namespace Quillfen
