#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/UI/EUILayer.h"

namespace engine {
class CanvasGroup;
}

namespace Oxbrace {

// Base of every screen, menu, popup and overlay. Views are made, opened, cached and closed only by the
// UIManager, which writes Identifier.
class BaseUIView : public engine::Component {
public:
    EUILayer _uiLayer = EUILayer::Popup;
    bool _isUnique = true;
    bool _canDestroy = false;
    std::string Identifier;

    EUILayer UILayer() const { return _uiLayer; }
    bool IsUnique() const { return _isUnique; }
    bool CanDestroy() const { return _canDestroy; }
    // The view's own canvas group, added on first use.
    engine::CanvasGroup& CanvasGroup();

    virtual void CloseSelf(bool destroy);
    virtual void HandleOnKeyBack() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    // True while the view plays its way out (a popup's closing animation): it is still listed open, but
    // closes by itself once that ends.
    virtual bool IsClosing() const { return false; }

protected:
    // A view destroyed without a Close (by its own code, or with its parent) leaves the manager's lists.
    // Derived views that override it call BaseUIView::OnDestroy().
    void OnDestroy() override;

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Oxbrace
