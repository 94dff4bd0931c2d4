/*
 * Builds the collection popup and the cells its lists are filled with, entirely in code. Register
 * files each builder under a name; building the popup lays out the card, four tabs and four hidden
 * scrolls, and each scroll loads its cell template by name. The builders create the objects and
 * hand their parts to the view components' fields, while the texts and pictures that depend on the
 * player's progress are left blank or plain for those components to fill. Tabs and scrolls each
 * carry an ECollectionTabType that says which list they belong to.
 */
#include "game/UI/Collection/CollectionViews.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/RedDot/RedDotListener.h"
#include "game/UI/Collection/MyCollectionMapItemView.h"
#include "game/UI/Collection/MyCollectionMapScroll.h"
#include "game/UI/Collection/MyCollectionPopup.h"
#include "game/UI/Collection/MyCollectionSkillItemView.h"
#include "game/UI/Collection/MyCollectionSkillScroll.h"
#include "game/UI/Collection/MyCollectionTabButton.h"
#include "game/UI/Collection/MyCollectionUnitItemView.h"
#include "game/UI/Collection/MyCollectionUnitScroll.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Unit/UnitInfoUI.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;
using Quillfen::ECollectionTabType;

constexpr Color ROW = Color::FromBytes(64, 74, 112);
constexpr Color TAB = Color::FromBytes(70, 80, 120);
constexpr Color LOCKED = Color::FromBytes(40, 44, 62);
constexpr Color GREEN_TEXT = Color::FromBytes(187, 238, 164);
constexpr Color HP_TAG = Color::FromBytes(120, 220, 120);

// Cell sizes are shared by the item builders and the scrolls, so a cell and its grid slot stay
// equal. A list is 1020 - 40 = 980 wide: three unit cells take 870, one skill cell 900 and two map
// cells 880. A wider cell or another column has to fit in that width.
constexpr Vec2 UNIT_CELL{290, 400};
constexpr Vec2 SKILL_CELL{900, 430};
constexpr Vec2 MAP_CELL{440, 440};

// Lets taps and drags pass through a decorative graphic to whatever lies under it, such as the tab
// button below its highlight or the list below a cell's picture.
void Passive(Graphic& graphic) {
    graphic.raycastTarget = false;
}

// A label that never catches taps. Callers that pass size 0 follow up with ShrinkToFit, which is
// given the smallest and largest size instead.
Label& Caption(Transform* parent, const std::string& name, const std::string& text, float size, Color color,
               Anchor anchor, Vec2 position, Vec2 box, bool bold = false) {
    Label& label = Text(parent, name, text, size, color, anchor, position, box);
    label.bold = bold;
    Passive(label);
    return label;
}

// --- items

// --- the popup

void TabBadge(Button& button, Quillfen::ERedDotType type) {
    // The holder sits 16 in from the button's top-right corner and stays active, because it
    // carries the listener. Only the dot inside it is switched; a listener placed on the dot would
    // be switched off along with it.
    GameObject& holder = Node(&button.transform(), "redDot", Anchor{{1, 1}, {1, 1}}, {-16, -16}, {44, 44});
    Image& dot =
        Panel(&holder.transform(), "dot", Sprite::Circle(), palette::Bad, Anchor::Stretch(), {}, {0, 0});
    Passive(dot);
    // Hidden until the listener reports, so a tab shows no badge before its state is known.
    dot.gameObject().SetActive(false);
    auto& listener = holder.AddComponent<RedDotListener>(std::vector<ERedDotType>{type});
    // The handler keeps a checked reference rather than a plain one to the local dot, so a report
    // that arrives after the dot is destroyed does nothing.
    listener.OnCheckedRedDotStats.Add([go = Ref<GameObject>(&dot.gameObject())](bool on) {
        if (go) go->SetActive(on);
    });
}

}  // namespace

