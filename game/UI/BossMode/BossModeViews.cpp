/*
 * Builds the boss-mode screens (the boss list, the warning before a fight and the opened chest)
 * along with the boss figure used in the list, and registers the three screens under their UI
 * names. Each screen builder makes a full-screen root, adds the view component and stores in it
 * the widgets that the view changes while running. Alternative states, such as the shut and the
 * open chest, are all built here, and the view's own code picks the one to show. Sizes and offsets
 * are in canvas units, with y pointing up.
 */
#include "game/UI/BossMode/BossModeViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIParticleEmitter.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/BossMode/BossItemView.h"
#include "game/UI/BossMode/BossModePopup.h"
#include "game/UI/BossMode/BossModeRewardPopup.h"
#include "game/UI/BossMode/BossWarningPopup.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

// Both chest drawings use these two colours, so the shut and the open one read as the same chest.
constexpr Color CHEST_WOOD = Color::FromBytes(150, 96, 48);
constexpr Color CHEST_LID = Color::FromBytes(112, 70, 34);
constexpr Color WARNING_RED = Color::FromBytes(200, 36, 36);

}  // namespace

// The node is a square centred on the given point, and the figure is placed half a height lower,
// on the node's bottom edge. The middle boss, 420 high at y = 60, gets 60 - 210 = -150; the
// neighbours, 240 high at 120, get 0.
BossItemView& BossItemView::Build(Transform* parent, const std::string& name, Vec2 feet, float height) {
    GameObject& node = Node(parent, name, Anchor::Center(), feet, {height, height});
    auto& item = node.AddComponent<BossItemView>();
    item._unitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&node.transform(), Anchor::Center(), {0, -height / 2}, height);
    return item;
}

namespace {
Button& Arrow(Transform* card, const std::string& name, const char* caption, Vec2 at) {
    return TextButton(card, name, caption, palette::Accent, Anchor::Center(), at, {130, 170});
}

}  // namespace

