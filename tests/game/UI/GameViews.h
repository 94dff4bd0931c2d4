#pragma once

#include "app/ViewRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"

namespace viewtest {

// The view manager on its canvas, as the game scene holds it, with every view of the game registered.
inline Oxbrace::UIManager& GameViews() {
    auto& root = engine::GameObject::Create<engine::RectTransform>("UIRoot");
    root.AddComponent<engine::Canvas>();
    auto& ui = root.AddComponent<Oxbrace::UIManager>();
    app::RegisterViews();
    return ui;
}

}  // namespace viewtest
