/*
 * Builds the node trees of six popups and registers each builder under its UI name. Every Build
 * here makes a root stretched over the parent, adds the view component to it, lays out a card with
 * its widgets and stores the addresses of those parts in the view. The stored references are the
 * link between layout and behaviour, so the view reaches a part without searching for its node by
 * name. The order inside a Build matters: the view has to exist before the card, because the card
 * builders take it as an argument. Texts given here are starting values that a view can overwrite,
 * as the reward popup does in Awake and Init.
 */
#include "game/UI/Result/ResultViews.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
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

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

}  // namespace

// The size {0, 0} does not make the root empty: with stretched anchors it is added to the parent's
// size, so zero fills the parent exactly. The card is filled by BuildResultCard, which takes the
// view as a parameter so that another popup with the same parts can reuse it; the coin bar is
// added separately.
GameObject& ResultPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::RESULT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<ResultPopup>();
    BuildResultCard(view, root);
    view._coinBar = &CoinBar::Build(&root.transform());  // over the backdrop: the coins fly to it
    return root;
}

GameObject& RefundPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::REFUND_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<RefundPopup>();
    Image& card = BasePopup::BuildCard(view, root, {900, 900});
    // The bar hangs under the root, not the card, and is built after the card, so it too lies over
    // the backdrop.
    view._coinBar = &CoinBar::Build(&root.transform());
    CardTitle(&card.transform(), "SELL UNIT");
    // The view keeps the icon's rect rather than its image, so it works with the icon's place and
    // size, not with its sprite.
    view._coinIcon = &RectOf(Panel(&card.transform(), "coinIcon", Sprite::Circle(), palette::Accent,
                                   Anchor::Center(), {0, 130}, {160, 160})
                                 .gameObject());
    // The ad button is placed at 300 and the plain one at 120. The 180 units between them exceed
    // both heights, 150 and 130, so the two do not overlap; keep that margin when resizing either.
    Button& ads = TextButton(&card.transform(), "adsButton", "0", palette::Good, Anchor::Bottom(), {0, 300},
                             {560, 150});
    AdMark(&ads.transform());
    view._adsButton = &ads;
    // The label is kept next to the button so that the view can replace the starting "0" without
    // looking for it among the button's children.
    view._adsButtonText = &CaptionOf(ads);
    Button& collect = TextButton(&card.transform(), "collectButton", "COLLECT", palette::CardEdge,
                                 Anchor::Bottom(), {0, 120}, {560, 130});
    view._collectButton = &collect;
    view._collectButtonText = &CaptionOf(collect);
    // Closing here keeps the unit: only the two paying buttons sell.
    view._closeButton = CloseButton::Build(&card.transform(), view).GetComponent<Button>();
    return root;
}

// Same skeleton as the refund card, but taller to make room for the unit and its info, and left
// with an OK button instead of a corner close button.
GameObject& MergeUnitPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::MERGE_UNIT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<MergeUnitPopup>();
    Image& card = BasePopup::BuildCard(view, root, {900, 1200});
    view._coinBar = &CoinBar::Build(&root.transform());
    CardTitle(&card.transform(), "NEW UNIT!", false);
    // The unit cheers under the title, its raised weapon clear of it.
    view._unitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&card.transform(), Anchor::Center(), {0, 10}, 300);
    view._unitInfoUI = &UnitInfoUI::Build(&card.transform(), Anchor::Center(), {0, -70}, false, true);
    Button& ads = TextButton(&card.transform(), "adsButton", "0", palette::Good, Anchor::Bottom(), {0, 300},
                             {560, 150});
    AdMark(&ads.transform());
    view._adsButton = &ads;
    view._adsButtonText = &CaptionOf(ads);
    // There is no separate coin picture on this card, so the ad button's own rect takes the role
    // that the coin circle has on the refund card.
    view._coinIcon = &RectOf(ads.gameObject());
    view._okButton = &TextButton(&card.transform(), "okButton", "OK", palette::CardEdge, Anchor::Bottom(),
                                 {0, 120}, {380, 130});
    return root;
}

