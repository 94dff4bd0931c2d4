/*
 * Starts a coroutine that waits one real second, whatever the time scale, then loads the main
 * scene in Single mode.
 */
#include "game/UI/Other/SplashUI.h"

#include "engine/core/World.h"
#include "game/Main/Define.h"

namespace Quillfen {

void SplashUI::Start() {
    StartCoroutine(CRLoadMain());
}

engine::Routine SplashUI::CRLoadMain() {
    co_await engine::WaitForSecondsRealtime(1.0f);
    engine::World::Current().LoadScene(Define::SceneName::MAIN, engine::ELoadSceneMode::Single);
}

}  // namespace Quillfen
