/*
 * Builds the arena's screens, bars and list rows in code and registers the screens and rows by
 * name. Each Build makes a node tree under the given parent, adds the view component and stores
 * the widgets that the view changes later in its private fields. Positions are offsets from the
 * anchor with y pointing up, and on a stretched anchor the size is the difference from the
 * parent's size. The list popups load their row template by the same name that PVPViews::Register
 * uses, so the two must stay in step.
 */
#include "game/UI/PVP/PVPViews.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticleEmitter.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Other/PopupAnimator.h"
#include "game/UI/PVP/NoEnergyPopup.h"
#include "game/UI/PVP/PVPBattleBar.h"
#include "game/UI/PVP/PVPMatchPopup.h"
#include "game/UI/PVP/PVPMenu.h"
#include "game/UI/PVP/PVPPointBar.h"
#include "game/UI/PVP/PVPPointFlyUI.h"
#include "game/UI/PVP/PVPRankingItemView.h"
#include "game/UI/PVP/PVPRankingPopup.h"
#include "game/UI/PVP/PVPResultPopup.h"
#include "game/UI/PVP/PVPRewardItemView.h"
#include "game/UI/PVP/PVPRewardPopup.h"
#include "game/UI/PVP/SelectModePopup.h"
#include "game/UI/Result/BonusSpin.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

// The podium rows: deep metal tints, so the names and points on them read.
constexpr Color GOLD_ROW = Color::FromBytes(128, 94, 18);
constexpr Color SILVER_ROW = Color::FromBytes(96, 104, 126);
constexpr Color BRONZE_ROW = Color::FromBytes(120, 70, 36);
// Blue stands for the player and red for the opponent on the match screen, in the fight's name
// plate and on the battle bar, so a change here recolours all three.
constexpr Color BLUE_SIDE = Color::FromBytes(64, 140, 240);
constexpr Color RED_SIDE = Color::FromBytes(226, 70, 64);
// Shared by the energy counter of the ladder popup and the picture in the out-of-energy popup.
constexpr Color ENERGY = Color::FromBytes(120, 220, 255);

// A list that only makes the rows on screen.
RecyclingList& List(Transform* card, float rowHeight, Vec2 position, Vec2 inset) {
    // The panel is fully transparent and is there to catch input: as a raycast target it also
    // takes drags that start in the gaps between rows. As the anchor is stretched, inset is
    // negative: it says how much smaller than the card the list is.
    Image& list = Panel(card, "scrollView", Sprite::Plain(), Color::White().WithAlpha(0), Anchor::Stretch(),
                        position, inset);
    list.raycastTarget = true;
    auto& scroll = list.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // The content spans the list's width, hangs from its top edge and starts with no height.
    GameObject& content = Node(&list.transform(), "content", Anchor{{0, 1}, {1, 1}}, {}, {0, 0});
    // With the pivot on the top edge the content grows downwards only. Around a centred pivot, a
    // height of 2000 would push 1000 above the top of the list.
    RectOf(content).SetPivot({0.5f, 1});
    scroll.content = &RectOf(content);
    auto& recycler = list.gameObject().AddComponent<RecyclingList>();
    // Must equal the height the row's own Build uses. Both callers pass the PVPViews constant that
    // the row builder reads, so changing the constant keeps list and row together.
    recycler.cellHeight = rowHeight;
    recycler.spacing = 10;
    recycler.paddingTop = 10;
    recycler.paddingBottom = 10;
    return recycler;
}

}  // namespace

// A pill with the ladder's shield and the shown ladder points.
PVPPointBar& PVPPointBar::Build(Transform* parent, Anchor anchor, Vec2 position) {
    Image& pill = Panel(parent, "pvpPointBar", Sprite::Rounded(50), Color::FromBytes(16, 18, 30, 220), anchor,
                        position, {420, 110});
    auto& bar = pill.gameObject().AddComponent<PVPPointBar>();
    // The icon is 88 wide around -155, so it ends at -111; the text box is 300 wide around 40 and
    // starts at -110. The two therefore meet without overlapping inside the 420 wide pill.
    bar._icon = &LadderPointIcon(&pill.transform(), "icon", Anchor::Center(), {-155, 0}, 88);
    bar._text =
        &Text(&pill.transform(), "text", "0", 56, palette::Text, Anchor::Center(), {40, 0}, {300, 90});
    bar._text->bold = true;
    return bar;
}

