/*
 * Builds the element trees of six popups in code and registers each builder under a UI path, so
 * that a popup can be created later from its name. The builders share one pattern: make a
 * stretched root node, add the view component to it, lay out a card, and store pointers to the
 * finished elements in the view's fields. They attach no click handlers themselves; they only set
 * layout, starting text and those pointers. PopupRoot, Title and CaptionOf carry the parts that
 * the smaller popups have in common, while the coin bar, bonus wheel, unit picture and unit stats
 * come from the shared widget functions.
 */
#include "app/ResultViews.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/SharedWidgets.h"
#include "app/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/Main/Define.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/PopupAnimator.h"
#include "game/UI/Result/BonusSpin.h"
#include "game/UI/Result/FreeUnitPopup.h"
#include "game/UI/Result/MergeUnitPopup.h"
#include "game/UI/Result/RateUsPopup.h"
#include "game/UI/Result/RefundPopup.h"
#include "game/UI/Result/ResultPopup.h"
#include "game/UI/Result/RewardPopup.h"
#include "game/UI/Unit/UnitInfoUI.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace app {

namespace {

using namespace engine;
using namespace app::ui;
using Quillfen::Define;


// Lays out backdrop, coin bar and card by itself instead of through PopupRoot, so a change to the
// common card look has to be made in both places. The view fields filled here are raw pointers
// into the tree under root, which means an element must not be destroyed while the view still uses
// it.
GameObject& BuildResultPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::RESULT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::ResultPopup>();
    Image& backdrop = Panel(&root.transform(), "backdrop", Sprite::Plain(), palette::Backdrop, Anchor::Stretch(), {},
                            {0, 0});
    // The backdrop takes pointer hits across the whole popup, so a tap beside the card does not
    // reach what lies beneath.
    backdrop.raycastTarget = true;
    view._coinBar = &CoinBarWidget(&root.transform());

    // At 960 units wide the card leaves 60 on each side of a 1080 wide canvas.
    Image& card = Panel(&root.transform(), "card", Sprite::Rounded(44), palette::CardEdge, Anchor::Center(), {0, -20},
                        {960, 1500});
    card.raycastTarget = true;
    // The negative size on a stretched element makes it 12 units smaller than the card in both
    // directions, which leaves a 6 unit rim of the edge colour. The corner radius drops by the
    // same 6, from 44 to 38, so the rim keeps an even width around the corners.
    Panel(&card.transform(), "face", Sprite::Rounded(38), palette::Card, Anchor::Stretch(), {}, {-12, -12});
    // The animator sits on the card and not on the root, and the rect handed over next is the
    // card's too, so the backdrop stays outside the animated element.
    view._animator = &card.gameObject().AddComponent<Quillfen::PopupAnimator>();
    view._tweenRectTf = &RectOf(card.gameObject());

    // The win and lose groups share one position and size and are both left active here. The view
    // receives both objects so that it can show the one that fits the result.
    GameObject& win = Node(&card.transform(), "winGroup", Anchor::Top(), {0, -110}, {900, 160});
    Label& winTitle = Text(&win.transform(), "title", "VICTORY", 120, palette::Accent, Anchor::Center(), {}, {900, 160});
    winTitle.bold = true;
    view._winGroup = &win;
    GameObject& lose = Node(&card.transform(), "loseGroup", Anchor::Top(), {0, -110}, {900, 160});
    Label& loseTitle = Text(&lose.transform(), "title", "DEFEAT", 120, palette::Bad, Anchor::Center(), {}, {900, 160});
    loseTitle.bold = true;
    view._loseGroup = &lose;

    // The position is where the figure's feet stand, because the picture widget puts its pivot at
    // the bottom centre. With height 300 the picture reaches from y = 260 to y = 560 on the card.
    view._unitSkeletonGraphic = &UnitPictureWidget(&card.transform(), Anchor::Center(), {0, 260}, 300);

    view._bonusSpin = &BonusWheelWidget(&card.transform(), {0, -120});

    Button& ads = TextButton(&card.transform(), "adsButton", "0", palette::Good, Anchor::Bottom(), {0, 330}, {560, 150});
    view._adsButton = &ads;
    // The caption is found by the child name "label", which is the name TextButton gives its text.
    // Renaming that child would break this lookup and the one in CaptionOf.
    view._adsButtonText = ads.transform().Find("label")->gameObject().GetComponent<Label>();
    // There is no separate coin picture on this button, so the button's own rect fills the field.
    // Code that reads a position from it gets the button's position. The collect button below is
    // treated the same way.
    view._adsCoinIcon = &RectOf(ads.gameObject());
    Button& collect = TextButton(&card.transform(), "collectButton", "COLLECT", palette::CardEdge, Anchor::Bottom(),
                                 {0, 140}, {560, 130});
    view._collectButton = &collect;
    view._collectButtonText = collect.transform().Find("label")->gameObject().GetComponent<Label>();
    view._collectCoinIcon = &RectOf(collect.gameObject());

