/*
 * Puts the skills offer together from the canvas down: the button needs the canvas transform as
 * its parent, and the handler needs the button's address, so the steps cannot be swapped.
 */
#include "app/SkillsOfferScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/Skill/SkillsOfferHandler.h"
#include "game/UI/Offer/SkillsOfferButton.h"

namespace app {

namespace {
using namespace engine;
}  // namespace

void SkillsOfferScene::Build(GameObject& owner) {
    // Above the field, under the popups of the view manager.
    GameObject& canvas = GameObject::Create<RectTransform>("BattleCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = 5;
    canvas.AddComponent<CanvasScaler>();
    Quillfen::SkillsOfferButton& offer = Quillfen::SkillsOfferButton::Build(&canvas.transform());
    // The handler lives on `owner`, not under the canvas.
    owner.AddComponent<Quillfen::SkillsOfferHandler>(&offer);
}

}  // namespace app
