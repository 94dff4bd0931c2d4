#include "game/UI/Unit/AttackText.h"

#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"

namespace Quillfen {

void AttackText::Init(bool isPlayer, int damage) {
    if (_text) {
        _text->text = "- " + std::to_string(damage);
        const engine::Color tint = isPlayer ? engine::Color::White() : engine::Color{1, 0, 0};
        _text->color = tint.WithAlpha(_text->color.a);
    }
    _lifetime.Kill();
    _lifetime = engine::Tweens::DelayedCall(LIFETIME, [this] { ReturnToPool(); }, false).SetLink(gameObject());
}

void AttackText::OnDestroy() {
    _lifetime.Kill();
    Oxbrace::PooledObject::OnDestroy();
}

}  // namespace Quillfen
