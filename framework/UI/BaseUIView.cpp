/*
 * Ties a view to the UIManager: closing goes through the manager, and destruction takes the view
 * off the manager's lists.
 */
#include "framework/UI/BaseUIView.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/UI/UIManager.h"

namespace Oxbrace {

const char* UILayerName(EUILayer layer) {
    switch (layer) {
        case EUILayer::Background:
            return "Background";
        case EUILayer::Menu:
            return "Menu";
        case EUILayer::Popup:
            return "Popup";
        case EUILayer::AlwaysOnTop:
            return "AlwaysOnTop";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Popup";
}

engine::CanvasGroup& BaseUIView::CanvasGroup() {
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<engine::CanvasGroup>();
        if (!_canvasGroup) _canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
    }
    return *_canvasGroup;
}

void BaseUIView::OnDestroy() {
    // At shutdown the manager may be gone before its views.
    if (UIManager::IsSingletonAlive()) UIManager::I()->ForgetView(*this);
}

void BaseUIView::CloseSelf(bool destroy) {
    UIManager::I()->Close(*this, destroy);
}

}  // namespace Oxbrace
