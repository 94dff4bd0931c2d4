/*
 * Builds the achievement popup and its list row, the daily gift popup and the bonus level popup,
 * and registers a builder for each. A builder lays out a card under a stretched root and stores
 * the widgets in the fields of the game's view component; many texts start empty for that
 * component to fill. The achievement popup loads its row by template key while it is being built,
 * so the row must be registered by then.
 */
#include "app/ProgressViews.h"

#include <string>

#include "app/SharedWidgets.h"
#include "app/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "game/Main/Define.h"
#include "game/UI/Achievement/AchievementItemView.h"
#include "game/UI/Achievement/AchievementPopup.h"
#include "game/UI/BonusLevel/BonusLevelPopup.h"
#include "game/UI/DailyGift/DailyGiftItemView.h"
#include "game/UI/DailyGift/DailyGiftPopup.h"
#include "game/UI/Other/CoinBar.h"

namespace app {

namespace {

using namespace engine;
using namespace app::ui;
using Quillfen::Define;

constexpr Color DAY_DARK = Color::FromBytes(34, 38, 56);
constexpr Color DAY_DARK_TEXT = Color::FromBytes(150, 150, 160);
constexpr Color TROPHY = Color::FromBytes(255, 170, 40);

// A button that only shows a state: greyed, and no press reaches anything.
Button& Badge(Transform* parent, const std::string& name, const char* caption, Color color, Vec2 at) {
    Button& badge = TextButton(parent, name, caption, color, Anchor::Center(), at, {220, 100});
    badge.interactable = false;
    return badge;
}

GameObject& BuildAchievementItemView(Transform* parent) {
    // Anchored along the parent's top edge, so the width follows the list and the height is a
    // fixed size. The popup gives the same constant to its recycling list as the cell height; if
    // the two differed, rows would overlap or drift apart.
    GameObject& root = Node(parent, "AchievementItemView", Anchor{{0, 1}, {1, 1}}, {},
                            {0, ProgressViews::ACHIEVEMENT_ROW_HEIGHT});
    auto& item = root.AddComponent<Quillfen::AchievementItemView>();
    item._rectTf = &RectOf(root);
    // The inset leaves 8 free above and below the visible card. With the list's spacing of 10, two
    // neighbouring cards stand 8 + 10 + 8 = 26 apart.
    Image& back = Panel(&root.transform(), "back", Sprite::Rounded(24), palette::Row, Anchor::Stretch(), {},
                        {-24, -16});
    back.raycastTarget = true;  // a drag on a row scrolls the list
    Transform* r = &back.transform();

    // Left: a trophy for a level to win, the unit's picture for a unit to own.
    GameObject& trophy = Node(r, "achievementIcon", Anchor::Center(), {-390, 0}, {130, 130});
    Panel(&trophy.transform(), "cup", Sprite::Circle(), TROPHY, Anchor::Center(), {0, 15}, {110, 100});
    Panel(&trophy.transform(), "foot", Sprite::Rounded(8), TROPHY, Anchor::Center(), {0, -50}, {70, 24});
    item._achievementIcon = &trophy;
    // Stands on the same spot as the trophy. Both are left active here, and the item holds a
    // pointer to each so that it can show the one that fits.
    item._unitIcon =
        &Panel(r, "unitIcon", Sprite::Circle(), Color::White(), Anchor::Center(), {-390, 0}, {140, 140});

    // The text box is centred at -70 and 480 wide, so it spans -310 to 170. That keeps it clear of
    // the unit picture, which ends at -320, and of the coin, which begins at 187.
    Label& title = Text(r, "title", "", 48, palette::Text, Anchor::Center(), {-70, 40}, {480, 70});
    title.hAlign = EHAlign::Left;
    title.bold = true;
    item._title = &title;
    Label& condition =
        Text(r, "conditionText", "", 38, palette::Text, Anchor::Center(), {-70, -30}, {480, 60});
    condition.hAlign = EHAlign::Left;
    item._conditionText = &condition;

    item._coinIcon =
        &Panel(r, "coinIcon", Sprite::Circle(), palette::Gold, Anchor::Center(), {215, 45}, {56, 56});
    Label& coins = Text(r, "coinText", "", 44, palette::Accent, Anchor::Center(), {330, 45}, {170, 60});
    coins.hAlign = EHAlign::Left;
    item._coinText = &coins;

    // The claim button and the two badges share one position and size, so one of them at a time
    // should be active. The claim button is the one that takes a press.
    item._claimButton =
        &TextButton(r, "claimButton", "CLAIM", palette::Good, Anchor::Center(), {300, -40}, {220, 100});
    item._lockedButton = &Badge(r, "lockedButton", "LOCKED", palette::Locked, {300, -40});
    item._claimedButton = &Badge(r, "claimedButton", "CLAIMED", palette::CardEdge, {300, -40});
    return root;
}

GameObject& BuildAchievementPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::ACHIEVEMENT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::AchievementPopup>();
    // Needs the row's builder to be registered under this key already.
    view._achievementItemViewPf = Templates::Load(ProgressViews::ACHIEVEMENT_ITEM);
    Image& card = ViewCard(root, {1000, 1560}, {0, -60});
    view._coinBar = &CoinBarWidget(&root.transform());
    Transform* c = &card.transform();
    CardTitle(c, "ACHIEVEMENTS");

