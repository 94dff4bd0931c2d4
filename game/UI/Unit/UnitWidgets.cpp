#include "game/UI/Unit/UnitWidgets.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/UI/Unit/AttackText.h"
#include "game/UI/Unit/FloatUpMotion.h"
#include "game/UI/Unit/HpBar.h"

namespace Quillfen {

namespace {

using namespace engine;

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
    label.fontSize = 0.5f;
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

void UnitWidgets::Register() {
    Templates::Register(HP_BAR, HpBar::Build);
    Templates::Register(ATTACK_TEXT, AttackText::Build);
}

}  // namespace Quillfen
