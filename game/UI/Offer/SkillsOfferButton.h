#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
class Button;
class CanvasGroup;
}  // namespace engine

namespace Quillfen {

// The skills offer drifting diagonally over the battle and bouncing off the colliders that frame its
// area; a tap opens the skills offer popup. Its owner shows and hides it.
class SkillsOfferButton : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float RAY_LENGTH = 1;

    void Show();
    void Hide();

    bool IsOn() const { return _isOn; }
    engine::Vec3 Direction() const { return _dir; }

    // The hidden button on the battle's `canvas` and the frame of four walls it bounces in, set in by
    // half its size so it always stays whole on screen.
    static SkillsOfferButton& Build(engine::Transform* canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // --- set in the template
    engine::Ref<engine::Button> _button;
    float _moveSpeed = 2;
    engine::LayerMask _uiLM = engine::PhysicsLayers::ALL_LAYERS;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    engine::Vec3 _dir{};
    std::array<engine::RaycastHit2D, 1> _hits{};
    bool _isOn = false;
    engine::TweenHandle _fadeTween;
};

}  // namespace Quillfen