GameObject& SelectModePopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::SELECT_MODE_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<SelectModePopup>();
    Image& card = BasePopup::BuildCard(view, root, {940, 1000});
    Transform* c = &card.transform();
    CardTitle(c, "ARENA");
    Text(c, "subtitle", "Fight other players' armies", 50, palette::Text, Anchor::Top(), {0, -210},
         {860, 90});
    Panel(c, "arenaIcon", Sprite::Circle(), RED_SIDE, Anchor::Center(), {0, 110}, {260, 260});

    // This group and disableGroup both cover the whole card, and their buttons sit at the same
    // height above its bottom edge. Shown together they would overlap, so the view keeps a
    // reference to each group to switch them.
    GameObject& active = Node(c, "activeGroup", Anchor::Stretch(), {}, {0, 0});
    view._activeGroup = &active;
    view._startButton = &TextButton(&active.transform(), "startButton", "PLAY", palette::Good,
                                    Anchor::Bottom(), {0, 160}, {460, 160});

    GameObject& disabled = Node(c, "disableGroup", Anchor::Stretch(), {}, {0, 0});
    view._disableGroup = &disabled;
    view._lockText = &Text(&disabled.transform(), "lockText", "", 56, palette::Text, Anchor::Bottom(),
                           {0, 360}, {860, 90});
    view._unlockButton = &TextButton(&disabled.transform(), "unlockButton", "UNLOCK NOW", palette::Accent,
                                     Anchor::Bottom(), {0, 160}, {560, 160});
    AdMark(&view._unlockButton->transform());
    CloseButton::Build(c, view);
    return root;
}

GameObject& PVPRankingItemView::Build(Transform* parent) {
    GameObject& root =
        Node(parent, "PVPRankingItemView", Anchor{{0, 1}, {1, 1}}, {}, {0, PVPViews::RANKING_ROW_HEIGHT});
    auto& item = root.AddComponent<PVPRankingItemView>();
    item._rectTransform = &RectOf(root);
    // The inset leaves 12 free at each side and 6 above and below. With the list's spacing of 10,
    // neighbouring rows appear 6 + 10 + 6 = 22 apart. The image stays white so that it doesn't
    // tint the sprites below.
    Image& back = Panel(&root.transform(), "bgImage", Sprite::Rounded(24), Color::White(), Anchor::Stretch(),
                        {}, {-24, -12});
    back.raycastTarget = true;  // a drag on a row scrolls the list
    item._bgImage = &back;
    // The colours are baked into four ready sprites, so a row that is reused for another place
    // needs only a different sprite, not a new tint.
    item._top1BgSprite = Sprite::Rounded(24, GOLD_ROW);
    item._top2BgSprite = Sprite::Rounded(24, SILVER_ROW);
    item._top3BgSprite = Sprite::Rounded(24, BRONZE_ROW);
    item._normalBgSprite = Sprite::Rounded(24, palette::Row);
    Transform* r = &back.transform();

    // Pointers to the three fields let one loop fill them: i = 0 makes the medal for place 1,
    // names it top1Icon and stores it in _top1Icon.
    Ref<GameObject>* icons[] = {&item._top1Icon, &item._top2Icon, &item._top3Icon};
    for (int i = 0; i < 3; ++i)
        *icons[i] = &Medal(r, "top" + std::to_string(i + 1) + "Icon", i + 1, {-400, 0}, 120);
    // Centred on the same spot as the medals, so a row should show either a medal or this number.
    Label& rank = Text(r, "rankingText", "", 52, palette::Text, Anchor::Center(), {-400, 0}, {160, 90});
    rank.bold = true;
    item._rankingText = &rank;
    // The first place has its own name label, gold, bold and larger, in the same box as the normal
    // one. Both start out empty.
    Label& top1 = Text(r, "top1NameText", "", 56, palette::Gold, Anchor::Center(), {-60, 0}, {480, 90});
    top1.hAlign = EHAlign::Left;
    top1.bold = true;
    item._top1NameText = &top1;
    Label& name = Text(r, "normalNameText", "", 50, palette::Text, Anchor::Center(), {-60, 0}, {480, 90});
    name.hAlign = EHAlign::Left;
    item._normalNameText = &name;
    // The icon reaches from 218 to 282 and the left-aligned points start at 280, so the number
    // follows the icon directly whatever its length.
    LadderPointIcon(r, "pointIcon", Anchor::Center(), {250, 0}, 64);
    Label& points = Text(r, "pointText", "", 50, palette::Text, Anchor::Center(), {370, 0}, {180, 90});
    points.hAlign = EHAlign::Left;
    item._pointText = &points;
    return root;
}