GameObject& MyCollectionPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::MY_COLLECTION_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<MyCollectionPopup>();
    Image& card = BasePopup::BuildCard(view, root, {1020, 1640}, {0, -60});
    // The coin bar hangs on the root, not the card, so its place does not depend on the card's
    // size or offset.
    CoinBar::Build(&root.transform());
    Transform* c = &card.transform();
    CardTitle(c, "COLLECTION");
    CloseButton::Build(c, view);

    view._tabButtons.emplace_back(
        &MyCollectionTabButton::Build(c, "rangerTabButton", "Ranged", ECollectionTabType::Ranger, 0));
    view._tabButtons.emplace_back(
        &MyCollectionTabButton::Build(c, "meleeTabButton", "Melee", ECollectionTabType::Melee, 1));
    // The skill and map tabs are kept in locals first because their badges hang on them. They
    // still join _tabButtons in index order, after ranger and melee.
    auto& skillTab =
        MyCollectionTabButton::Build(c, "skillTabButton", "Skills", ECollectionTabType::Skill, 2);
    auto& mapTab = MyCollectionTabButton::Build(c, "mapTabButton", "Maps", ECollectionTabType::Map, 3);
    // The lookup can be dereferenced directly because MyCollectionTabButton::Build puts the tab
    // component on the button's own object.
    TabBadge(*skillTab.GetComponent<Button>(), Quillfen::ERedDotType::Skill);
    TabBadge(*mapTab.GetComponent<Button>(), Quillfen::ERedDotType::Map);
    view._tabButtons.emplace_back(&skillTab);
    view._tabButtons.emplace_back(&mapTab);

    // Two enums meet here: the tab type Ranger goes with the unit type Ranged. Both unit lists are
    // the same class and differ only in these values and their names.
    auto& ranger =
        MyCollectionUnitScroll::Build(c, "rangerScroll", ECollectionTabType::Ranger, EUnitType::Ranged);
    auto& melee =
        MyCollectionUnitScroll::Build(c, "meleeScroll", ECollectionTabType::Melee, EUnitType::Melee);
    auto& skills = MyCollectionSkillScroll::Build(c);
    auto& maps = MyCollectionMapScroll::Build(c);
    // The scrolls are three different classes, so they go through the loop as pointers to their
    // shared base. Their order matches that of the tabs: ranger, melee, skills, maps.
    for (MyCollectionScroll* scroll : std::vector<MyCollectionScroll*>{&ranger, &melee, &skills, &maps}) {
        scroll->gameObject().SetActive(false);  // the opening shows one
        view._scrolls.emplace_back(scroll);
    }
    return root;
}

GameObject& MyCollectionUnitItemView::Build(Transform* parent) {
    Image& card =
        Panel(parent, "myCollectionUnitItemView", Sprite::Rounded(30), ROW, Anchor::Center(), {}, UNIT_CELL);
    auto& item = card.gameObject().AddComponent<MyCollectionUnitItemView>();
    Transform* c = &card.transform();
    item._unitImage =
        &Panel(c, "unitImage", Sprite::Circle(), Color::White(), Anchor::Center(), {0, 60}, {190, 190});
    Passive(*item._unitImage);
    // The question mark has the same centre and size as the unit picture, so either can stand in
    // the other's place without moving the rest of the card. Both are left active here.
    item._questionMark =
        &Caption(c, "questionMark", "?", 130, palette::Text, Anchor::Center(), {0, 60}, {190, 190}, true)
             .gameObject();

    Label& name = Caption(c, "nameText", "", 0, palette::Accent, Anchor::Top(), {0, -36}, {270, 56}, true);
    ShrinkToFit(name, 24, 40);  // a long name shrinks rather than wraps out of the card
    Label& attack = Caption(c, "attackText", "", 40, palette::Text, Anchor::Bottom(), {0, 100}, {270, 54});
    Label& hp = Caption(c, "hpText", "", 40, GREEN_TEXT, Anchor::Bottom(), {0, 44}, {270, 54});
    // The attack and HP labels are shared: UnitInfoUI receives them with the name, and the item
    // keeps its own pointers to the same two below. A text set through one is seen by the other.
    auto& info = card.gameObject().AddComponent<UnitInfoUI>(
        UnitInfoUI::Parts{.atkText = &attack, .hpText = &hp, .nameText = &name});
    // Each tag shares the row height of its value, 100 and 44 above the bottom edge, so moving a
    // value label means moving its tag too.
    Caption(c, "attackIcon", "ATK", 26, palette::BadText, Anchor::Bottom(), {-110, 100}, {60, 54}, true);
    Caption(c, "hpIcon", "HP", 26, HP_TAG, Anchor::Bottom(), {-110, 44}, {60, 54}, true);
    item._unitInfoUI = &info;
    item._attackText = &attack;
    item._hpText = &hp;
    return card.gameObject();
}