    // The sound source is added to the popup's root, not to the wheel, and the view keeps the
    // pointer through which it can start and stop the loop.
    view._spinningWheelSFX = &BonusWheelSound(root);
    return root;
}


// The popup's root with its backdrop, and a card that pops in through the popup's animator.
Image& PopupRoot(Quillfen::BasePopup& view, GameObject& root, Vec2 cardSize, Vec2 cardPosition = {}) {
    // The view must already be a component of root when this is called, since the function only
    // fills its base popup fields. It returns the card, and callers parent their content to that,
    // so the content moves with the card when it is animated.
    Image& backdrop = Panel(&root.transform(), "backdrop", Sprite::Plain(), palette::Backdrop, Anchor::Stretch(), {},
                            {0, 0});
    backdrop.raycastTarget = true;
    Image& card = Panel(&root.transform(), "card", Sprite::Rounded(44), palette::CardEdge, Anchor::Center(),
                        cardPosition, cardSize);
    card.raycastTarget = true;
    Panel(&card.transform(), "face", Sprite::Rounded(38), palette::Card, Anchor::Stretch(), {}, {-12, -12});
    view._animator = &card.gameObject().AddComponent<Quillfen::PopupAnimator>();
    view._tweenRectTf = &RectOf(card.gameObject());
    return card;
}

// Works only for buttons made by TextButton or built the same way, with a direct child named
// "label" that carries a Label. Both lookups are dereferenced at once, so that child is a
// precondition.
Label& CaptionOf(Button& button) { return *button.transform().Find("label")->gameObject().GetComponent<Label>(); }

// The 860 unit width fits the narrowest card used here, 900, with 20 units to spare on each side.
// A narrower card would need a narrower title.
Label& Title(Transform* card, const std::string& text) {
    Label& title = Text(card, "title", text, 84, palette::Accent, Anchor::Top(), {0, -100}, {860, 120});
    title.bold = true;
    return title;
}

// Differs from the other popups in having a real coin picture, whose rect goes into the view, and
// a round close button besides its two text buttons.
GameObject& BuildRefundPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::REFUND_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::RefundPopup>();
    view._coinBar = &CoinBarWidget(&root.transform());
    Image& card = PopupRoot(view, root, {900, 900});
    Title(&card.transform(), "SELL UNIT");
    view._coinIcon = &RectOf(Panel(&card.transform(), "coinIcon", Sprite::Circle(), palette::Accent, Anchor::Center(),
                                   {0, 130}, {160, 160})
                                 .gameObject());
    Button& ads = TextButton(&card.transform(), "adsButton", "0", palette::Good, Anchor::Bottom(), {0, 300}, {560, 150});
    view._adsButton = &ads;
    view._adsButtonText = &CaptionOf(ads);
    Button& collect = TextButton(&card.transform(), "collectButton", "COLLECT", palette::CardEdge, Anchor::Bottom(),
                                 {0, 120}, {560, 130});
    view._collectButton = &collect;
    view._collectButtonText = &CaptionOf(collect);
    // Closing here keeps the unit: only the two paying buttons sell.
    Quillfen::CloseButton& close = CloseButtonWidget(&card.transform(), view, Anchor::Center(), {390, 390});
    // The close widget already links its button to this view. The view gets the same button as
    // well, so it can reach it without going through the widget.
    view._closeButton = close._button;
    return root;
}

// The unit's feet stand at y = 40 and the stats row is centred at y = -60, 80 units high, so its
// top edge at -20 leaves a gap of 60 under the feet.
GameObject& BuildMergeUnitPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::MERGE_UNIT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::MergeUnitPopup>();
    view._coinBar = &CoinBarWidget(&root.transform());
    Image& card = PopupRoot(view, root, {900, 1200});
    Title(&card.transform(), "NEW UNIT!");
    view._unitSkeletonGraphic = &UnitPictureWidget(&card.transform(), Anchor::Center(), {0, 40}, 340);
    // The two flags leave out the small icon and ask for the name line, since the large picture
    // above already shows the unit.
    view._unitInfoUI = &UnitInfoWidget(&card.transform(), Anchor::Center(), {0, -60}, false, true);
    Button& ads = TextButton(&card.transform(), "adsButton", "0", palette::Good, Anchor::Bottom(), {0, 300}, {560, 150});
    view._adsButton = &ads;
    view._adsButtonText = &CaptionOf(ads);
    view._coinIcon = &RectOf(ads.gameObject());
    view._okButton = &TextButton(&card.transform(), "okButton", "OK", palette::CardEdge, Anchor::Bottom(), {0, 120},
                                 {380, 130});
    return root;
}

