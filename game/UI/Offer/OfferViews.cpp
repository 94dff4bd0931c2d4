/*
 * Builds the ad offers' views in code and wires each component's private references to the widgets
 * made for it. Register files the popup builders under the names the UI manager opens them by, and
 * the bubble under its own template key. The flying offers are instead built straight onto the
 * parent given to AddFlyOfferButtons, and the skills button onto its canvas together with the
 * walls it bounces between. Components look for their buttons in Awake, so the wiring done here
 * has to be in place by then.
 */
#include "game/UI/Offer/OfferViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/Main/GameLayers.h"
#include "game/Offer/BubbleOfferButton.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Offer/ExtraCashPopup.h"
#include "game/UI/Offer/ExtraUnitPopup.h"
#include "game/UI/Offer/FlyCoinOfferButton.h"
#include "game/UI/Offer/FlyUnitOfferButton.h"
#include "game/UI/Offer/SkillsOfferButton.h"
#include "game/UI/Offer/SkillsOfferPopup.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

// The skills offer button's frame keeps clear of the banner ad under the field and the level strip
// over it; its speed is in screen pixels a second.
constexpr float SKILLS_OFFER_BOTTOM_MARGIN = 140;
constexpr float SKILLS_OFFER_TOP_MARGIN = 420;
// At 60 frames a second this is about 3.7 pixels a step, more than RAY_LENGTH, so the button's ray
// is then as long as the step.
constexpr float SKILLS_OFFER_SPEED = 220;

// The shell shared by the three offer popups: a card of the given size, the title, and a close
// button tied to the view. Callers add their own content to the returned card.
Image& OfferCard(Quillfen::BasePopup& view, GameObject& root, Vec2 size) {
    Image& card = BasePopup::BuildCard(view, root, size);
    CardTitle(&card.transform(), "SPECIAL OFFER");
    CloseButton::Build(&card.transform(), view);
    return card;
}

Button& FlyingButton(Transform* parent, const char* name, const char* caption, Color color, Vec2 position) {
    return TextButton(parent, name, caption, color, Anchor::Center(), position, {220, 150}, 40);
}

}  // namespace

// A world object over a cell: a pale round bubble, the unit inside it and the seconds left above.
GameObject& BubbleOfferButton::Build(Transform* parent) {
    GameObject& root = GameObject::Create("BubbleOfferButton", parent);
    auto& bubble = root.AddComponent<BubbleOfferButton>();
    // As wide as its cell and centred half a bob under the cell's middle, so that bobbing up and down it
    // never leaves the cell it offers; it takes presses where it is drawn, before the cells do.
    auto& back = root.AddComponent<ShapeRenderer>();
    back.shape = EShape::Circle;
    back.size = {1.3f, 1.3f};
    // Half a bob below the root, so the circle's highest and lowest points lie evenly about the
    // cell's middle.
    back.offset = {0, -BOB_HEIGHT / 2};
    back.color = Color::FromBytes(170, 220, 255, 110);
    back.sortingLayerName = "Effect";
    root.SetLayer(GameLayers::SLOT);
    auto& pressArea = root.AddComponent<CircleCollider2D>();
    pressArea.offset = back.offset;
    // Taken from the drawn circle, 1.3 / 2 = 0.65, so a change to its size or offset carries over
    // to the press area.
    pressArea.radius = back.size.x / 2;
    // The unit stands inside, a little smaller than on the board, its feet near the bubble's bottom.
    GameObject& container = GameObject::Create("unitContainer", &root.transform());
    // 0.45 under the bubble's centre is 0.2 above its lower edge, as the radius is 0.65.
    container.transform().SetLocalPosition({0, back.offset.y - 0.45f, 0});
    container.transform().SetLocalScale({0.75f, 0.75f, 1});
    bubble._unitContainer = &container.transform();
    GameObject& time = GameObject::Create("timeText", &root.transform());
    // Half the bubble's height plus a gap of 0.25 puts the text 0.9 above the bubble's centre.
    time.transform().SetLocalPosition({0, back.offset.y + back.size.y / 2 + 0.25f, 0});
    auto& label = time.AddComponent<TextRenderer>();
    label.fontSize = 0.45f;
    label.bold = true;
    label.color = palette::Accent;
    label.sortingLayerName = "Effect";
    label.sortingOrder = 1;
    bubble._timeText = &label;
    return root;
}

