#pragma once

namespace engine {
class GameObject;
}

namespace app {

// The battle and the board controller of scene "Game": the battle manager and the board controller
// beside the game manager, and the zooming camera.
struct GameFlowScene {
    static void Build(engine::GameObject& gameManagerObject, engine::GameObject& cameraObject);
};

}  // namespace app