    // On the 1000x1560 card this inset gives a 960x1280 list, and moving it down by 60 leaves 200
    // above it for the title and 80 below it.
    Image& list = Panel(c, "scrollView", Sprite::Plain(), Color::White().WithAlpha(0), Anchor::Stretch(),
                        {0, -60}, {-40, -280});
    // The panel is fully transparent but still takes the pointer, so a drag that starts in a gap
    // between rows scrolls too.
    list.raycastTarget = true;
    auto& scroll = list.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = Node(&list.transform(), "content", Anchor{{0, 1}, {1, 1}}, {}, {0, 0});
    // With the pivot on the top edge, the content grows downwards from its zero height as rows are
    // added. A centred pivot would push half of the growth above the list.
    RectOf(content).SetPivot({0.5f, 1});
    scroll.content = &RectOf(content);
    auto& recycler = list.gameObject().AddComponent<RecyclingList>();
    recycler.cellHeight = ProgressViews::ACHIEVEMENT_ROW_HEIGHT;
    recycler.spacing = 10;
    recycler.paddingTop = 10;
    recycler.paddingBottom = 10;
    view._scroller = &recycler;

    CloseButtonWidget(c, view);
    return root;
}

Quillfen::DailyGiftItemView& GiftDay(Transform* parent, int dayIndex, Vec2 at) {
    // dayIndex counts from 0 and the object names from 1, so index 0 becomes "day1".
    GameObject& day = Node(parent, "day" + std::to_string(dayIndex + 1), Anchor::Center(), at, {280, 340});
    auto& item = day.AddComponent<Quillfen::DailyGiftItemView>();

    // A day is built twice over the same rectangle, once in normal and once in dark colours, each
    // with its own day text, picture and quantity. Whatever is shown for a day has to be set in
    // both sets of fields.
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
    // Lies across the middle of the faded picture, inside the dark group, so it appears and
    // disappears with that group.
    Text(&dark.transform(), "check", "CLAIMED", 40, palette::Good, Anchor::Center(), {0, 0}, {260, 60}).bold =
        true;
    // A day starts in its normal look.
    dark.gameObject().SetActive(false);
    return item;
}

GameObject& BuildDailyGiftPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::DAILY_GIFT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::DailyGiftPopup>();
    Image& card = PopupCard(view, root, {1000, 1500}, {0, -20});
    Transform* c = &card.transform();
    CardTitle(c, "DAILY GIFT");

    // Three rows of three, three and one: the last day stands alone in the middle.
    GameObject& days = Node(c, "days", Anchor::Center(), {0, 60}, {940, 1100});
    for (int i = 0; i < ProgressViews::GIFT_DAYS; ++i) {
        const int row = i / 3, col = i % 3;
        // The last day moves to the middle when it would otherwise stand alone in the first
        // column. With seven days, i = 6 gives row 2 and column 0, so x becomes 0 where it would
        // have been -300. A last day that falls in another column keeps its place.
        const float x = i == ProgressViews::GIFT_DAYS - 1 && col == 0 ? 0 : static_cast<float>(col - 1) * 300;
        // The columns step by 300 and the rows by 370 for cells of 280x340, which leaves gaps of
        // 20 and 30. The rows stand at 370, 0 and -370. Views are added in day order, so the index
        // in the list is the day index.
        view._itemViews.emplace_back(
            &GiftDay(&days.transform(), i, {x, 370 - static_cast<float>(row) * 370}));
    }
    view._claimButton =
        &TextButton(c, "claimButton", "CLAIM", palette::Good, Anchor::Bottom(), {0, 130}, {460, 160});
    CloseButtonWidget(c, view);
    return root;
}

GameObject& BuildBonusLevelPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::BONUS_LEVEL_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::BonusLevelPopup>();
    Image& card = PopupCard(view, root, {920, 1000});
    Transform* c = &card.transform();
    CardTitle(c, "BONUS LEVEL", false);
    // A heap of coins: every enemy beaten in the bonus fight drops some.
    for (int i = 0; i < 5; ++i) {
        const float x = static_cast<float>(i - 2) * 90;
        // A parabola piles the coins up in the middle: the heights are 70, 130, 150, 130 and 70.
        // At 120 wide and 90 apart, neighbours overlap by 30.
        const float y = 150 - static_cast<float>((i - 2) * (i - 2)) * 20;
        Panel(c, "coin" + std::to_string(i + 1), Sprite::Circle(), palette::Gold, Anchor::Center(), {x, y},
              {120, 120});
    }
    Text(c, "description", "Beat the bonus army: every enemy you destroy drops coins!", 48, palette::Text,
         Anchor::Center(), {0, -70}, {800, 140});
    Button& play = TextButton(c, "playButton", "PLAY", palette::Good, Anchor::Bottom(), {0, 250}, {460, 160});
    AdMark(&play.transform());
    view._playButton = &play;
    // The fill has zero alpha, which leaves just the words to be seen.
    Button& skip = TextButton(c, "noThanksButton", "No, thanks", Color::White().WithAlpha(0),
                              Anchor::Bottom(), {0, 90}, {400, 100});
    view._noThanksButton = &skip;
    return root;
}

}  // namespace

void ProgressViews::Register() {
    // The row is registered under its plain template key, the same constant the achievement popup
    // loads it by. The popups go through RegisterView with their view names.
    Templates::Register(ACHIEVEMENT_ITEM, BuildAchievementItemView);
    RegisterView(Define::UIName::ACHIEVEMENT_POPUP, BuildAchievementPopup);
    RegisterView(Define::UIName::DAILY_GIFT_POPUP, BuildDailyGiftPopup);
    RegisterView(Define::UIName::BONUS_LEVEL_POPUP, BuildBonusLevelPopup);
}

}  // namespace app