GameObject& ExtraCashPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::EXTRA_CASH_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<ExtraCashPopup>();
    Image& card = OfferCard(view, root, {900, 900});
    view._coinBar = &CoinBar::Build(&root.transform());  // over the backdrop: the coins fly to it
    view._coinIcon = &RectOf(Panel(&card.transform(), "coinIcon", Sprite::Circle(), palette::Accent,
                                   Anchor::Center(), {0, 100}, {220, 220})
                                 .gameObject());
    // The "0" only holds the place: the caption is handed to the view as _adsButtonText.
    Button& ads = TextButton(&card.transform(), "adsButton", "0", palette::Good, Anchor::Bottom(), {0, 150},
                             {560, 150});
    AdMark(&ads.transform());
    view._adsButton = &ads;
    view._adsButtonText = &CaptionOf(ads);
    return root;
}

GameObject& ExtraUnitPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::EXTRA_UNIT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<ExtraUnitPopup>();
    Image& card = OfferCard(view, root, {900, 1000});
    // Each unit stands over its count.
    view._meleeUnitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&card.transform(), Anchor::Center(), {-200, -30}, 300);
    view._rangedUnitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&card.transform(), Anchor::Center(), {200, -30}, 300);
    // Both counts start at "x1" and are overwritten by Init with the offer's quantities. They
    // share the x of their figures, -200 for melee and 200 for ranged, and sit 70 lower.
    view._meleeUnitQuantity = &Text(&card.transform(), "meleeUnitQuantity", "x1", 64, palette::Text,
                                    Anchor::Center(), {-200, -100}, {200, 90});
    view._rangedUnitQuantity = &Text(&card.transform(), "rangedUnitQuantity", "x1", 64, palette::Text,
                                     Anchor::Center(), {200, -100}, {200, 90});
    view._claimButton = &TextButton(&card.transform(), "claimButton", "CLAIM", palette::Good,
                                    Anchor::Bottom(), {0, 130}, {560, 150});
    AdMark(&view._claimButton->transform());
    return root;
}

GameObject& SkillsOfferPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::SKILLS_OFFER_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<SkillsOfferPopup>();
    Image& card = OfferCard(view, root, {900, 800});
    Text(&card.transform(), "message", "Watch an ad to use a skill", 56, palette::Text, Anchor::Center(),
         {0, 60}, {860, 100});
    view._adsButton = &TextButton(&card.transform(), "adsButton", "USE SKILL", palette::Good,
                                  Anchor::Bottom(), {0, 130}, {560, 150});
    AdMark(&view._adsButton->transform());
    return root;
}

// Has to run before the first of these popups is opened, and the names must be the ones passed to
// UIManager::Open; EXTRA_CASH_POPUP, for one, is what the flying coin button asks for.
void OfferViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::EXTRA_CASH_POPUP, ExtraCashPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::EXTRA_UNIT_POPUP, ExtraUnitPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::SKILLS_OFFER_POPUP, SkillsOfferPopup::Build);
    Templates::Register(BUBBLE_OFFER_BUTTON, BubbleOfferButton::Build);
}

// The returned buttons need not be kept: each one listens to the offers manager and shows itself
// when its offer is ready.
void OfferViews::AddFlyOfferButtons(Transform* parent) {
    FlyCoinOfferButton::Build(parent);
    FlyUnitOfferButton::Build(parent);
}

