#include "game/UI/Offer/SkillsOfferButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"

namespace Quillfen {

void SkillsOfferButton::Awake() {
    if (_button)
        _button->onClick.Add([] { Oxbrace::UIManager::I()->Open(Define::UIName::SKILLS_OFFER_POPUP); });
}

void SkillsOfferButton::OnEnable() {
    // (v, v, 0) normalised: a diagonal with both axes of one sign.
    float v = engine::Random::Range(0.0f, 1.0f) < 0.5f ? 0.70710677f : -0.70710677f;
    _dir = {v, v, 0};
}

void SkillsOfferButton::Update() {
    if (!_isOn) return;
    const float step = _moveSpeed * engine::Time::DeltaTime();
    engine::Vec3 at = transform().Position() + _dir * step;
    transform().SetPosition(at);
    // The ray reaches at least one frame's step ahead: a ray that starts inside a wall only turns the
    // button back the way it came, so the button must never enter one. On a screen canvas a unit is a
    // pixel, and a frame's step is several.
    int count =
        engine::Physics2D::RaycastNonAlloc(at.XY(), _dir.XY(), _hits, std::max(RAY_LENGTH, step), _uiLM);
    if (count == 0) return;
    engine::Vec2 n = _hits[0].normal;
    float dot = _dir.x * n.x + _dir.y * n.y;
    _dir = {_dir.x - 2 * dot * n.x, _dir.y - 2 * dot * n.y, 0};
}

void SkillsOfferButton::Show() {
    gameObject().SetActive(true);
    _isOn = true;
    _fadeTween.Kill();
    if (!_canvasGroup) return;
    _canvasGroup->blocksRaycasts = true;
    _canvasGroup->alpha = 0;
    _fadeTween = engine::UITweens::DOFade(*_canvasGroup, 1, FADE_SECONDS).SetLink(gameObject());
}

void SkillsOfferButton::Hide() {
    _isOn = false;
    _fadeTween.Kill();
    if (!_canvasGroup) {
        gameObject().SetActive(false);
        return;
    }
    _canvasGroup->blocksRaycasts = false;
    engine::Ref<engine::GameObject> go(&gameObject());
    _fadeTween =
        engine::UITweens::DOFade(*_canvasGroup, 0, FADE_SECONDS).SetLink(gameObject()).OnComplete([go] {
            if (go) go->SetActive(false);
        });
}

}  // namespace Quillfen
