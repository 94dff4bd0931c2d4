#include "game/UI/Offer/OfferViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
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

Image& OfferCard(Quillfen::BasePopup& view, GameObject& root, Vec2 size) {
    Image& card = BasePopup::BuildCard(view, root, size);
    CardTitle(&card.transform(), "SPECIAL OFFER");
    CloseButton::Build(&card.transform(), view);
    return card;
}

GameObject& BuildExtraCashPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::EXTRA_CASH_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::ExtraCashPopup>();
    Image& card = OfferCard(view, root, {900, 900});
    view._coinBar = &CoinBar::Build(&root.transform());  // over the backdrop: the coins fly to it
    view._coinIcon = &RectOf(Panel(&card.transform(), "coinIcon", Sprite::Circle(), palette::Accent,
                                   Anchor::Center(), {0, 100}, {220, 220})
                                 .gameObject());
    Button& ads = TextButton(&card.transform(), "adsButton", "0", palette::Good, Anchor::Bottom(), {0, 150},
                             {560, 150});
    AdMark(&ads.transform());
    view._adsButton = &ads;
    view._adsButtonText = &CaptionOf(ads);
    return root;
}

GameObject& BuildExtraUnitPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::EXTRA_UNIT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::ExtraUnitPopup>();
    Image& card = OfferCard(view, root, {900, 1000});
    // Each unit stands over its count.
    view._meleeUnitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&card.transform(), Anchor::Center(), {-200, -30}, 300);
    view._rangedUnitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&card.transform(), Anchor::Center(), {200, -30}, 300);
    view._meleeUnitQuantity = &Text(&card.transform(), "meleeUnitQuantity", "x1", 64, palette::Text,
                                    Anchor::Center(), {-200, -100}, {200, 90});
    view._rangedUnitQuantity = &Text(&card.transform(), "rangedUnitQuantity", "x1", 64, palette::Text,
                                     Anchor::Center(), {200, -100}, {200, 90});
    view._claimButton = &TextButton(&card.transform(), "claimButton", "CLAIM", palette::Good,
                                    Anchor::Bottom(), {0, 130}, {560, 150});
    AdMark(&view._claimButton->transform());
    return root;
}

GameObject& BuildSkillsOfferPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::SKILLS_OFFER_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::SkillsOfferPopup>();
    Image& card = OfferCard(view, root, {900, 800});
    Text(&card.transform(), "message", "Watch an ad to use a skill", 56, palette::Text, Anchor::Center(),
         {0, 60}, {860, 100});
    view._adsButton = &TextButton(&card.transform(), "adsButton", "USE SKILL", palette::Good,
                                  Anchor::Bottom(), {0, 130}, {560, 150});
    AdMark(&view._adsButton->transform());
    return root;
}

// A world object over a cell: a pale round bubble, the unit inside it and the seconds left above.
GameObject& BuildBubbleOfferButton(Transform* parent) {
    GameObject& root = GameObject::Create("BubbleOfferButton", parent);
    auto& bubble = root.AddComponent<Quillfen::BubbleOfferButton>();
    auto& back = root.AddComponent<ShapeRenderer>();
    back.shape = EShape::Circle;
    back.size = {1.6f, 1.6f};
    back.offset = {0, 0.6f};
    back.color = Color::FromBytes(170, 220, 255, 110);
    back.sortingLayerName = "Effect";
    // The bubble floats above its cell: it takes presses where it is drawn, like the cells do.
    root.SetLayer(GameLayers::SLOT);
    auto& pressArea = root.AddComponent<CircleCollider2D>();
    pressArea.offset = back.offset;
    pressArea.radius = back.size.x / 2;
    GameObject& container = GameObject::Create("unitContainer", &root.transform());
    bubble._unitContainer = &container.transform();
    GameObject& time = GameObject::Create("timeText", &root.transform());
    time.transform().SetLocalPosition({0, 1.6f, 0});
    auto& label = time.AddComponent<TextRenderer>();
    label.fontSize = 0.5f;
    label.bold = true;
    label.color = palette::Accent;
    label.sortingLayerName = "Effect";
    label.sortingOrder = 1;
    bubble._timeText = &label;
    return root;
}

Button& FlyingButton(Transform* parent, const char* name, const char* caption, Color color, Vec2 position) {
    return TextButton(parent, name, caption, color, Anchor::Center(), position, {220, 150}, 40);
}

}  // namespace

void OfferViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::EXTRA_CASH_POPUP, BuildExtraCashPopup);
    Oxbrace::ViewTemplates::Register(Define::UIName::EXTRA_UNIT_POPUP, BuildExtraUnitPopup);
    Oxbrace::ViewTemplates::Register(Define::UIName::SKILLS_OFFER_POPUP, BuildSkillsOfferPopup);
    Templates::Register(BUBBLE_OFFER_BUTTON, BuildBubbleOfferButton);
}

void OfferViews::AddFlyOfferButtons(Transform* parent) {
    Button& coin = FlyingButton(parent, "flyCoinOfferButton", "0", palette::Accent, {-700, 350});
    auto& coinOffer = coin.gameObject().AddComponent<Quillfen::FlyCoinOfferButton>();
    coinOffer._button = &coin;
    coinOffer._amountText = &CaptionOf(coin);
    coinOffer._flyFrom = {-700, 350};
    coinOffer._flyTo = {700, 350};

    Button& unit = FlyingButton(parent, "flyUnitOfferButton", "", Color::FromBytes(120, 90, 200), {700, 500});
    auto& unitOffer = unit.gameObject().AddComponent<Quillfen::FlyUnitOfferButton>();
    unitOffer._button = &unit;
    unitOffer._meleeUnitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&unit.transform(), Anchor::Center(), {-50, -60}, 120);
    unitOffer._rangedUnitSkeletonGraphic =
        &UnitSkeletonGraphic::Build(&unit.transform(), Anchor::Center(), {50, -60}, 120);
    unitOffer._flyFrom = {700, 500};
    unitOffer._flyTo = {-700, 500};
}

}  // namespace Quillfen
