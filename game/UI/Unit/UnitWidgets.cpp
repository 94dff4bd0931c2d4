#include "game/UI/Unit/UnitWidgets.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Unit/AttackText.h"
#include "game/UI/Unit/BuyUnitButton.h"
#include "game/UI/Unit/FloatUpMotion.h"
#include "game/UI/Unit/HpBar.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;

// Over the units and their hit effects; a dragged unit still passes over them.
constexpr const char* WIDGET_LAYER = "Effect";

ShapeRenderer& Bar(Transform& parent, const char* name, Vec2 size, Color color, int order) {
    auto& bar = GameObject::Create(name, &parent).AddComponent<ShapeRenderer>();
    bar.shape = EShape::Rectangle;
    bar.size = size;
    bar.color = color;
    bar.sortingLayerName = WIDGET_LAYER;
    bar.sortingOrder = order;
    return bar;
}

// A face of a buy button: a group with a caption over the family's icon.
GameObject& Face(Transform* button, const char* name, Color color) {
    GameObject& face = Node(button, name, Anchor::Stretch(), {}, {0, 0});
    Panel(&face.transform(), "back", Sprite::Rounded(30), color, Anchor::Stretch(), {}, {0, 0})
        .raycastTarget = false;
    return face;
}

}  // namespace

GameObject& HpBar::Build(Transform* parent) {
    GameObject& root = GameObject::Create("hpBar", parent);
    auto& hpBar = root.AddComponent<HpBar>();
    hpBar._background =
        &Bar(root.transform(), "background", {1.12f, 0.22f}, Color::FromBytes(16, 18, 28, 230), 40);
    hpBar._fill = &Bar(root.transform(), "fill", {1.0f, 0.12f}, Color::White(), 41);
    hpBar._playerColor = Color::FromBytes(80, 214, 104);
    return root;
}

GameObject& AttackText::Build(Transform* parent) {
    GameObject& root = GameObject::Create("AttackText", parent);
    auto& label = root.AddComponent<TextRenderer>();
    // Narrower than a cell, so that the numbers of a whole volley find room beside one another.
    label.fontSize = 0.4f;
    label.boxSize = {3, 0.8f};
    label.bold = true;
    label.sortingLayerName = WIDGET_LAYER;
    label.sortingOrder = 50;
    root.AddComponent<AttackText>()._text = &label;
    // A short rise: the numbers of the enemy's back row stay under the level strip at the top of the
    // screen, even with the battle camera zoomed in.
    auto& motion = root.AddComponent<FloatUpMotion>();
    motion.startHeight = 0.25f;
    motion.rise = 0.35f;
    return root;
}

BuyUnitButton& BuyUnitButton::Build(Transform* parent, const char* name, EUnitType type, Vec2 position,
                                    Vec2 size) {
    Image& back =
        Panel(parent, name, Sprite::Rounded(34), palette::CardEdge, Anchor::Bottom(), position, size);
    back.raycastTarget = true;
    GameObject& go = back.gameObject();
    auto& buy = go.AddComponent<BuyUnitButton>();
    buy._unitType = type;
    buy._button = &go.AddComponent<Button>();
    Transform* t = &go.transform();
    // Each face reads on its own colour, so each draws the name of the unit the button gives (filled in
    // by the button, as the free face may change it).
    auto face = [&](const char* groupName, Color color, const std::string& text,
                    const char* labelName) -> Label& {
        GameObject& group = Face(t, groupName, color);
        Label& name_ = Text(&group.transform(), "unitNameText", "", 34, palette::ReadableOn(color),
                            Anchor::Top(), {-10, -28}, {300, 46});
        name_.hAlign = EHAlign::Left;  // clear of the ad mark on the right-hand corner
        name_.raycastTarget = false;
        buy._unitNameTexts.emplace_back(&name_);
        Label& l = Text(&group.transform(), labelName, text, 0, palette::ReadableOn(color), Anchor::Bottom(),
                        {50, 38}, {210, 64});
        l.raycastTarget = false;
        l.bold = true;
        ShrinkToFit(l, 24, 44);
        return l;
    };
    buy._buttonText = &face("normalGroup", palette::Card, "", "buttonText");
    buy._normalGroup = &buy._buttonText->transform().Parent()->gameObject();
    buy._freeGroup = &face("freeGroup", palette::Good, "FREE", "freeText").transform().Parent()->gameObject();
    buy._adsText = &face("adsGroup", Color::FromBytes(56, 92, 170), "", "adsText");
    buy._adsGroup = &buy._adsText->transform().Parent()->gameObject();
    AdMark(&buy._adsGroup->transform());
    buy._offerText = &face("offerGroup", palette::Accent, "", "offerText");
    buy._offerGroup = &buy._offerText->transform().Parent()->gameObject();
    AdMark(&buy._offerGroup->transform());
    Image& icon =
        Panel(t, "unitIcon", Sprite::Plain(), Color::White(), Anchor::Center(), {-100, -20}, {100, 100});
    icon.raycastTarget = false;
    buy._unitIcon = &icon;
    return buy;
}

void UnitWidgets::Register() {
    Templates::Register(HP_BAR, HpBar::Build);
    Templates::Register(ATTACK_TEXT, AttackText::Build);
}

}  // namespace Quillfen
