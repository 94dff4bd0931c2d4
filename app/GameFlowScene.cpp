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
    gameManagerObject.AddComponent<Quillfen::PlayerController>(
        engine::PhysicsLayers::MaskOf(Quillfen::GameLayers::SLOT));

    // The boards are laid out for a size of 8; a narrow screen needs a little more to keep the side
    // columns in view.
    cameraObject.AddComponent<Quillfen::GameCamera>(
        Quillfen::GameCamera::Parts{.cam = cameraObject.GetComponent<engine::Camera>(),
                                    .normalPhoneData = {8.0f, 7.0f},
                                    .tallPhoneData = {8.4f, 7.4f},
                                    .ipadPhoneData = {8.0f, 7.0f}});
}

}  // namespace app
