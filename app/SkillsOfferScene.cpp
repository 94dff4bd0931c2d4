#include "app/SkillsOfferScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/Main/GameLayers.h"
#include "game/Skill/SkillsOfferHandler.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Offer/SkillsOfferButton.h"

namespace app {

namespace {

using namespace engine;
namespace ui = Quillfen::ui;
using Quillfen::GameLayers;

// The skills offer button's frame keeps clear of the banner ad under the field and the level strip
// over it; its speed is in screen pixels a second.
constexpr float SKILLS_OFFER_BOTTOM_MARGIN = 140;
constexpr float SKILLS_OFFER_TOP_MARGIN = 420;
constexpr float SKILLS_OFFER_SPEED = 220;

}  // namespace

void SkillsOfferScene::Build(GameObject& owner) {
    // Above the field, under the popups of the view manager.
    GameObject& canvas = GameObject::Create<RectTransform>("BattleCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = 5;
    canvas.AddComponent<CanvasScaler>();
    Button& button = ui::TextButton(&canvas.transform(), "skillsOfferButton", "SKILLS!", ui::palette::Accent,
                                    ui::Anchor::Center(), {0, -150}, {300, 160});
    auto& group = button.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    auto& offer = button.gameObject().AddComponent<Quillfen::SkillsOfferButton>();
    offer._button = &button;
    offer._canvasGroup = &group;
    // It bounces inside a frame of four walls set in by half its size, so it always stays whole on
    // screen; the walls are big enough for any screen shape and touch nothing but its ray.
    const Vec2 half{150, 80};
    struct Wall {
        const char* name;
        ui::Anchor anchor;
        Vec2 position, size;
    };
    const Wall walls[] = {
        {"wallLeft", {{0, 0.5f}, {0, 0.5f}}, {half.x - 100, 0}, {200, 20000}},
        {"wallRight", {{1, 0.5f}, {1, 0.5f}}, {-half.x + 100, 0}, {200, 20000}},
        {"wallBottom", {{0.5f, 0}, {0.5f, 0}}, {0, half.y + SKILLS_OFFER_BOTTOM_MARGIN - 100}, {20000, 200}},
        {"wallTop", {{0.5f, 1}, {0.5f, 1}}, {0, -half.y - SKILLS_OFFER_TOP_MARGIN + 100}, {20000, 200}},
    };
    for (const Wall& w : walls) {
        GameObject& wall = ui::Node(&canvas.transform(), w.name, w.anchor, w.position, w.size);
        wall.SetLayer(GameLayers::UI_FRAME);
        wall.AddComponent<engine::BoxCollider2D>().size = w.size;
    }
    offer._uiLM = engine::PhysicsLayers::MaskOf(GameLayers::UI_FRAME);
    offer._moveSpeed = SKILLS_OFFER_SPEED;
    button.gameObject().SetActive(false);
    owner.AddComponent<Quillfen::SkillsOfferHandler>()._skillsOfferButton = &offer;
}

}  // namespace app