// This popup has no coin bar and no ad button. Its OK button goes into the close field as a plain
// Button, with no CloseButton component to link it to the view, so closing is up to the view.
GameObject& BuildFreeUnitPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::FREE_UNIT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::FreeUnitPopup>();
    Image& card = PopupRoot(view, root, {900, 1100});
    Title(&card.transform(), "YOU GOT");
    view._unitSkeletonGraphic = &UnitPictureWidget(&card.transform(), Anchor::Center(), {0, 20}, 340);
    view._quantityText = &Text(&card.transform(), "quantityText", "x1", 72, palette::Text, Anchor::Center(), {260, 40},
                               {200, 100});
    view._unitInfoUI = &UnitInfoWidget(&card.transform(), Anchor::Center(), {0, -80}, false, true);
    view._closeButton = &TextButton(&card.transform(), "closeButton", "OK", palette::Good, Anchor::Bottom(), {0, 120},
                                    {380, 130});
    return root;
}

// Unit rewards and other rewards have their own picture and count, so each can be laid out for its
// kind of icon; the popup shows one pair.
GameObject& BuildRewardPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::REWARD_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::RewardPopup>();
    Image& card = PopupRoot(view, root, {900, 1000});
    Title(&card.transform(), "REWARD");
    // The general picture and the unit picture are both centred at (0, 120) and both left active,
    // so the view has to hide the pair that it does not use.
    view._image = &Panel(&card.transform(), "image", Sprite::Circle(), Color::White(), Anchor::Center(), {0, 120},
                         {240, 240});
    view._quantityText = &Text(&card.transform(), "quantityText", "0", 80, palette::Accent, Anchor::Center(),
                               {0, -70}, {600, 110});
    view._unitImage = &Panel(&card.transform(), "unitImage", Sprite::Circle(), Color::White(), Anchor::Center(),
                             {0, 120}, {280, 280});
    view._unitQuantityText = &Text(&card.transform(), "unitQuantityText", "x1", 72, palette::Text, Anchor::Center(),
                                   {200, 20}, {200, 100});
    // The caption starts empty, and the label still exists, so the view can fill it in through the
    // pointer taken below.
    Button& ads = TextButton(&card.transform(), "adsButton", "", palette::Good, Anchor::Bottom(), {0, 300}, {560, 150});
    view._adsButton = &ads;
    view._adsButtonText = &CaptionOf(ads);
    view._closeButton = &TextButton(&card.transform(), "closeButton", "CLOSE", palette::CardEdge, Anchor::Bottom(),
                                    {0, 120}, {380, 130});
    return root;
}

GameObject& BuildRateUsPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::RATE_US_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::RateUsPopup>();
    Image& card = PopupRoot(view, root, {940, 800});
    Title(&card.transform(), "ENJOYING THE GAME?");
    Text(&card.transform(), "message", "Tap a star to rate it", 56, palette::Text, Anchor::Center(), {0, 130},
         {860, 100});
    for (int i = 0; i < 5; ++i) {
        // Five stars, 160 apart and centred on the card: x runs -320, -160, 0, 160, 320. Each is
        // 140 wide, which leaves gaps of 20, and the outermost edge at 390 stays within the card's
        // half width of 470.
        Vec2 at{-320.0f + 160.0f * static_cast<float>(i), -20};
        Button& star = TextButton(&card.transform(), "starButton" + std::to_string(i), "", palette::CardEdge,
                                  Anchor::Center(), at, {140, 140});
        // Buttons and fills are added in the same pass, so index i means the same star in both
        // lists. Keep the two in step: the number of the tapped button then tells which fills to
        // show.
        view._starButtons.emplace_back(&star);
        Image& fill = Panel(&star.transform(), "fillStar", Sprite::Circle(), palette::Accent, Anchor::Center(), {},
                            {110, 110});
        // The fill covers most of its button. Without this it would be an extra hit target lying
        // over the star.
        fill.raycastTarget = false;
        view._fillStars.emplace_back(&fill.gameObject());
    }
    view._remindLaterButton = &TextButton(&card.transform(), "remindLaterButton", "LATER", palette::CardEdge,
                                          Anchor::Bottom(), {0, 110}, {380, 120});
    return root;
}

}  // namespace

// Hands over the builder functions without calling them, so no popup exists yet after this
// returns. Each path joins "UI/" with the same constant that names the popup's root, and the
// explicit std::string makes the + a concatenation even when the constant is a plain character
// pointer.
void RegisterResultViews() {
    Templates::Register(std::string("UI/") + Define::UIName::RESULT_POPUP, BuildResultPopup);
    Templates::Register(std::string("UI/") + Define::UIName::REFUND_POPUP, BuildRefundPopup);
    Templates::Register(std::string("UI/") + Define::UIName::MERGE_UNIT_POPUP, BuildMergeUnitPopup);
    Templates::Register(std::string("UI/") + Define::UIName::FREE_UNIT_POPUP, BuildFreeUnitPopup);
    Templates::Register(std::string("UI/") + Define::UIName::RATE_US_POPUP, BuildRateUsPopup);
    Templates::Register(std::string("UI/") + Define::UIName::REWARD_POPUP, BuildRewardPopup);
}

}  // namespace app