FlyCoinOfferButton& FlyCoinOfferButton::Build(Transform* parent) {
    Button& coin = FlyingButton(parent, "flyCoinOfferButton", "0", palette::Accent, {-700, 350});
    auto& coinOffer = coin.gameObject().AddComponent<FlyCoinOfferButton>();
    coinOffer._button = &coin;
    coinOffer._amountText = &CaptionOf(coin);
    // Replaces the header's default path at height 0. The start equals the position the button was
    // built at, and the equal heights leave the bob as the only vertical movement.
    coinOffer._flyFrom = {-700, 350};
    coinOffer._flyTo = {700, 350};
    return coinOffer;
}

FlyUnitOfferButton& FlyUnitOfferButton::Build(Transform* parent) {
    Button& unit = FlyingButton(parent, "flyUnitOfferButton", "", Color::FromBytes(120, 90, 200), {700, 500});
    auto& unitOffer = unit.gameObject().AddComponent<FlyUnitOfferButton>();
    unitOffer._button = &unit;
    unitOffer._meleeUnitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&unit.transform(), Anchor::Center(), {-50, -60}, 120);
    unitOffer._rangedUnitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&unit.transform(), Anchor::Center(), {50, -60}, 120);
    // Runs opposite to the coin offer and 150 higher.
    unitOffer._flyFrom = {700, 500};
    unitOffer._flyTo = {-700, 500};
    return unitOffer;
}

SkillsOfferButton& SkillsOfferButton::Build(Transform* canvas) {
    Button& button = TextButton(canvas, "skillsOfferButton", "SKILLS!", palette::Accent, Anchor::Center(),
                                {0, -150}, {300, 160});
    auto& group = button.gameObject().AddComponent<CanvasGroup>();
    // The same state Hide ends in, invisible and deaf to taps, until Show fades it in and turns
    // raycasts on.
    group.alpha = 0;
    group.blocksRaycasts = false;
    auto& offer = button.gameObject().AddComponent<SkillsOfferButton>();
    offer._button = &button;
    offer._canvasGroup = &group;
    // It bounces inside a frame of four walls set in by half its size, so it always stays whole on
    // screen; the walls are big enough for any screen shape and touch nothing but its ray.
    const Vec2 half{150, 80};
    struct Wall {
        const char* name;
        Anchor anchor;
        Vec2 position, size;
    };
    // The ray starts at the button's centre, so each wall's inner face stands half a button in
    // from the edge or margin. Left: the centre is at 150 - 100 = 50 and the wall is 200 wide, so
    // its face is at 150 and the button's side just reaches 0. Bottom: 80 + 140 - 100 = 120 puts
    // the face at 220, which keeps the button's lower edge 140 up. The right and top walls mirror
    // this, the top with its margin of 420.
    const Wall walls[] = {
        {"wallLeft", {{0, 0.5f}, {0, 0.5f}}, {half.x - 100, 0}, {200, 20000}},
        {"wallRight", {{1, 0.5f}, {1, 0.5f}}, {-half.x + 100, 0}, {200, 20000}},
        {"wallBottom", {{0.5f, 0}, {0.5f, 0}}, {0, half.y + SKILLS_OFFER_BOTTOM_MARGIN - 100}, {20000, 200}},
        {"wallTop", {{0.5f, 1}, {0.5f, 1}}, {0, -half.y - SKILLS_OFFER_TOP_MARGIN + 100}, {20000, 200}},
    };
    for (const Wall& w : walls) {
        GameObject& wall = Node(canvas, w.name, w.anchor, w.position, w.size);
        wall.SetLayer(GameLayers::UI_FRAME);
        wall.AddComponent<engine::BoxCollider2D>().size = w.size;
    }
    // Must name the layer the walls were given above. The default mask takes in all layers, so the
    // ray could turn the button back from colliders that are not walls.
    offer._uiLM = engine::PhysicsLayers::MaskOf(GameLayers::UI_FRAME);
    offer._moveSpeed = SKILLS_OFFER_SPEED;
    // Show activates it again, and each activation picks a fresh diagonal in OnEnable.
    button.gameObject().SetActive(false);
    return offer;
}

}  // namespace Quillfen
