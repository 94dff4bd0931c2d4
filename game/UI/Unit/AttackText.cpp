#include "game/UI/Unit/AttackText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "game/UI/Unit/AttackTextLayout.h"

namespace Quillfen {

void AttackText::Init(bool isPlayer, int damage) {
    _damage = damage;
    if (_text) {
        const engine::Color tint = isPlayer ? engine::Color::White() : engine::Color{1, 0, 0};
        _text->color = tint.WithAlpha(_text->color.a);
    }
    ShowDamage();
    _lifeLeft = LIFETIME;
    _offset = {};
    _placed = false;
    AttackTextLayout::Add(*this);
}

AttackText* AttackText::Gathering(const engine::Transform& parent) {
    for (const engine::Transform* child : parent.Children()) {
        auto* text = child->gameObject().GetComponent<AttackText>();
        if (text && text->gameObject().ActiveSelf() && text->_lifeLeft > LIFETIME - GATHER_SECONDS)
            return text;
    }
    return nullptr;
}

void AttackText::AddDamage(int damage) {
    _damage += damage;
    ShowDamage();
}

void AttackText::ShowDamage() {
    if (_text) _text->text = "- " + std::to_string(_damage);
}

// Counted down here rather than by a delayed call, so a burst of hits makes no new tweens.
void AttackText::Update() {
    if (_lifeLeft <= 0) return;
    _lifeLeft -= engine::Time::DeltaTime();
    if (_lifeLeft <= 0) ReturnToPool();
}

// After every motion of the frame has posed its text.
void AttackText::LateUpdate() {
    AttackTextLayout::Arrange();
}

void AttackText::OnDestroy() {
    AttackTextLayout::Remove(*this);
    Oxbrace::PooledObject::OnDestroy();
}

void AttackText::OnDisable() {
    AttackTextLayout::Remove(*this);
    if (_lifeLeft <= 0 || !gameObject().ActiveSelf()) return;
    _lifeLeft = 0;
    // Not from inside the deactivation that is switching it off; the next frame is soon enough.
    engine::Ref<AttackText> self(this);
    engine::World::Current().Post([self] {
        if (self) self->ReturnToPool();
    });
}

}  // namespace Quillfen
