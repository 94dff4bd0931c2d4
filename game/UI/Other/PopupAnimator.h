#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Quillfen {

// The authored motion of a popup's panel: it pops in from nothing when the panel is shown (its default
// state) and shrinks away on "Close". Both run on real time, so a popup opened while the game is
// paused still arrives.
class PopupAnimator : public engine::Component {
public:
    static constexpr const char* OPEN_STATE = "Open";
    static constexpr const char* CLOSE_STATE = "Close";
    static constexpr float OPEN_SECONDS = 0.4f;
    // Within the popup's 0.25 s wait before it closes, so the panel is gone when the view goes.
    static constexpr float CLOSE_SECONDS = 0.2f;

    // Starts a state from its first pose. An unknown state throws std::invalid_argument naming it.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return _state; }
    bool IsPlaying() const { return _tween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle _tween;
    std::string _state;
};

}  // namespace Quillfen
