#include "game/UI/Menu/MenuViews.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/Define.h"
#include "game/RedDot/RedDotListener.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Menu/BonusCoinGroup.h"
#include "game/UI/Menu/GameMenu.h"
#include "game/UI/Menu/GameTutorialMenu.h"
#include "game/UI/Menu/LevelGroup.h"
#include "game/UI/Menu/LevelProgressItemView.h"
#include "game/UI/Menu/RefundIcon.h"
#include "game/UI/Offer/OfferViews.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Unit/BuyGroup.h"
#include "game/UI/Unit/BuyUnitButton.h"
#include "game/UI/Unit/BuyUnitButtonController.h"
#include "sdk/ads/AdNetwork.h"

namespace Quillfen {

using namespace engine;
using namespace ui;

namespace {

constexpr int STRIP_ITEMS = 5;
// The home screen keeps to the margins the battlefield leaves: a bar along the top (the coins beside
// the level strip) with the feature buttons under it, both above the enemy's back row; the road
// between the two boards for the resting offers and the tutorial's hints; and the bottom row, over
// the banner ad and under the player's board.
constexpr float TOP_BAR_Y = CoinBar::HOME_PLACE.y;
constexpr float FEATURE_ROW_Y = -180;
constexpr Vec2 FEATURE_BUTTON{142, 104};
constexpr float FEATURE_STEP = 150;
constexpr float STRIP_X = 215;
constexpr Vec2 STRIP_SIZE{600, 92};
constexpr float ROAD_Y = 50;
constexpr Vec2 BOTTOM_BUTTON{340, 190};
constexpr float BOTTOM_ROW_Y = sdk::AdNetwork::BANNER_HEIGHT + 12 + BOTTOM_BUTTON.y / 2;
constexpr Color PLATE = Color::FromBytes(14, 16, 28, 200);

Button& BattleButton(Transform* parent) {
    return TextButton(parent, "startButton", "Battle!", palette::Bad, Anchor::Bottom(), {0, BOTTOM_ROW_Y},
                      {300, 190}, 76);
}

// One of the feature buttons in the row under the top bar, counted from the left.
Button& FeatureButton(Transform* parent, const char* name, const char* caption, int slot) {
    const float x = (static_cast<float>(slot) - 3) * FEATURE_STEP;
    return TextButton(parent, name, caption, palette::Card, Anchor::Top(), {x, FEATURE_ROW_Y}, FEATURE_BUTTON,
                      32);
}

// A resting offer on the road between the boards, at the left or the right end.
Button& OfferButton(Transform* parent, const char* name, const char* caption, float side) {
    return TextButton(parent, name, caption, palette::Card, Anchor::Center(), {side * 400, ROAD_Y}, {200, 90},
                      34);
}

// A small crown: a band with three points on it.
GameObject& Crown(Transform* parent, Vec2 position, Vec2 size) {
    GameObject& crown = Node(parent, "bossIcon", Anchor::Center(), position, size);
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * size.x * 0.33f;
        Panel(&crown.transform(), "point" + std::to_string(i), Sprite::Shape("triangle"), palette::Bad,
              Anchor::Center(), {x, size.y * 0.12f}, {size.x * 0.4f, size.y * 0.76f})
            .raycastTarget = false;
    }
    Panel(&crown.transform(), "band", Sprite::Rounded(4), palette::Bad, Anchor::Center(),
          {0, -size.y * 0.32f}, {size.x, size.y * 0.36f})
        .raycastTarget = false;
    return crown;
}

// The listener stays on while the dot it drives is hidden, so it keeps hearing its badges.
void RedDotBadge(Button& button, std::vector<Quillfen::ERedDotType> types) {
    GameObject& holder = Node(&button.transform(), "redDot", Anchor{{1, 1}, {1, 1}}, {-14, -14}, {44, 44});
    Image& dot =
        Panel(&holder.transform(), "dot", Sprite::Circle(), palette::Bad, Anchor::Stretch(), {}, {0, 0});
    dot.raycastTarget = false;
    dot.gameObject().SetActive(false);
    auto& listener = holder.AddComponent<RedDotListener>(std::move(types));
    listener.OnCheckedRedDotStats.Add([go = Ref<GameObject>(&dot.gameObject())](bool on) {
        if (go) go->SetActive(on);
    });
}

std::string FirstUnitName(const Quillfen::UnitConfigSO& units, Quillfen::EUnitType type) {
    const Quillfen::UnitData* row = units.GetUnitData(type, 1);
    if (!row)
        throw std::runtime_error(std::string(Quillfen::UnitConfigSO::TSV_PATH) + ": no default level-1 " +
                                 (type == Quillfen::EUnitType::Melee ? "Melee" : "Ranged") +
                                 " unit, which the tutorial buys");
    return row->displayName;
}

std::string WithArticle(const std::string& name) {
    bool vowel = !name.empty() && std::string_view("AEIOUaeiou").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + name;
}

// A hint on a plate on the road between the boards, where nothing else stands before a battle; the plate
// keeps it readable on any map. Two lines fit.
GameObject& Hint(Transform* parent, const char* name, const std::string& text) {
    Image& plate =
        Panel(parent, name, Sprite::Rounded(30), PLATE, Anchor::Center(), {0, ROAD_Y + 8}, {1040, 110});
    plate.raycastTarget = false;  // a hint never takes the press meant for what it points at
    Label& label =
        Text(&plate.transform(), "hintText", text, 44, palette::Accent, Anchor::Stretch(), {}, {-40, -16});
    label.bold = true;
    return plate.gameObject();
}

}  // namespace