GameObject& MyCollectionSkillItemView::Build(Transform* parent) {
    Image& card = Panel(parent, "myCollectionSkillItemView", Sprite::Rounded(34), ROW, Anchor::Center(), {},
                        SKILL_CELL);
    auto& item = card.gameObject().AddComponent<MyCollectionSkillItemView>();
    Transform* c = &card.transform();
    Image& frame =
        Panel(c, "iconFrame", Sprite::Rounded(30), palette::Card, Anchor::Center(), {-300, 40}, {230, 230});
    Passive(frame);
    Image& icon =
        Panel(&frame.transform(), "icon", Sprite::Circle(), Color::White(), Anchor::Center(), {}, {170, 170});
    Passive(icon);
    // The list holds the frame as well as the icon, so whatever is applied to _icons reaches both
    // graphics.
    item._icons.emplace_back(&icon);
    item._icons.emplace_back(&frame);
    item._levelText =
        &Caption(c, "levelText", "", 38, palette::Text, Anchor::Center(), {-300, -130}, {230, 60}, true);
    item._title =
        &Caption(c, "title", "", 56, palette::Accent, Anchor::Center(), {130, 160}, {600, 70}, true);
    item._desText = &Caption(c, "desText", "", 34, palette::Text, Anchor::Center(), {130, 70}, {600, 110});
    item._powerText =
        &Caption(c, "powerText", "", 40, palette::Text, Anchor::Center(), {130, -10}, {600, 60});

    // The locked, unlock and upgrade groups all occupy the same 600 by 130 area, and none is
    // hidden here. The item has to show one at a time, or they would be drawn over each other.
    GameObject& locked = Node(c, "lockedGroup", Anchor::Center(), {130, -120}, {600, 130});
    Image& lockedPlate =
        Panel(&locked.transform(), "plate", Sprite::Rounded(30), LOCKED, Anchor::Stretch(), {}, {0, 0});
    Passive(lockedPlate);
    item._lockText =
        &Caption(&locked.transform(), "lockText", "", 44, palette::Text, Anchor::Center(), {}, {560, 110});
    item._lockedGroup = &locked;

    GameObject& unlock = Node(c, "unlockGroup", Anchor::Center(), {130, -120}, {600, 130});
    item._unlockButton =
        &TextButton(&unlock.transform(), "unlockButton", "", palette::Good, Anchor::Center(), {}, {420, 130});
    // The count is written into the button's own caption, which is why the button is created with
    // an empty text.
    item._adsCountText = &CaptionOf(*item._unlockButton);
    AdMark(&item._unlockButton->transform());
    item._unlockGroup = &unlock;

    GameObject& upgrade = Node(c, "upgradeGroup", Anchor::Center(), {130, -120}, {600, 130});
    // The coin and ad buttons share one spot inside the group, so they are alternatives as well.
    // The price replaces the first one's empty caption, while the second has a fixed caption and
    // an ad mark.
    item._upgradeButton = &TextButton(&upgrade.transform(), "upgradeButton", "", palette::Accent,
                                      Anchor::Center(), {}, {420, 130});
    item._upgradePriceText = &CaptionOf(*item._upgradeButton);
    item._upgradeAdsButton = &TextButton(&upgrade.transform(), "upgradeAdsButton", "UPGRADE", palette::Good,
                                         Anchor::Center(), {}, {420, 130});
    AdMark(&item._upgradeAdsButton->transform());
    item._upgradeGroup = &upgrade;
    return card.gameObject();
}