GameObject& BossModePopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::BOSS_MODE_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<BossModePopup>();
    Image& card = BasePopup::BuildCard(view, root, {1000, 1560}, {0, -20});
    Transform* c = &card.transform();

    CardTitle(c, "BOSS MODE");
    view._bossNameText =
        &Text(c, "bossNameText", "", 64, palette::Text, Anchor::Top(), {0, -220}, {860, 100});

    // The neighbours stand smaller behind the shown boss.
    view._leftBoss = &BossItemView::Build(c, "leftBoss", {-300, 120}, 240);
    view._rightBoss = &BossItemView::Build(c, "rightBoss", {300, 120}, 240);
    // Built after its neighbours so that they stay behind it. Its box reaches x = 210 and the
    // right neighbour's starts at 180, so they overlap by 30.
    view._curBoss = &BossItemView::Build(c, "curBoss", {0, 60}, 420);

    Button& left = Arrow(c, "leftButton", "<", {-420, 300});
    Button& right = Arrow(c, "rightButton", ">", {420, 300});
    view._leftButton = &left;
    view._rightButton = &right;
    // The image is looked up on the button's own object and used right below without a check, so
    // TextButton has to put one there.
    view._leftButtonImage = left.gameObject().GetComponent<Image>();
    view._rightButtonImage = right.gameObject().GetComponent<Image>();
    // The sprites carry the colour, so a spent arrow turns grey rather than a tint of the face.
    view._leftButtonImage->color = view._rightButtonImage->color = Color::White();
    // Both arrows share these two sprites; RefreshButtons swaps them as an end of the list is
    // reached.
    view._activeSprite = Sprite::Rounded(28, palette::Accent);
    view._deactiveSprite = Sprite::Rounded(28, palette::Locked);

    // The chest: a glow when it waits to be opened, shut or open, and the rewards beside it.
    Image& glow = Panel(c, "chestHighlightVFX", Sprite::Circle(), palette::Gold.WithAlpha(0.45f),
                        Anchor::Center(), {-150, -300}, {340, 340});
    // The glow has the chest's centre but is larger, 340 by 340 against 260 by 220, so it shows 40
    // units at each side and 60 above and below. RefreshRewards turns it on only while the chest
    // can be claimed.
    view._chestHighlightVFX = &glow.gameObject();
    // The button itself is invisible and only gives the chest its press area; the drawn chest
    // hangs under it.
    Button& chest = TextButton(c, "chestButton", "", Color::White().WithAlpha(0), Anchor::Center(),
                               {-150, -300}, {260, 220});
    // The button lies under the view's root, so the view captured by reference is there as long as
    // the button is.
    chest.onClick.Add([&view] { view.OnTapChestReward(); });
    GameObject& shut = Node(&chest.transform(), "chestClose", Anchor::Stretch(), {}, {0, 0});
    // The drawn pieces ignore raycasts, so a tap on them reaches the chest button. The same holds
    // for each piece of both chests.
    Panel(&shut.transform(), "box", Sprite::Rounded(18), CHEST_WOOD, Anchor::Center(), {0, -30}, {240, 140})
        .raycastTarget = false;
    Panel(&shut.transform(), "lid", Sprite::Rounded(30), CHEST_LID, Anchor::Center(), {0, 55}, {250, 80})
        .raycastTarget = false;
    Panel(&shut.transform(), "lock", Sprite::Rounded(8), palette::Gold, Anchor::Center(), {0, 10}, {50, 60})
        .raycastTarget = false;
    view._chestClose = &shut;
    // Fills the same area as the shut chest, so exactly one of the two should be active. The box
    // is identical; the lid is thinner and moves up from 55 to 100, and a dark strip at the box's
    // rim shows the inside.
    GameObject& open = Node(&chest.transform(), "chestOpen", Anchor::Stretch(), {}, {0, 0});
    Panel(&open.transform(), "box", Sprite::Rounded(18), CHEST_WOOD, Anchor::Center(), {0, -30}, {240, 140})
        .raycastTarget = false;
    Panel(&open.transform(), "lid", Sprite::Rounded(30), CHEST_LID, Anchor::Center(), {0, 100}, {250, 60})
        .raycastTarget = false;
    Panel(&open.transform(), "inside", Sprite::Rounded(10), Color::FromBytes(60, 36, 18), Anchor::Center(),
          {0, 30}, {220, 30})
        .raycastTarget = false;
    view._chestOpen = &open;

    // Each icon hangs under the reward it stands for, so an opened chest hides both together.
    GameObject& rewards = Node(c, "rewards", Anchor::Center(), {190, -300}, {360, 220});
    view._coinRewardText = &Text(&rewards.transform(), "coinRewardText", "", 60, palette::Accent,
                                 Anchor::Center(), {50, 50}, {260, 90});
    // Placed relative to the label's centre: the label's left edge is at -130 and the coin ends at
    // -170 + 35 = -135, just clear of it. Within the rewards node that is x = 50 - 170 = -120, in
    // line with the unit picture below.
    Panel(&view._coinRewardText->transform(), "coinIcon", Sprite::Circle(), palette::Gold, Anchor::Center(),
          {-170, 0}, {70, 70});
    view._unitRewardImage = &Panel(&rewards.transform(), "unitRewardImage", Sprite::Circle(), Color::White(),
                                   Anchor::Center(), {-120, -60}, {100, 100});
    // The count sits on the icon's corner, inside it, like a badge.
    Text(&view._unitRewardImage->transform(), "unitRewardCount", "x1", 34, palette::Text,
         Anchor{{1, 0}, {1, 0}}, {-26, 20}, {52, 40})
        .bold = true;

    // Built active; the popup's OnOpen hides it, and a tap on the chest of an unbeaten boss brings
    // it up.
    Image& detail = Panel(c, "rewardDetail", Sprite::Rounded(24), palette::Backdrop, Anchor::Center(),
                          {0, -480}, {760, 110});
    Text(&detail.transform(), "label", "Beat the boss to open its chest", 46, palette::Text,
         Anchor::Stretch());
    view._rewardDetail = &detail.gameObject();

    view._fightButton =
        &TextButton(c, "fightButton", "FIGHT", palette::Bad, Anchor::Bottom(), {0, 140}, {460, 160});
    CloseButton::Build(c, view);
    return root;
}