GameObject& PVPRankingPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::PVP_RANKING_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<PVPRankingPopup>();
    // Looked up by the name under which Register stores PVPRankingItemView::Build.
    view._pvpRankingItemViewPf = Oxbrace::ViewTemplates::Load(PVPViews::RANKING_ITEM);
    Image& card = BasePopup::BuildCard(view, root, {1000, 1640}, {0, -40});
    Transform* c = &card.transform();
    CardTitle(c, "ARENA LADDER");

    Image& energy =
        Panel(c, "energy", Sprite::Rounded(40), palette::Backdrop, Anchor::Top(), {-260, -220}, {300, 90});
    Panel(&energy.transform(), "icon", Sprite::Circle(), ENERGY, Anchor::Center(), {-100, 0}, {60, 60});
    view._energyText =
        &Text(&energy.transform(), "energyText", "", 52, palette::Text, Anchor::Center(), {40, 0}, {200, 80});
    view._rewardsButton =
        &TextButton(c, "rewardsButton", "REWARDS", palette::Accent, Anchor::Top(), {250, -220}, {340, 110});

    // In the 1000 by 1640 card this makes the list 960 wide and 1000 high, moved up by 20.
    view._scroller = &List(c, PVPViews::RANKING_ROW_HEIGHT, {0, 20}, {-40, -640});

    // The player's own place, pinned under the list.
    GameObject& mine =
        Node(c, "myPVPRankingItemView", Anchor::Bottom(), {0, 330}, {960, PVPViews::RANKING_ROW_HEIGHT});
    GameObject& row = PVPRankingItemView::Build(&mine.transform());
    // Build made this row for a list, hung from the top with a fixed height. Here it is stretched
    // over its holder instead. The size has to be zeroed as well, because on stretched anchors the
    // old row height would be added to that of the holder.
    RectOf(row).SetAnchorMin({0, 0});
    RectOf(row).SetAnchorMax({1, 1});
    RectOf(row).SetSizeDelta({0, 0});
    view._myPVPRankingItemView = row.GetComponent<Quillfen::PVPRankingItemView>();

    view._fightButton =
        &TextButton(c, "fightButton", "FIGHT", palette::Bad, Anchor::Bottom(), {0, 140}, {460, 160});
    CloseButton::Build(c, view);
    return root;
}

GameObject& PVPRewardItemView::Build(Transform* parent) {
    GameObject& root =
        Node(parent, "PVPRewardItemView", Anchor{{0, 1}, {1, 1}}, {}, {0, PVPViews::REWARD_ROW_HEIGHT});
    auto& item = root.AddComponent<PVPRewardItemView>();
    item._rectTransform = &RectOf(root);
    Image& back = Panel(&root.transform(), "back", Sprite::Rounded(24), palette::Row, Anchor::Stretch(), {},
                        {-24, -12});
    back.raycastTarget = true;
    Transform* r = &back.transform();

    GameObject& reward = Node(r, "reward", Anchor::Stretch(), {}, {0, 0});
    // The group fades whatever hangs under the reward node: the points, the picture and the
    // amount. The claim button and the two status tags are children of the back panel instead, so
    // they keep full strength while a locked reward is dimmed.
    item._rewardCanvasGroup = &reward.AddComponent<engine::CanvasGroup>();
    Transform* w = &reward.transform();
    // The points that reach the milestone, then the reward: its picture over its amount or name.
    LadderPointIcon(w, "pointIcon", Anchor::Center(), {-405, 0}, 70);
    Label& points = Text(w, "pointText", "", 50, palette::Text, Anchor::Center(), {-270, 0}, {180, 90});
    points.hAlign = EHAlign::Left;
    points.bold = true;
    item._pointText = &points;
    // The three pictures share one centre, and UpdateUI switches on the one that fits the reward
    // type. The size given here doesn't last for coins, which take the native size of their icon
    // when shown.
    item._coinImage =
        &Panel(w, "coinImage", Sprite::Circle(), Color::White(), Anchor::Center(), {-40, 22}, {100, 100});
    item._unitImage =
        &Panel(w, "unitImage", Sprite::Circle(), Color::White(), Anchor::Center(), {-40, 22}, {110, 110});
    item._mapImage =
        &Panel(w, "mapImage", Sprite::Rounded(16), Color::White(), Anchor::Center(), {-40, 22}, {190, 104});
    // The font size passed here is 0 because ShrinkToFit sets the range, from 26 up to 42.
    Label& amount = Text(w, "coinText", "", 0, palette::Accent, Anchor::Center(), {-40, -60}, {280, 50});
    amount.bold = true;
    ShrinkToFit(amount, 26, 42);  // a map's name is longer than a coin amount
    item._coinText = &amount;

    // The button and the claimed and locked tags occupy the same 240 by 110 box. Nothing is hidden
    // here; UpdateUI shows each one only for its own status, so a row needs Init before it looks
    // right.
    item._claimButton =
        &TextButton(r, "claimButton", "CLAIM", palette::Good, Anchor::Center(), {300, 0}, {240, 110});
    GameObject& claimed = Node(r, "claimedGroup", Anchor::Center(), {300, 0}, {240, 110});
    Panel(&claimed.transform(), "back", Sprite::Rounded(30), palette::CardEdge, Anchor::Stretch(), {},
          {0, 0});
    Text(&claimed.transform(), "label", "CLAIMED", 44, palette::Text, Anchor::Stretch());
    item._claimedGroup = &claimed;
    GameObject& locked = Node(r, "lockGroup", Anchor::Center(), {300, 0}, {240, 110});
    Panel(&locked.transform(), "back", Sprite::Rounded(30), palette::Locked, Anchor::Stretch(), {}, {0, 0});
    Text(&locked.transform(), "label", "LOCKED", 44, palette::Text, Anchor::Stretch());
    item._lockGroup = &locked;
    return root;
}