// The home screen in front of the battlefield: the level strip and the coins at the top, the feature
// buttons down the sides, Start and the two buy buttons at the bottom under the player's board. The
// root takes no presses, so the board behind it can still be dragged.
GameObject& GameMenu::Build(Transform* parent) {
    GameObject& root = Node(parent, Quillfen::Define::UIName::GAME_MENU, Anchor::Stretch(), {}, {0, 0});
    auto& menu = root.AddComponent<GameMenu>();
    menu._uiLayer = Oxbrace::EUILayer::Menu;
    Transform* t = &root.transform();

    menu._levelGroup = &LevelGroup::Build(t).gameObject();
    Image& bonus = Panel(t, "bonusCoinGroup", Sprite::Rounded(46), PLATE, Anchor::Top(), {STRIP_X, TOP_BAR_Y},
                         STRIP_SIZE);
    Text(&bonus.transform(), "title", "Bonus level", 44, palette::Accent, Anchor::Center(), {-130, 0},
         {300, 72});
    Label& bonusCoins =
        Text(&bonus.transform(), "coinText", "0", 56, palette::Accent, Anchor::Center(), {150, 0}, {260, 80});
    bonusCoins.bold = true;
    bonus.gameObject().AddComponent<BonusCoinGroup>(&bonusCoins);
    menu._bonusCoinGroup = &bonus.gameObject();

    GameObject& group = Node(t, "buttonGroup", Anchor::Stretch(), {}, {0, 0});
    Transform* g = &group.transform();
    CoinBar::Build(g);
    menu._startButton = &BattleButton(g);

    GameObject& buyRow = Node(g, "buyGroup", Anchor::Stretch(), {}, {0, 0});
    auto& melee = BuyUnitButton::Build(&buyRow.transform(), "buyMeleeUnitButton", Quillfen::EUnitType::Melee,
                                       {-360, BOTTOM_ROW_Y}, BOTTOM_BUTTON);
    auto& ranged = BuyUnitButton::Build(&buyRow.transform(), "buyRangedUnitButton",
                                        Quillfen::EUnitType::Ranged, {360, BOTTOM_ROW_Y}, BOTTOM_BUTTON);
    Image& sell = Panel(&buyRow.transform(), "refundIcon", Sprite::Rounded(34), Color::White(),
                        Anchor::Bottom(), {-360, BOTTOM_ROW_Y}, BOTTOM_BUTTON);
    sell.raycastTarget = true;  // it takes the pointer's enter and exit while a unit is dragged over it
    sell.color = Color::White();
    Panel(&sell.transform(), "face", Sprite::Rounded(30), Color::FromBytes(120, 60, 50), Anchor::Stretch(),
          {}, {-12, -12})
        .raycastTarget = false;
    Text(&sell.transform(), "label", "Sell", 52, palette::Text, Anchor::Stretch(), {}, {0, 0}).raycastTarget =
        false;
    sell.gameObject().AddComponent<RefundIcon>(&sell);
    buyRow.AddComponent<BuyGroup>(BuyGroup::Parts{.buyMeleeUnitButton = &melee.gameObject(),
                                                  .buyRangedUnitButton = &ranged.gameObject(),
                                                  .refundIcon = &sell.gameObject()});
    group.AddComponent<BuyUnitButtonController>(
        BuyUnitButtonController::Parts{.buyMeleeUnitButton = &melee, .buyRangedUnitButton = &ranged});

    menu._settingButton = &FeatureButton(g, "settingButton", "Settings", 0);
    menu._achievementButton = &FeatureButton(g, "achievementButton", "Goals", 1);
    menu._myCollectionButton = &FeatureButton(g, "myCollectionButton", "Units", 2);
    menu._dailyGiftButton = &FeatureButton(g, "dailyGiftButton", "Gift", 3);
    menu._gachaButton = &FeatureButton(g, "gachaButton", "Chest", 4);
    menu._bossButton = &FeatureButton(g, "bossButton", "Boss", 5);
    menu._pvpButton = &FeatureButton(g, "pvpButton", "Arena", 6);
    menu._coinOfferButton = &OfferButton(g, "coinOfferButton", "Coins", -1);
    menu._unitOfferButton = &OfferButton(g, "unitOfferButton", "Units+", 1);
    RedDotBadge(*menu._achievementButton, {Quillfen::ERedDotType::Achievement});
    RedDotBadge(*menu._dailyGiftButton, {Quillfen::ERedDotType::DailyGift});
    RedDotBadge(*menu._myCollectionButton, {Quillfen::ERedDotType::Skill, Quillfen::ERedDotType::Map});
    OfferViews::AddFlyOfferButtons(g);
    menu._buttonGroup = &group;
    return root;
}

