/*
 * Builds the achievement screen and its list row widget by widget, and enters both builders in the
 * template registry under their names. Each builder makes a node tree, adds the view component to
 * its root and stores in that component the widgets that change later. The popup's builder fetches
 * the row template by name, so the two registrations belong together. List and row take their
 * height from one constant, which keeps the list's row positions in step with the size of a row.
 */
#include "game/UI/Achievement/AchievementViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/Achievement/AchievementItemView.h"
#include "game/UI/Achievement/AchievementPopup.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Other/CoinBar.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

constexpr Color TROPHY = Color::FromBytes(255, 170, 40);

// A button that only shows a state: greyed, and no press reaches anything.
Button& Badge(Transform* parent, const std::string& name, const char* caption, Color color, Vec2 at) {
    Button& badge = TextButton(parent, name, caption, color, Anchor::Center(), at, {220, 100});
    badge.interactable = false;
    return badge;
}

}  // namespace

// The row is built with every state present at once: both icons and all three buttons exist, and
// the texts start empty. The root is anchored to the parent's top edge at full width, so its size
// of (0, 200) means no extra width and 200 units of height.
GameObject& AchievementItemView::Build(Transform* parent) {
    GameObject& root = Node(parent, "AchievementItemView", Anchor{{0, 1}, {1, 1}}, {},
                            {0, AchievementViews::ACHIEVEMENT_ROW_HEIGHT});
    auto& item = root.AddComponent<AchievementItemView>();
    item._rectTf = &RectOf(root);
    // Stretched to the root and then shrunk by 24 by 16, so a 200-unit row shows a card 184 high.
    // With the list's spacing of 10, the visible gap between two cards is 16 + 10 = 26.
    Image& back = Panel(&root.transform(), "back", Sprite::Rounded(24), palette::Row, Anchor::Stretch(), {},
                        {-24, -16});
    back.raycastTarget = true;  // a drag on a row scrolls the list
    Transform* r = &back.transform();

    // Left: a trophy for a level to win, the unit's picture for a unit to own.
    GameObject& trophy = Node(r, "achievementIcon", Anchor::Center(), {-390, 0}, {130, 130});
    Panel(&trophy.transform(), "cup", Sprite::Circle(), TROPHY, Anchor::Center(), {0, 15}, {110, 100});
    Panel(&trophy.transform(), "foot", Sprite::Rounded(8), TROPHY, Anchor::Center(), {0, -50}, {70, 24});
    // The trophy and the unit picture share the centre at x = -390, so showing one means hiding
    // the other.
    item._achievementIcon = &trophy;
    item._unitIcon =
        &Panel(r, "unitIcon", Sprite::Circle(), Color::White(), Anchor::Center(), {-390, 0}, {140, 140});

    // Centred at -70 and 480 wide, the text starts at x = -310, just right of the unit picture,
    // which ends at -390 + 70 = -320. The condition below uses the same x and width, so both lines
    // start at the same edge.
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
    // Aligned left so the number stays beside the coin whatever its length: the coin ends at 215 +
    // 28 = 243 and this box starts at 330 - 85 = 245.
    Label& coins = Text(r, "coinText", "", 44, palette::Accent, Anchor::Center(), {330, 45}, {170, 60});
    coins.hAlign = EHAlign::Left;
    item._coinText = &coins;

    // The claim button and the two badges have the same place and size, one for each state of the
    // achievement, so only one of them should be active at a time. No click handler is added in
    // this builder.
    item._claimButton =
        &TextButton(r, "claimButton", "CLAIM", palette::Good, Anchor::Center(), {300, -40}, {220, 100});
    item._lockedButton = &Badge(r, "lockedButton", "LOCKED", palette::Locked, {300, -40});
    item._claimedButton = &Badge(r, "claimedButton", "CLAIMED", palette::CardEdge, {300, -40});
    return root;
}

GameObject& AchievementPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::ACHIEVEMENT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<AchievementPopup>();
    view._achievementItemViewPf = Oxbrace::ViewTemplates::Load(AchievementViews::ACHIEVEMENT_ITEM);
    Image& card = ViewCard(root, {1000, 1560}, {0, -60});
    // The bar hangs from the full-screen root and not from the card, so its place does not depend
    // on the card's size or offset.
    view._coinBar = &CoinBar::Build(&root.transform());
    Transform* c = &card.transform();
    CardTitle(c, "ACHIEVEMENTS");

    // Fully transparent, yet a raycast target, so a drag that starts in the gap between two rows
    // still scrolls. In the 1560-high card it is 1280 high and 60 below centre, which leaves 200
    // units above it for the title and 80 below.
    Image& list = Panel(c, "scrollView", Sprite::Plain(), Color::White().WithAlpha(0), Anchor::Stretch(),
                        {0, -60}, {-40, -280});
    list.raycastTarget = true;
    auto& scroll = list.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = Node(&list.transform(), "content", Anchor{{0, 1}, {1, 1}}, {}, {0, 0});
    // With the pivot on the top edge, the content grows downwards from its initial height of zero
    // and the first row stays at the top.
    RectOf(content).SetPivot({0.5f, 1});
    scroll.content = &RectOf(content);
    auto& recycler = list.gameObject().AddComponent<RecyclingList>();
    // Must equal the height the row builds itself with, or rows would overlap or drift apart.
    // Three rows take 10 + 3 * 200 + 2 * 10 + 10 = 640 units.
    recycler.cellHeight = AchievementViews::ACHIEVEMENT_ROW_HEIGHT;
    recycler.spacing = 10;
    recycler.paddingTop = 10;
    recycler.paddingBottom = 10;
    view._scroller = &recycler;

    CloseButton::Build(c, view);
    return root;
}

void AchievementViews::Register() {
    Oxbrace::ViewTemplates::Register(ACHIEVEMENT_ITEM, AchievementItemView::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::ACHIEVEMENT_POPUP, AchievementPopup::Build);
}

}  // namespace Quillfen