GameObject& PVPRewardPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::PVP_REWARD_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<PVPRewardPopup>();
    view._pf = Oxbrace::ViewTemplates::Load(PVPViews::REWARD_ITEM);
    Image& card = BasePopup::BuildCard(view, root, {1000, 1560}, {0, -60});
    // A child of the root rather than of the card, so its place doesn't depend on the card's size
    // or offset. The popup hands it to each row it binds as the target of the coin flight.
    view._coinBar = &CoinBar::Build(&root.transform());
    Transform* c = &card.transform();
    CardTitle(c, "ARENA REWARDS");
    // In the 1000 by 1560 card the list is 1280 high. Moving it down by 60 turns the even margins
    // of 140 into 200 at the top, where the title sits, and 80 at the bottom.
    view._scroller = &List(c, PVPViews::REWARD_ROW_HEIGHT, {0, -60}, {-40, -280});
    CloseButton::Build(c, view);
    return root;
}

GameObject& NoEnergyPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::NO_ENERGY_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<NoEnergyPopup>();
    Image& card = BasePopup::BuildCard(view, root, {900, 860});
    Transform* c = &card.transform();
    CardTitle(c, "OUT OF ENERGY");
    Text(c, "message", "Watch an ad for more fights today", 50, palette::Text, Anchor::Center(), {0, 120},
         {820, 140});
    Panel(c, "energyIcon", Sprite::Circle(), ENERGY, Anchor::Center(), {0, -40}, {140, 140});
    // Built without a caption; the label is fetched with CaptionOf below so that the view can
    // write the text itself.
    Button& ads = TextButton(c, "adsButton", "", palette::Good, Anchor::Bottom(), {0, 140}, {460, 150});
    AdMark(&ads.transform());
    view._adsButton = &ads;
    view._adsButtonText = &CaptionOf(ads);
    CloseButton::Build(c, view);
    return root;
}

GameObject& PVPResultPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::PVP_RESULT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<PVPResultPopup>();
    // Builds the part shared with the normal result screen. The point bar is added after it and
    // belongs to this class alone; CollectReward uses it as the target of the flight.
    ResultPopup::BuildResultCard(view, root);
    // Over the backdrop: the ladder points fly to it.
    view._pvpPointBar = &PVPPointBar::Build(&root.transform(), Anchor::Top(), CoinBar::HOME_PLACE);
    return root;
}

GameObject& PVPPointFlyUI::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::PVP_POINT_FLY_UI, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<PVPPointFlyUI>();
    view._uiLayer = Oxbrace::EUILayer::AlwaysOnTop;  // the points fly over the popup that paid them
    // Uses the same flight setup as the coins, with the ladder's shield as the flying picture at
    // 70 by 70.
    CoinFlyUI::BuildFlight(view, LadderPointSprite(), {70, 70});
    return root;
}