// The home screen of the first two levels: the same bottom row as the home menu, a hint for the step
// above it, and a finger (anchored at the lower left, so screen points over the canvas scale land on
// the screen) that shows the drag across the board.
GameObject& GameTutorialMenu::Build(Transform* parent, const Quillfen::UnitConfigSO& units) {
    GameObject& root =
        Node(parent, Quillfen::Define::UIName::GAME_TUTORIAL_MENU, Anchor::Stretch(), {}, {0, 0});
    auto& menu = root.AddComponent<GameTutorialMenu>();
    menu._uiLayer = Oxbrace::EUILayer::Menu;
    Transform* t = &root.transform();
    CoinBar::Build(t);
    menu._startButton = &BattleButton(t);
    menu._buyMeleeButton = &BuyUnitButton::Build(t, "buyMeleeButton", Quillfen::EUnitType::Melee,
                                                 {-360, BOTTOM_ROW_Y}, BOTTOM_BUTTON);
    menu._buyRangedButton = &BuyUnitButton::Build(t, "buyRangedButton", Quillfen::EUnitType::Ranged,
                                                  {360, BOTTOM_ROW_Y}, BOTTOM_BUTTON);
    menu._settingButton = &FeatureButton(t, "settingButton", "Settings", 0);
    // The buttons buy the level-1 units and the board starts with one of each; the hints call them by
    // the names the rest of the game uses.
    const std::string ranged = FirstUnitName(units, Quillfen::EUnitType::Ranged);
    const std::string melee = FirstUnitName(units, Quillfen::EUnitType::Melee);
    menu._buyRangedTutorial = &Hint(t, "buyRangedTutorial", "Buy " + WithArticle(ranged));
    GameObject& move = Node(t, "moveUnitTutorial", Anchor::Stretch(), {}, {0, 0});
    Hint(&move.transform(), "hint", "Drag the " + melee + " to the front middle cell");
    menu._moveUnitTutorial = &move;
    menu._startTutorial = &Hint(t, "startTutorial", "Press Battle!");
    menu._buyMeleeTutorial = &Hint(t, "buyMeleeTutorial", "Buy " + WithArticle(melee));
    Image& finger = Panel(&move.transform(), "moveUnitTutorialFinger", Sprite::Circle(),
                          Color::FromBytes(255, 255, 255, 200), Anchor{{0, 0}, {0, 0}}, {}, {80, 80});
    finger.raycastTarget = false;
    menu._moveUnitTutorialFinger = &RectOf(finger.gameObject());
    return root;
}

// The strip stays on in a battle, when the damage numbers of the enemy's back row can rise to the top
// of the screen: on its plate they pass under it instead of over its dots.
LevelGroup& LevelGroup::Build(Transform* parent) {
    Image& plate = Panel(parent, "levelGroup", Sprite::Rounded(46), PLATE, Anchor::Top(),
                         {STRIP_X, TOP_BAR_Y}, STRIP_SIZE);
    GameObject& go = plate.gameObject();
    auto& strip = go.AddComponent<LevelGroup>();
    Label& level =
        Text(&go.transform(), "levelText", "", 0, palette::Accent, Anchor::Center(), {-185, 0}, {200, 72});
    level.bold = true;
    ShrinkToFit(level, 28, 48);
    strip._levelText = &level;
    for (int i = 0; i < STRIP_ITEMS; ++i) {
        const float x = -30 + static_cast<float>(i) * 72;
        strip._levelProgressItemViews.emplace_back(
            &LevelProgressItemView::Build(&go.transform(), i, {x, -4}));
    }
    return strip;
}

LevelProgressItemView& LevelProgressItemView::Build(Transform* strip, int index, Vec2 position) {
    Image& cell = Panel(strip, "item" + std::to_string(index), Sprite::Circle(), Color::White(),
                        Anchor::Center(), position, {52, 52});
    auto& item = cell.gameObject().AddComponent<LevelProgressItemView>();
    item._image = &cell;
    item._pasSprite = Sprite::Circle(palette::Good);
    item._curSprite = Sprite::Circle(palette::Accent);
    item._futureSprite = Sprite::Circle(palette::CardEdge);
    item._curVfx = &Panel(&cell.transform(), "curVfx", Sprite::Circle(), Color::FromBytes(255, 230, 140, 90),
                          Anchor::Center(), {}, {72, 72})
                        .gameObject();
    // A boss level wears a crown on its dot.
    item._bossIcon = &Crown(&cell.transform(), {0, 30}, {34, 24});
    return item;
}

void MenuViews::Register(const UnitConfigSO& (*unitTable)()) {
    Oxbrace::ViewTemplates::Register(Quillfen::Define::UIName::GAME_MENU, GameMenu::Build);
    Oxbrace::ViewTemplates::Register(Quillfen::Define::UIName::GAME_TUTORIAL_MENU,
                                     [unitTable](Transform* parent) -> GameObject& {
                                         return GameTutorialMenu::Build(parent, unitTable());
                                     });
}

}  // namespace Quillfen