GameObject& MyCollectionMapItemView::Build(Transform* parent) {
    Image& card =
        Panel(parent, "myCollectionMapItemView", Sprite::Rounded(34), ROW, Anchor::Center(), {}, MAP_CELL);
    auto& item = card.gameObject().AddComponent<MyCollectionMapItemView>();
    Transform* c = &card.transform();
    // The name on a row of its own above the picture, so the picture never covers it.
    Label& title = Caption(c, "title", "", 0, palette::Accent, Anchor::Top(), {0, -42}, {400, 56}, true);
    ShrinkToFit(title, 28, 44);
    item._title = &title;
    // Measured from the top of the 440 high card, the title covers 14 to 70 and the picture 92 to
    // 304, and the bottom row starts at 340. A taller picture would have to stay within those
    // gaps.
    item._image =
        &Panel(c, "image", Sprite::Rounded(26), Color::White(), Anchor::Center(), {0, 22}, {380, 212});
    Passive(*item._image);

    GameObject& lock = Node(c, "lockGroup", Anchor::Stretch(), {}, {0, 0});
    // Same position, size and corner radius as the picture, so the dark cover fits it exactly. At
    // 0.8 alpha the map still shows faintly through.
    item._blackImage = &Panel(&lock.transform(), "blackImage", Sprite::Rounded(26),
                              Color::Black().WithAlpha(0.8f), Anchor::Center(), {0, 22}, {380, 212});
    Passive(*item._blackImage);
    Image& plate = Panel(&lock.transform(), "bgLockText", Sprite::Rounded(24), LOCKED, Anchor::Bottom(),
                         {0, 58}, {400, 84});
    Passive(plate);
    item._bgLockText = &plate.gameObject();
    // The text is a sibling of its plate, not a child, so hiding _bgLockText leaves the text
    // visible; hiding the lock group hides both.
    item._lockText = &Caption(&lock.transform(), "lockText", "Locked", 38, palette::Text, Anchor::Bottom(),
                              {0, 58}, {390, 76});
    item._lockGroup = &lock;

    // The select button and the selected mark take the row of the lock plate, 58 above the bottom
    // and 84 high. The three groups stretch over the whole card, so their children are placed as
    // if they hung on the card itself.
    GameObject& unlocked = Node(c, "unlockGroup", Anchor::Stretch(), {}, {0, 0});
    item._selectButton = &TextButton(&unlocked.transform(), "selectButton", "SELECT", palette::Good,
                                     Anchor::Bottom(), {0, 58}, {320, 84});
    item._unlockGroup = &unlocked;

    GameObject& selected = Node(c, "selectedGroup", Anchor::Stretch(), {}, {0, 0});
    Image& mark = Panel(&selected.transform(), "mark", Sprite::Rounded(24), palette::Accent, Anchor::Bottom(),
                        {0, 58}, {320, 84});
    Passive(mark);
    Caption(&mark.transform(), "label", "SELECTED", 40, palette::Ink, Anchor::Center(), {}, {300, 76}, true);
    item._selectedGroup = &selected;
    return card.gameObject();
}

MyCollectionTabButton& MyCollectionTabButton::Build(Transform* card, const std::string& name,
                                                    const std::string& caption, ECollectionTabType type,
                                                    int index) {
    // Centres four tabs: 1.5 is the middle of indexes 0 to 3, so they land at -337.5, -112.5,
    // 112.5 and 337.5. A step of 225 with a width of 215 leaves gaps of 10. Another tab would need
    // a new middle, and narrower tabs to stay on the card.
    const float x = (static_cast<float>(index) - 1.5f) * 225;
    Button& button = TextButton(card, name, caption, TAB, Anchor::Top(), {x, -240}, {215, 110}, 40);
    Image& highlight = Panel(&button.transform(), "active", Sprite::Rounded(20), palette::Accent,
                             Anchor::Bottom(), {0, 8}, {180, 12});
    Passive(highlight);
    auto& tab = button.gameObject().AddComponent<MyCollectionTabButton>();
    tab._button = &button;
    tab._tabType = type;
    tab._active = &highlight.gameObject();
    return tab;
}