namespace {
// One side of the match screen: the name, the showcase unit standing on a plate, and three icons.
struct Side {
    // Carries the widgets of one side from MatchSide to Build, which copies them into the matching
    // fields of the view.
    Label* name;
    Quillfen::UnitSkeletonGraphic* usg;
    std::vector<Ref<Image>> icons;
};

// Everything is placed relative to y, the middle of the plate, so both sides have the same layout.
// For the player y is -520: the plate covers -820 to -220 and the name sits at -290. The prefix
// keeps the node names of the two sides apart.
Side MatchSide(Transform* parent, const std::string& prefix, Color color, float y) {
    Side side{};
    Panel(parent, prefix + "Plate", Sprite::Rounded(40), color.WithAlpha(0.35f), Anchor::Center(), {0, y},
          {1000, 600});
    side.name =
        &Text(parent, prefix + "NameText", "", 72, palette::Text, Anchor::Center(), {0, y + 230}, {900, 110});
    side.name->bold = true;
    side.usg = &UnitSkeletonGraphic::Build(parent, Anchor::Center(), {-220, y - 200}, 380);
    for (int i = 0; i < Quillfen::PVPMatchPopup::ICONS_PER_SIDE; ++i) {
        // The centres lie 150 apart, at x = -10, 140 and 290 for the first three icons. Being 130
        // wide, they leave gaps of 20.
        Image& icon =
            Panel(parent, prefix + "UnitIcon" + std::to_string(i), Sprite::Circle(), Color::White(),
                  Anchor::Center(), {140.0f + 150.0f * static_cast<float>(i) - 150, y - 60}, {130, 130});
        // Hidden until the view has a unit to show, so an unused place doesn't appear as a white
        // circle.
        icon.gameObject().SetActive(false);
        side.icons.emplace_back(&icon);
    }
    return side;
}

}  // namespace

GameObject& PVPMatchPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::PVP_MATCHING_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<PVPMatchPopup>();
    view._uiLayer = Oxbrace::EUILayer::Menu;
    Backdrop(&root.transform(), Color::FromBytes(18, 20, 34));
    Transform* r = &root.transform();

    Side user = MatchSide(r, "user", BLUE_SIDE, -520);
    view._userNameText = user.name;
    view._userUSG = user.usg;
    view._userUnitIcons = user.icons;

    // The opponent's widgets get a parent of their own, so the view can show or hide that whole
    // side at once. The player's side hangs directly from the root.
    GameObject& enemy = Node(r, "enemyGroup", Anchor::Stretch(), {}, {0, 0});
    Side foe = MatchSide(&enemy.transform(), "enemy", RED_SIDE, 520);
    view._enemyGroup = &enemy;
    view._enemyNameText = foe.name;
    view._enemyUSG = foe.usg;
    view._enemyUnitIcons = foe.icons;

    // This text and the countdown below it lie at 60 and -60, in the band from -220 to 220 that
    // the two plates leave free.
    view._matchingEnemyText =
        &Text(r, "matchingEnemyText", "", 70, palette::Accent, Anchor::Center(), {0, 60}, {1000, 110});
    Label& count = Text(r, "countDownText", "0", 120, palette::Text, Anchor::Center(), {0, -60}, {400, 150});
    count.bold = true;
    view._countDownText = &count;
    Text(r, "versus", "VS", 90, palette::Bad, Anchor::Center(), {400, 0}, {200, 130}).bold = true;
    return root;
}

