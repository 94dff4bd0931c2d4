/*
 * Runs one alpha tween at a time on the curtain image, with StartFade as the shared path. FadeOut
 * wraps the caller's action so that the view closes after it.
 */
#include "game/UI/Other/FaderUI.h"

#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"

namespace Quillfen {

void FaderUI::FadeIn(std::function<void()> onCompleted) {
    if (_backgroundImage) _backgroundImage->color.a = 0;
    StartFade(1, std::move(onCompleted));
}

void FaderUI::FadeOut(std::function<void()> onCompleted) {
    StartFade(0, [this, onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
        CloseSelf(false);
    });
}

void FaderUI::StartFade(float toAlpha, std::function<void()> onDone) {
    _fade.Kill();
    // With no image to fade, the action runs at once, so a caller waiting on it still goes on.
    if (!_backgroundImage) {
        if (onDone) onDone();
        return;
    }
    _fade = engine::UITweens::DOFade(*_backgroundImage, toAlpha, FADE_SECONDS)
                .SetUpdate(true)
                .OnComplete(std::move(onDone));
}

void FaderUI::OnClose() {
    _fade.Kill();
    Oxbrace::BaseUIView::OnClose();
}

}  // namespace Quillfen
