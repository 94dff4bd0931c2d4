#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class Transform;
class GameObject;
class Image;
}  // namespace engine

namespace Quillfen {

// A full-screen curtain for changes of scene content: FadeIn darkens the screen, FadeOut clears it
// and closes the fader. Both take one second of real time.
class FaderUI : public Oxbrace::BaseUIView {
public:
    static constexpr float FADE_SECONDS = 1;

    // From clear to covered, then onCompleted.
    void FadeIn(std::function<void()> onCompleted = nullptr);
    // From where the curtain is to clear, then onCompleted, then the fader closes.
    void FadeOut(std::function<void()> onCompleted = nullptr);

    void OnClose() override;

    // The fader's template: a clear curtain over the whole screen that takes every press.
    static engine::GameObject& Build(engine::Transform* parent);

private:
    engine::Ref<engine::Image> _backgroundImage;

    // A new fade takes over from one still running; the earlier one's action is dropped with it.
    void StartFade(float toAlpha, std::function<void()> onDone);

    engine::TweenHandle _fade;
};

}  // namespace Quillfen
