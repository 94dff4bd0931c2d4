/*
 * Builds the widget trees of the home menu and the tutorial menu and registers both builders as
 * templates under "UI/". Each builder makes a stretched root, adds the game's menu component to
 * it, creates the widgets below and stores pointers to them in that component's fields. The
 * helpers for buy buttons, side buttons, the level strip, badges and hints follow the same
 * pattern. The tutorial menu also reads two unit names from the configuration tables, so building
 * it can throw.
 */
#include "app/MenuViews.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameAssets.h"
#include "app/OfferViews.h"
#include "app/SharedWidgets.h"
#include "app/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Main/Define.h"
#include "game/RedDot/RedDotListener.h"
#include "game/UI/Menu/GameMenu.h"
#include "game/UI/Menu/GameTutorialMenu.h"
#include "game/UI/Menu/BonusCoinGroup.h"
#include "game/UI/Menu/LevelGroup.h"
#include "game/UI/Menu/LevelProgressItemView.h"
#include "game/UI/Menu/RefundIcon.h"
#include "game/UI/Unit/BuyGroup.h"
#include "game/UI/Unit/BuyUnitButton.h"
#include "game/UI/Unit/BuyUnitButtonController.h"
#include "sdk/ads/AdNetwork.h"

namespace app {

using namespace engine;
using namespace app::ui;

namespace {

constexpr int STRIP_ITEMS = 5;
// The bottom row stands clear of the banner ad under it; the tutorial's hints sit just above the row.
constexpr float BOTTOM_ROW_Y = sdk::AdNetwork::BANNER_HEIGHT + 120;
constexpr float HINT_Y = BOTTOM_ROW_Y + 160;
// Both corners of the anchor are one point, the middle of a screen edge, so offsets count from
// there and sizes are absolute.
const Anchor LEFT{{0, 0.5f}, {0, 0.5f}};
const Anchor RIGHT{{1, 0.5f}, {1, 0.5f}};

// A face of a buy button: a group with a caption over the family's icon.
GameObject& Face(Transform* button, const char* name, Color color) {
    // On a stretched anchor the size is a difference from the parent's, so {0, 0} fills the button
    // and a negative size insets.
    GameObject& face = Node(button, name, Anchor::Stretch(), {}, {0, 0});
    Panel(&face.transform(), "back", Sprite::Rounded(30), color, Anchor::Stretch(), {}, {0, 0}).raycastTarget = false;
    return face;
}

// The outer panel is the press target and carries the Button. Whatever is laid over it here has
// raycastTarget off, so that no face, caption or icon comes between the pointer and the button.
// Anything added on top must do the same.
Quillfen::BuyUnitButton& BuyButton(Transform* parent, const char* name, Quillfen::EUnitType type, Vec2 position) {
    Image& back = Panel(parent, name, Sprite::Rounded(34), palette::CardEdge, Anchor::Bottom(), position, {340, 200});
    back.raycastTarget = true;
    GameObject& go = back.gameObject();
    auto& buy = go.AddComponent<Quillfen::BuyUnitButton>();
    buy._unitType = type;
    buy._button = &go.AddComponent<Button>();
    Transform* t = &go.transform();
    // The four faces fill the same rectangle and are all left active here, so showing one of them
    // means hiding the other three through these pointers.
    buy._normalGroup = &Face(t, "normalGroup", palette::Card);
    buy._freeGroup = &Face(t, "freeGroup", palette::Good);
    buy._adsGroup = &Face(t, "adsGroup", Color::FromBytes(70, 110, 190));
    buy._offerGroup = &Face(t, "offerGroup", palette::Accent);
    auto caption = [&](GameObject& face, const std::string& text, const char* labelName) -> Label& {
        Label& l = Text(&face.transform(), labelName, text, 44, palette::Text, Anchor::Bottom(), {40, 40}, {240, 70});
        l.raycastTarget = false;
        l.bold = true;
        return l;
    };
    buy._buttonText = &caption(*buy._normalGroup, "", "buttonText");
    // The free caption is fixed, so its label is not kept; the other three start empty and are
    // stored for their text to be set later.
    caption(*buy._freeGroup, "FREE", "freeText");
    buy._adsText = &caption(*buy._adsGroup, "", "adsText");
    buy._offerText = &caption(*buy._offerGroup, "", "offerText");
    // Filled with the name of the unit the button gives, which the free face may change.
    buy._unitNameText = &Text(t, "unitNameText", "", 34, palette::Text, Anchor::Top(), {0, -30}, {320, 50});
    buy._unitNameText->raycastTarget = false;
    // The icon, like the name, hangs from the button itself and not from a face, so it stays
    // whichever face is active.
    Image& icon = Panel(t, "unitIcon", Sprite::Plain(), Color::White(), Anchor::Center(), {-100, -20}, {100, 100});
    icon.raycastTarget = false;
    buy._unitIcon = &icon;
    return buy;
}

Button& SideButton(Transform* parent, const char* name, const char* caption, const Anchor& side, float y) {
    // The offset has to point into the screen from either edge: LEFT has min.x 0 and gives 110,
    // RIGHT has 1 and gives -110. The exact comparison works because both anchors are written as
    // literals.
    float x = side.min.x == 0 ? 110 : -110;
    Button& b = TextButton(parent, name, caption, palette::Card, side, {x, y}, {190, 120});
    // Finds the label by its child name. If there is none, the button keeps its text size and
    // nothing fails.
    if (Transform* label = b.transform().Find("label"))
        if (auto* l = label->gameObject().GetComponent<Label>()) l->fontSize = 32;
    return b;
}

// The listener stays on while the dot it drives is hidden, so it keeps hearing its badges.
void RedDotBadge(Button& button, std::vector<Quillfen::ERedDotType> types) {
    GameObject& holder = Node(&button.transform(), "redDot", Anchor{{1, 1}, {1, 1}}, {-14, -14}, {44, 44});
    Image& dot = Panel(&holder.transform(), "dot", Sprite::Circle(), palette::Bad, Anchor::Stretch(), {}, {0, 0});
    dot.raycastTarget = false;
    // Hidden until the listener reports a badge that is on. The listener sits on the holder, so
    // switching off the dot does not switch off the listener.
    dot.gameObject().SetActive(false);
    auto& listener = holder.AddComponent<Quillfen::RedDotListener>();
    listener._redDotTypes = std::move(types);
    // The callback keeps a Ref and tests it on each call, since the listener could still report
    // after the dot has been destroyed.
    listener.OnCheckedRedDotStats.Add([go = Ref<GameObject>(&dot.gameObject())](bool on) {
        if (go) go->SetActive(on);
    });
}

Quillfen::LevelGroup& LevelStrip(Transform* parent) {
    GameObject& go = Node(parent, "levelGroup", Anchor::Top(), {0, -230}, {900, 170});
    auto& strip = go.AddComponent<Quillfen::LevelGroup>();
    strip._levelText = &Text(&go.transform(), "levelText", "", 56, palette::Accent, Anchor::Top(), {0, -30}, {900, 70});
    strip._levelText->bold = true;
    for (int i = 0; i < STRIP_ITEMS; ++i) {
        // Centres the row on x = 0: with five items the middle index is 2, so the cells stand at
        // -300, -150, 0, 150 and 300. Dividing by 2.0f keeps the half for an even count; four
        // items would run from -225 to 225.
        float x = (static_cast<float>(i) - (STRIP_ITEMS - 1) / 2.0f) * 150;
        Image& cell = Panel(&go.transform(), "item" + std::to_string(i), Sprite::Circle(), Color::White(),
                            Anchor::Center(), {x, -40}, {90, 90});
        auto& item = cell.gameObject().AddComponent<Quillfen::LevelProgressItemView>();
        // The three states differ by sprite, each with its own colour, while the image itself is
        // built white.
        item._image = &cell;
        item._pasSprite = Sprite::Circle(palette::Good);
        item._curSprite = Sprite::Circle(palette::Accent);
        item._futureSprite = Sprite::Circle(palette::CardEdge);
        // A translucent disc 130 across, centred on a cell of 90, so it reaches 20 beyond the cell
        // all round.
        item._curVfx = &Panel(&cell.transform(), "curVfx", Sprite::Circle(), Color::FromBytes(255, 230, 140, 90),
                              Anchor::Center(), {}, {130, 130}).gameObject();
        Label& boss = Text(&cell.transform(), "bossIcon", "BOSS", 26, palette::Bad, Anchor::Center(), {0, -65}, {120, 40});
        boss.bold = true;
        item._bossIcon = &boss.gameObject();
        // Added from left to right, so a view's index in the list is also its place in the strip.
        strip._levelProgressItemViews.emplace_back(&item);
    }
    return strip;
}

// The home screen in front of the battlefield: the level strip and the coins at the top, the feature
// buttons down the sides, Start and the two buy buttons at the bottom under the player's board. The
// root takes no presses, so the board behind it can still be dragged.
GameObject& BuildGameMenu(Transform* parent) {
    GameObject& root = Node(parent, Quillfen::Define::UIName::GAME_MENU, Anchor::Stretch(), {}, {0, 0});
    auto& menu = root.AddComponent<Quillfen::GameMenu>();
    menu._uiLayer = Oxbrace::EUILayer::Menu;
    Transform* t = &root.transform();

    menu._levelGroup = &LevelStrip(t).gameObject();
    // Has the same anchor, offset and height as the level strip, so the two overlap when both are
    // active. The menu holds a pointer to each.
    GameObject& bonus = Node(t, "bonusCoinGroup", Anchor::Top(), {0, -230}, {600, 170});
    Text(&bonus.transform(), "title", "Bonus level", 52, palette::Accent, Anchor::Top(), {0, -35}, {600, 70});
    bonus.AddComponent<Quillfen::BonusCoinGroup>()._coinText =
        &Text(&bonus.transform(), "coinText", "0", 64, palette::Accent, Anchor::Bottom(), {0, 45}, {600, 90});
    menu._bonusCoinGroup = &bonus;

    // Everything below hangs from this group, while the level strip and the bonus group hang from
    // the root. Hiding the group through menu._buttonGroup therefore leaves those two on screen.
    GameObject& group = Node(t, "buttonGroup", Anchor::Stretch(), {}, {0, 0});
    Transform* g = &group.transform();
    CoinBarWidget(g, Anchor::Top(), {0, -90});
    menu._startButton = &TextButton(g, "startButton", "Battle!", palette::Bad, Anchor::Bottom(), {0, BOTTOM_ROW_Y}, {300, 200});

    GameObject& buyRow = Node(g, "buyGroup", Anchor::Stretch(), {}, {0, 0});
    auto& melee = BuyButton(&buyRow.transform(), "buyMeleeUnitButton", Quillfen::EUnitType::Melee, {-360, BOTTOM_ROW_Y});
    auto& ranged = BuyButton(&buyRow.transform(), "buyRangedUnitButton", Quillfen::EUnitType::Ranged, {360, BOTTOM_ROW_Y});
    // Uses the same parent, anchor, offset and size as the melee buy button and so covers it
    // exactly. BuyGroup gets pointers to both, and to the ranged button; moving the melee button
    // means moving this panel too.
    Image& sell = Panel(&buyRow.transform(), "refundIcon", Sprite::Rounded(34), Color::White(), Anchor::Bottom(),
                        {-360, BOTTOM_ROW_Y}, {340, 200});
    sell.raycastTarget = true;  // it takes the pointer's enter and exit while a unit is dragged over it
    sell.color = Color::White();
    // The inset turns 340x200 into 328x188, which leaves a rim of 6 of the outer panel showing.
    // That outer panel is the image RefundIcon is given.
    Panel(&sell.transform(), "face", Sprite::Rounded(30), Color::FromBytes(120, 60, 50), Anchor::Stretch(), {},
          {-12, -12}).raycastTarget = false;
    Text(&sell.transform(), "label", "Sell", 52, palette::Text, Anchor::Stretch(), {}, {0, 0}).raycastTarget = false;
    sell.gameObject().AddComponent<Quillfen::RefundIcon>()._image = &sell;
    auto& buyGroup = buyRow.AddComponent<Quillfen::BuyGroup>();
    buyGroup._buyMeleeUnitButton = &melee.gameObject();
    buyGroup._buyRangedUnitButton = &ranged.gameObject();
    buyGroup._refundIcon = &sell.gameObject();
    // Sits on the whole button group, unlike BuyGroup, which sits on the row. Both refer to the
    // same two buy buttons, one by component and the other by game object.
    auto& controller = group.AddComponent<Quillfen::BuyUnitButtonController>();
    controller._buyMeleeUnitButton = &melee;
    controller._buyRangedUnitButton = &ranged;

    // The heights count from the middle of the screen edge. A column steps by 140 and a button is
    // 120 high, which leaves 20 between neighbours. The left column runs 520, 380, 240, 100, -40;
    // the right one has no button from these calls at 100.
    menu._settingButton = &SideButton(g, "settingButton", "Settings", LEFT, 520);
    menu._achievementButton = &SideButton(g, "achievementButton", "Goals", LEFT, 380);
    menu._myCollectionButton = &SideButton(g, "myCollectionButton", "Units", LEFT, 240);
    menu._dailyGiftButton = &SideButton(g, "dailyGiftButton", "Gift", LEFT, 100);
    menu._gachaButton = &SideButton(g, "gachaButton", "Chest", RIGHT, 520);
    menu._bossButton = &SideButton(g, "bossButton", "Boss", RIGHT, 380);
    menu._pvpButton = &SideButton(g, "pvpButton", "Arena", RIGHT, 240);
    menu._coinOfferButton = &SideButton(g, "coinOfferButton", "Coins", LEFT, -40);
    menu._unitOfferButton = &SideButton(g, "unitOfferButton", "Units+", RIGHT, -40);
    // Badges dereference the button fields, so they come after the buttons are made.
    RedDotBadge(*menu._achievementButton, {Quillfen::ERedDotType::Achievement});
    RedDotBadge(*menu._dailyGiftButton, {Quillfen::ERedDotType::DailyGift});
    // One dot serves both kinds: its listener is given the two types together.
    RedDotBadge(*menu._myCollectionButton, {Quillfen::ERedDotType::Skill, Quillfen::ERedDotType::Map});
    OfferViews::AddFlyOfferButtons(g);
    menu._buttonGroup = &group;
    return root;
}

// Looks up the level-1 row of the given type; GameAssets::Get loads the tables if nothing has yet.
// A missing row throws an error that names the table's path, so bad data stops the building of the
// menu with a readable message and no null row is dereferenced.
std::string FirstUnitName(Quillfen::EUnitType type) {
    const Quillfen::UnitData* row = GameAssets::Get().units.GetUnitData(type, 1);
    if (!row)
        throw std::runtime_error(std::string(Quillfen::UnitConfigSO::TSV_PATH) + ": no default level-1 " +
                                 (type == Quillfen::EUnitType::Melee ? "Melee" : "Ranged") +
                                 " unit, which the tutorial buys");
    return row->displayName;
}

std::string WithArticle(const std::string& name) {
    // Goes by the first letter alone, in either case: "Archer" becomes "an Archer" and "Knight"
    // becomes "a Knight". The empty test must come first, because front() on an empty string is
    // undefined.
    bool vowel = !name.empty() && std::string_view("AEIOUaeiou").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + name;
}

GameObject& Hint(Transform* parent, const char* name, const std::string& text, Vec2 position) {
    Label& label = Text(parent, name, text, 48, palette::Accent, Anchor::Bottom(), position, {900, 90});
    label.bold = true;
    label.raycastTarget = false;  // a hint never takes the press meant for what it points at
    return label.gameObject();
}

// The home screen of the first two levels: the same bottom row as the home menu, a hint for the step
// above it, and a finger (anchored at the lower left, so screen points over the canvas scale land on
// the screen) that shows the drag across the board.
GameObject& BuildGameTutorialMenu(Transform* parent) {
    GameObject& root = Node(parent, Quillfen::Define::UIName::GAME_TUTORIAL_MENU, Anchor::Stretch(), {}, {0, 0});
    auto& menu = root.AddComponent<Quillfen::GameTutorialMenu>();
    menu._uiLayer = Oxbrace::EUILayer::Menu;
    Transform* t = &root.transform();
    CoinBarWidget(t, Anchor::Top(), {0, -90});
    menu._startButton = &TextButton(t, "startButton", "Battle!", palette::Bad, Anchor::Bottom(), {0, BOTTOM_ROW_Y}, {300, 200});
    // The buy buttons hang straight from the root, and this menu has neither a sell panel nor a
    // BuyGroup.
    menu._buyMeleeButton = &BuyButton(t, "buyMeleeButton", Quillfen::EUnitType::Melee, {-360, BOTTOM_ROW_Y});
    menu._buyRangedButton = &BuyButton(t, "buyRangedButton", Quillfen::EUnitType::Ranged, {360, BOTTOM_ROW_Y});
    menu._settingButton = &SideButton(t, "settingButton", "Settings", LEFT, 520);
    // The buttons buy the level-1 units and the board starts with one of each; the hints call them by
    // the names the rest of the game uses.
    const std::string ranged = FirstUnitName(Quillfen::EUnitType::Ranged);
    const std::string melee = FirstUnitName(Quillfen::EUnitType::Melee);
    // The four hints share one position, so their texts would cover each other if more than one
    // were active. Each has its own pointer in the menu to be switched by.
    menu._buyRangedTutorial = &Hint(t, "buyRangedTutorial", "Buy " + WithArticle(ranged), {0, HINT_Y});
    // Groups the hint text with the finger, so that switching off one object hides both. It is
    // stretched over the root, which puts the finger's lower-left anchor at the corner of the
    // screen.
    GameObject& move = Node(t, "moveUnitTutorial", Anchor::Stretch(), {}, {0, 0});
    Hint(&move.transform(), "hintText", "Drag the " + melee + " to the front middle cell", {0, HINT_Y});
    menu._moveUnitTutorial = &move;
    menu._startTutorial = &Hint(t, "startTutorial", "Press Battle!", {0, HINT_Y});
    menu._buyMeleeTutorial = &Hint(t, "buyMeleeTutorial", "Buy " + WithArticle(melee), {0, HINT_Y});
    Image& finger = Panel(&move.transform(), "moveUnitTutorialFinger", Sprite::Circle(),
                          Color::FromBytes(255, 255, 255, 200), Anchor{{0, 0}, {0, 0}}, {}, {80, 80});
    // The finger is drawn over the board, so it must not catch the drag it is demonstrating.
    finger.raycastTarget = false;
    menu._moveUnitTutorialFinger = &RectOf(finger.gameObject());
    return root;
}

}  // namespace

// Hands over the builders without running them, so the unit names are looked up when the tutorial
// menu is built and not here.
void RegisterMenuViews() {
    Templates::Register(std::string("UI/") + Quillfen::Define::UIName::GAME_MENU, BuildGameMenu);
    Templates::Register(std::string("UI/") + Quillfen::Define::UIName::GAME_TUTORIAL_MENU, BuildGameTutorialMenu);
}

}  // namespace app
