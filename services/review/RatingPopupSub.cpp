#include "services/review/RatingPopupSub.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/Extensions/DelayExtension.h"
#include "framework/UI/UIManager.h"
#include "services/review/ReviewClientManager.h"

namespace Dastrel::Libs {

void RatingPopupSub::Awake() {
    if (_remindLaterButton) _remindLaterButton->onClick.Add([this] { CloseSelf(false); });
    for (size_t i = 0; i < _starButtons.size(); ++i)
        if (engine::Button* star = _starButtons[i].Get())
            star->onClick.Add([this, i] { StarButton_OnClick(static_cast<int>(i)); });
}

void RatingPopupSub::OnOpen() {
    Oxbrace::BaseUIView::OnOpen();
    for (auto& fill : _starFills)
        if (fill) fill->SetActive(false);
}

void RatingPopupSub::StarButton_OnClick(int index) {
    // One answer per showing: a second star during the close delay would ask the store twice.
    if (_answering) return;
    _answering = true;
    for (size_t i = 0; i < _starFills.size(); ++i)
        if (_starFills[i]) _starFills[i]->SetActive(static_cast<int>(i) <= index);
    Oxbrace::UIManager::I()->DisableInteract(this);
    Oxbrace::DelayExtension::InvokeDelay(*this, CLOSE_DELAY_SECONDS, [this, index] {
        ReleaseInput();
        if (index == REVIEW_STAR) ReviewClientManager::I()->ShowNativeRatingPopup();
        CloseSelf(false);
    });
}

void RatingPopupSub::ReleaseInput() {
    if (!_answering) return;
    _answering = false;
    // Also on disable, which tearing down reaches after the view manager may be gone.
    if (Oxbrace::UIManager::IsSingletonAlive()) Oxbrace::UIManager::I()->EnableInteract(this);
}

void RatingPopupSub::OnDisable() {
    ReleaseInput();
}

}  // namespace Dastrel::Libs
