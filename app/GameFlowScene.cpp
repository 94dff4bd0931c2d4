#include "app/GameFlowScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameCamera.h"
#include "game/Core/PlayerController.h"
#include "game/Main/GameLayers.h"

namespace app {

void GameFlowScene::Build(engine::GameObject& gameManagerObject, engine::GameObject& cameraObject) {
    gameManagerObject.AddComponent<Quillfen::BattleManager>();
    auto& controller = gameManagerObject.AddComponent<Quillfen::PlayerController>();
    controller._slotLM = engine::PhysicsLayers::MaskOf(Quillfen::GameLayers::SLOT);

    // The boards are laid out for a size of 8; a narrow screen needs a little more to keep the side
    // columns in view.
    auto& camera = cameraObject.AddComponent<Quillfen::GameCamera>();
    camera._cam = cameraObject.GetComponent<engine::Camera>();
    camera._normalPhoneData = {8.0f, 7.0f};
    camera._tallPhoneData = {8.4f, 7.4f};
    camera._ipadPhoneData = {8.0f, 7.0f};
}

}  // namespace app