// The tug-of-war bar: the blue share fills from the left, the red from the right, and the marker stands
// where they meet.
PVPBattleBar& PVPBattleBar::Build(Transform* parent) {
    GameObject& holder = Node(parent, "bar", Anchor::Top(), {0, -330}, {900, 80});
    auto& bar = holder.AddComponent<PVPBattleBar>();
    // Larger than the bar by 16 in each direction, which leaves a dark rim of 8 around the fills.
    Panel(&holder.transform(), "back", Sprite::Rounded(30), Color::FromBytes(12, 14, 24), Anchor::Stretch(),
          {}, {16, 16});
    Image& blue =
        Panel(&holder.transform(), "blueFill", Sprite::Rounded(26), BLUE_SIDE, Anchor::Stretch(), {}, {0, 0});
    blue.type = Image::EType::Filled;
    blue.fillMethod = Image::EFillMethod::Horizontal;
    blue.fillOrigin = 0;
    bar._blueFill = &blue;
    Image& red =
        Panel(&holder.transform(), "redFill", Sprite::Rounded(26), RED_SIDE, Anchor::Stretch(), {}, {0, 0});
    red.type = Image::EType::Filled;
    red.fillMethod = Image::EFillMethod::Horizontal;
    // The opposite origin to the blue fill. Both images cover the full bar, so they meet without a
    // gap or overlap only while their fill amounts add up to 1.
    red.fillOrigin = 1;
    bar._redFill = &red;
    // The two marks sit at the ends of the 900 wide bar, and the marker's place can be read
    // between them. A blue share of 0.6 gives -450 + 0.6 * 900 = 90, which is where the blue fill
    // ends.
    bar._leftPos = &RectOf(Node(&holder.transform(), "leftPos", Anchor::Center(), {-450, 0}, {10, 10}));
    bar._rightPos = &RectOf(Node(&holder.transform(), "rightPos", Anchor::Center(), {450, 0}, {10, 10}));
    // Paler than the fills, so the marker stands out on either colour. It starts out blue, and its
    // image is white to leave the sprite's colour unchanged.
    bar._bluePointSprite = Sprite::Circle(Color::FromBytes(150, 200, 255));
    bar._redPointSprite = Sprite::Circle(Color::FromBytes(255, 160, 150));
    bar._pointImage = &Panel(&holder.transform(), "pointImage", bar._bluePointSprite, Color::White(),
                             Anchor::Center(), {}, {110, 110});
    return bar;
}

GameObject& PVPMenu::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::PVP_MENU, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<PVPMenu>();
    view._uiLayer = Oxbrace::EUILayer::Menu;
    Transform* r = &root.transform();

    Image& names = Panel(r, "names", Sprite::Rounded(30), Color::FromBytes(16, 18, 30, 200), Anchor::Top(),
                         {0, -200}, {1000, 120});
    // The players' names differ much in length; a long one shrinks rather than wraps.
    auto name = [&](const char* labelName, Color color, float x) -> Label* {
        Label& label = Text(&names.transform(), labelName, "", 0, color, Anchor::Center(), {x, 0}, {400, 90});
        label.bold = true;
        ShrinkToFit(label, 28, 54);
        return &label;
    };
    // With boxes 400 wide, the names cover -470 to -70 and 70 to 470. That leaves 20 on each side
    // of the 100 wide VS label, which is why a long name has to shrink.
    view._userNameText = name("userNameText", BLUE_SIDE, -270);
    view._enemyNameText = name("enemyNameText", RED_SIDE, 270);
    Text(&names.transform(), "versus", "VS", 50, palette::Text, Anchor::Center(), {}, {100, 100}).bold = true;

    // The view keeps the bar's game object, not the component, and the bar starts hidden; the
    // countdown group below is left visible.
    view._bar = &PVPBattleBar::Build(r).gameObject();
    view._bar->SetActive(false);

    GameObject& count = Node(r, "countDownGroup", Anchor::Center(), {0, 0}, {900, 300});
    Panel(&count.transform(), "back", Sprite::Rounded(40), Color::FromBytes(16, 18, 30, 170),
          Anchor::Stretch(), {}, {0, 0});
    Label& text = Text(&count.transform(), "countDownText", "", 140, palette::Accent, Anchor::Stretch());
    text.bold = true;
    view._countDownText = &text;
    view._countDownGroup = &count;

    view._surrenderButton =
        &TextButton(r, "surrenderButton", "GIVE UP", palette::Bad, Anchor::Bottom(), {380, 200}, {260, 110});
    return root;
}

// Ties each name to the function that builds it and has to run before one of these names is
// loaded. The two row templates come ahead of the popups whose builders load them. PVPPointBar and
// PVPBattleBar have no entry because other builders call them directly. A new screen needs a line
// here besides its Build.
void PVPViews::Register() {
    Oxbrace::ViewTemplates::Register(RANKING_ITEM, PVPRankingItemView::Build);
    Oxbrace::ViewTemplates::Register(REWARD_ITEM, PVPRewardItemView::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::SELECT_MODE_POPUP, SelectModePopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::PVP_RANKING_POPUP, PVPRankingPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::PVP_REWARD_POPUP, PVPRewardPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::NO_ENERGY_POPUP, NoEnergyPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::PVP_RESULT_POPUP, PVPResultPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::PVP_POINT_FLY_UI, PVPPointFlyUI::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::PVP_MATCHING_POPUP, PVPMatchPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::PVP_MENU, PVPMenu::Build);
}

}  // namespace Quillfen