// A vertical scroll view under the tabs whose content grows downwards from its top.
template <class TScroll>
TScroll& MyCollectionScroll::BuildList(Transform* card, const std::string& name, ECollectionTabType type,
                                       int columns, Vec2 cell) {
    // The stretched list is 440 shorter than the 1640 high card and shifted down by 150, which
    // leaves 370 above it for the title and tabs and 70 below it.
    Image& list = Panel(card, name, Sprite::Plain(), Color::White().WithAlpha(0), Anchor::Stretch(),
                        {0, -150}, {-40, -440});
    // The image is fully transparent but must still catch the pointer, so that a drag begun in a
    // gap between cells scrolls the list.
    list.raycastTarget = true;
    auto& scrollRect = list.gameObject().AddComponent<ScrollRect>();
    scrollRect.horizontal = false;
    GameObject& content = Node(&list.transform(), "content", Anchor{{0, 1}, {1, 1}}, {}, {0, 0});
    // With the pivot on the top edge, added height extends downwards only. With a central pivot,
    // half of any growth would rise above the list's top.
    RectOf(content).SetPivot({0.5f, 1});
    scrollRect.content = &RectOf(content);
    // The component is added to the same object as the ScrollRect, and the columns and cell size
    // it receives here are what set one kind of list apart from another in layout.
    auto& scroll = list.gameObject().AddComponent<TScroll>();
    scroll._tabType = type;
    scroll._scrollRect = &scrollRect;
    scroll._columns = columns;
    scroll._cellSize = cell;
    return scroll;
}

MyCollectionUnitScroll& MyCollectionUnitScroll::Build(Transform* card, const std::string& name,
                                                      ECollectionTabType type, EUnitType unitType) {
    auto& scroll = BuildList<MyCollectionUnitScroll>(card, name, type, 3, UNIT_CELL);
    scroll._unitType = unitType;
    // Loaded by name, so CollectionViews::Register must have run before this scroll is built.
    scroll._myCollectionUnitItemViewPf = Oxbrace::ViewTemplates::Load(CollectionViews::UNIT_ITEM);
    return scroll;
}

MyCollectionSkillScroll& MyCollectionSkillScroll::Build(Transform* card) {
    auto& scroll =
        BuildList<MyCollectionSkillScroll>(card, "skillScroll", ECollectionTabType::Skill, 1, SKILL_CELL);
    scroll._myCollectionSkillItemViewPf = Oxbrace::ViewTemplates::Load(CollectionViews::SKILL_ITEM);
    return scroll;
}

MyCollectionMapScroll& MyCollectionMapScroll::Build(Transform* card) {
    // Two columns of 440 take 880 of the 980 available, leaving 100 for spacing and margins.
    auto& scroll = BuildList<MyCollectionMapScroll>(card, "mapScroll", ECollectionTabType::Map, 2, MAP_CELL);
    scroll._myCollectionMapItemViewPf = Oxbrace::ViewTemplates::Load(CollectionViews::MAP_ITEM);
    return scroll;
}

// The cell templates go in ahead of the popup, whose scrolls load them by name while it is being
// built. Kept in this order, the names are known whenever that build happens.
void CollectionViews::Register() {
    Oxbrace::ViewTemplates::Register(UNIT_ITEM, MyCollectionUnitItemView::Build);
    Oxbrace::ViewTemplates::Register(SKILL_ITEM, MyCollectionSkillItemView::Build);
    Oxbrace::ViewTemplates::Register(MAP_ITEM, MyCollectionMapItemView::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::MY_COLLECTION_POPUP, MyCollectionPopup::Build);
}

}  // namespace Quillfen