GameObject& BossWarningPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::BOSS_WARNING_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<BossWarningPopup>();
    // Alpha 170 of 255 leaves about a third of the screen behind showing through the dark red.
    Backdrop(&root.transform(), Color::FromBytes(40, 0, 0, 170));

    Image& title = Panel(&root.transform(), "warningTitle", Sprite::Plain(), WARNING_RED, Anchor::Center(),
                         {0, 300}, {1080, 220});
    Label& caption = Text(&title.transform(), "label", "WARNING!", 140, palette::Text, Anchor::Stretch());
    caption.bold = true;
    view._warningTitle = &title;

    // The node is only the point the sparks start from, so its 10 by 10 size does not limit them.
    GameObject& sparks = Node(&root.transform(), "particleSystem", Anchor::Center(), {0, 200}, {10, 10});
    auto& emitter = sparks.AddComponent<UIParticleEmitter>();
    emitter.particleSprite = Sprite::Circle(Color::FromBytes(255, 120, 60));
    emitter.particleSize = {36, 36};
    // Fades each spark to nothing over its life, so it does not vanish abruptly.
    emitter.endColor = Color::White().WithAlpha(0);
    emitter.startLifetime = 1.2f;
    emitter.startSpeed = 1400;
    // The sparks follow scaled game time, so slowing or pausing the game slows or freezes them
    // too.
    emitter.useUnscaledTime = false;
    emitter.AddBurst(0, 40);
    view._particleSystem = &emitter;

    // The figure and the name hang under one node, so the view can move or scale them together
    // through _bossView.
    GameObject& boss = Node(&root.transform(), "bossView", Anchor::Center(), {0, 0}, {900, 900});
    view._unitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&boss.transform(), Anchor::Center(), {0, -200}, 600);
    Label& name = Text(&boss.transform(), "nameText", "", 96, palette::Accent, Anchor::Center(), {0, -320},
                       {1000, 140});
    name.bold = true;
    view._nameText = &name;
    view._bossView = &boss;
    return root;
}

// Has no close button, because the screen closes itself when the coins land.
GameObject& BossModeRewardPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::BOSS_MODE_REWARD_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<BossModeRewardPopup>();
    Image& card = ViewCard(root, {900, 900});
    // Besides showing the balance, this bar's icon is the target of the coin flight that Init
    // starts.
    view._coinBar = &CoinBar::Build(&root.transform());
    Transform* c = &card.transform();
    CardTitle(c, "CHEST OPENED", false);
    view._unitRewardImage = &Panel(c, "unitRewardImage", Sprite::Circle(), Color::White(), Anchor::Center(),
                                   {0, 100}, {260, 260});
    Image& coin =
        Panel(c, "coinIcon", Sprite::Circle(), palette::Gold, Anchor::Center(), {-150, -160}, {110, 110});
    // The flight starts from this icon's position, so moving the icon moves the start as well.
    view._coinIconTf = &RectOf(coin.gameObject());
    view._coinRewardText =
        &Text(c, "coinRewardText", "0", 80, palette::Accent, Anchor::Center(), {60, -160}, {400, 120});
    return root;
}

// These names must be the ones the screens are opened by: the boss list opens the warning, and
// OpenFor the reward screen, through the same constants.
void BossModeViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::BOSS_MODE_POPUP, BossModePopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::BOSS_WARNING_POPUP, BossWarningPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::BOSS_MODE_REWARD_POPUP, BossModeRewardPopup::Build);
}

}  // namespace Quillfen
