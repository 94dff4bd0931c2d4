/*
 * Looks a view's template up before asking the view manager to open it, so a missing template
 * gives null. Opening and closing both need a live manager and return null or false without one.
 */
#include "game/Core/ViewOpener.h"

#include "engine/core/Templates.h"
#include "framework/UI/UIManager.h"

namespace Quillfen {

bool ViewOpener::Exists(const std::string& identifier) {
    // Without a manager the root falls back to "UI", so "RewardPopup" is looked up as
    // "UI/RewardPopup".
    std::string root = Oxbrace::UIManager::IsSingletonAlive() ? Oxbrace::UIManager::I()->_uiRootPath : "UI";
    return engine::Templates::Load(root + "/" + identifier) != nullptr;
}

Oxbrace::BaseUIView* ViewOpener::OpenIfExists(const std::string& identifier,
                                              std::function<void(Oxbrace::BaseUIView*)> onOpened) {
    if (!Oxbrace::UIManager::IsSingletonAlive() || !Exists(identifier)) return nullptr;
    return Oxbrace::UIManager::I()->Open(identifier, std::move(onOpened));
}

bool ViewOpener::CloseIfShown(const std::string& identifier, bool destroy) {
    if (!Oxbrace::UIManager::IsSingletonAlive()) return false;
    return Oxbrace::UIManager::I()->Close(identifier, destroy);
}

}  // namespace Quillfen