// This card makes no offer: it has neither an ad button nor a coin bar, and the view's close
// button is the one labelled OK.
GameObject& FreeUnitPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::FREE_UNIT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<FreeUnitPopup>();
    Image& card = BasePopup::BuildCard(view, root, {900, 1100});
    CardTitle(&card.transform(), "YOU GOT", false);
    view._unitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&card.transform(), Anchor::Center(), {0, -30}, 300);
    view._quantityText = &Text(&card.transform(), "quantityText", "x1", 72, palette::Text, Anchor::Center(),
                               {290, 60}, {200, 100});
    view._unitInfoUI = &UnitInfoUI::Build(&card.transform(), Anchor::Center(), {0, -110}, false, true);
    view._closeButton = &TextButton(&card.transform(), "closeButton", "OK", palette::Good, Anchor::Bottom(),
                                    {0, 110}, {380, 130});
    return root;
}

// Unit rewards and other rewards have their own picture and count, so each can be laid out for its
// kind of icon; the popup shows one pair.
GameObject& RewardPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::REWARD_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<RewardPopup>();
    Image& card = BasePopup::BuildCard(view, root, {900, 1000});
    CardTitle(&card.transform(), "REWARD", false);
    // Both pictures are centred on {0, 120}, so they would cover each other if shown together;
    // RewardPopup::Init hides one of them. The circle is a starting sprite that Init replaces with
    // the reward's icon in the picture it shows.
    view._image = &Panel(&card.transform(), "image", Sprite::Circle(), Color::White(), Anchor::Center(),
                         {0, 120}, {240, 240});
    view._quantityText = &Text(&card.transform(), "quantityText", "0", 80, palette::Accent, Anchor::Center(),
                               {0, -70}, {600, 110});
    view._unitImage = &Panel(&card.transform(), "unitImage", Sprite::Circle(), Color::White(),
                             Anchor::Center(), {0, 120}, {280, 280});
    view._unitQuantityText = &Text(&card.transform(), "unitQuantityText", "x1", 72, palette::Text,
                                   Anchor::Center(), {250, 20}, {200, 100});
    // The caption is empty here because RewardPopup::Awake writes it from ADS_MULTIPLY.
    Button& ads =
        TextButton(&card.transform(), "adsButton", "", palette::Good, Anchor::Bottom(), {0, 300}, {560, 150});
    AdMark(&ads.transform());
    view._adsButton = &ads;
    view._adsButtonText = &CaptionOf(ads);
    // Init hides this button at the start of every opening and decides when it appears, so its
    // place below the ad button may stay empty for a while.
    view._closeButton = &TextButton(&card.transform(), "closeButton", "CLOSE", palette::CardEdge,
                                    Anchor::Bottom(), {0, 120}, {380, 130});
    return root;
}

// No corner close button is built here; LATER is the button for leaving without a rating.
GameObject& RateUsPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::RATE_US_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<RateUsPopup>();
    Image& card = BasePopup::BuildCard(view, root, {940, 800});
    CardTitle(&card.transform(), "ENJOYING THE GAME?", false);
    Text(&card.transform(), "message", "Tap a star to rate it", 56, palette::Text, Anchor::Center(), {0, 130},
         {860, 100});
    // Five stars, 160 apart and 150 wide, leave gaps of 10. Their x runs -320, -160, 0, 160, 320,
    // which is symmetric about the card's centre; another count needs a new starting x to stay
    // centred.
    for (int i = 0; i < 5; ++i) {
        GameObject* fill = nullptr;
        // StarButton hands back the filled star through its last argument, so fill can only be
        // stored after this call.
        view._starButtons.emplace_back(&StarButton(&card.transform(), "starButton" + std::to_string(i),
                                                   {-320.0f + 160.0f * static_cast<float>(i), -20}, 150,
                                                   fill));
        // Both lists grow once per turn, so index i means the same star in each.
        view._fillStars.emplace_back(fill);
    }
    view._remindLaterButton = &TextButton(&card.transform(), "remindLaterButton", "LATER", palette::CardEdge,
                                          Anchor::Bottom(), {0, 110}, {380, 120});
    return root;
}

// Only the functions are handed over; no popup is built at this point. The name used for
// registration is the same constant that Build gives its root node, so changing the constant
// changes both together.
void ResultViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::RESULT_POPUP, ResultPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::REFUND_POPUP, RefundPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::MERGE_UNIT_POPUP, MergeUnitPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::FREE_UNIT_POPUP, FreeUnitPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::RATE_US_POPUP, RateUsPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::REWARD_POPUP, RewardPopup::Build);
}

}  // namespace Quillfen
