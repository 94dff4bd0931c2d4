#include "game/UI/Unit/AttackText.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"

namespace Quillfen {

void AttackText::Init(bool isPlayer, int damage) {
    if (_text) {
        _text->text = "- " + std::to_string(damage);
        const engine::Color tint = isPlayer ? engine::Color::White() : engine::Color{1, 0, 0};
        _text->color = tint.WithAlpha(_text->color.a);
    }
    _lifeLeft = LIFETIME;
}

// Counted down here rather than by a delayed call, so a burst of hits makes no new tweens.
void AttackText::Update() {
    if (_lifeLeft <= 0) return;
    _lifeLeft -= engine::Time::DeltaTime();
    if (_lifeLeft <= 0) ReturnToPool();
}

void AttackText::OnDisable() {
    if (_lifeLeft <= 0 || !gameObject().ActiveSelf()) return;
    _lifeLeft = 0;
    // Not from inside the deactivation that is switching it off; the next frame is soon enough.
    engine::Ref<AttackText> self(this);
    engine::World::Current().Post([self] {
        if (self) self->ReturnToPool();
    });
}

}  // namespace Quillfen
