/*
 * Sizes and tints a unit's bar from its hit points. Awake keeps the authored width, left end and
 * colours, and Init binds the unit and picks the side's colour. Each hit-point change then runs
 * through Hp_OnValueChanged to Apply, which rewrites the renderers from those kept values.
 */
#include "game/UI/Unit/HpBar.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/ShapeRenderer.h"
#include "game/Core/Unit/BaseUnit.h"

namespace Quillfen {

void HpBar::Awake() {
    if (_fill) {
        _fullWidth = _fill->size.x;
        _left = _fill->offset.x - _fullWidth / 2;
        _fillColor = _fill->color;
    }
    if (_background) _backgroundColor = _background->color;
}

void HpBar::Init(BaseUnit* unit, bool isPlayer) {
    if (!unit) throw std::invalid_argument("HpBar::Init on '" + gameObject().Path() + "': no unit given");
    if (_unit.Get() != unit) {
        Unsubscribe();
        _unit = unit;
    }
    _fillColor = isPlayer ? _playerColor : ENEMY_COLOR;
    // A disabled bar does not listen yet; OnEnable subscribes later.
    if (IsActiveAndEnabled()) Subscribe();
    Hp_OnValueChanged(unit->Hp.Value());
}

void HpBar::OnEnable() {
    if (!_unit) return;
    Subscribe();
    Hp_OnValueChanged(_unit->Hp.Value());
}

// A unit going back to its pool is switched off, and so is its bar.
void HpBar::OnDisable() {
    Unsubscribe();
}

void HpBar::OnDestroy() {
    Unsubscribe();
}

void HpBar::Subscribe() {
    if (_subscribed || !_unit) return;
    _hpKey = _unit->Hp.OnValueChanged.Add(this, &HpBar::Hp_OnValueChanged);
    _subscribed = true;
}

void HpBar::Unsubscribe() {
    if (!_subscribed) return;
    if (BaseUnit* unit = _unit.Get()) unit->Hp.OnValueChanged.Remove(_hpKey);
    _subscribed = false;
}

void HpBar::Hp_OnValueChanged(int value) {
    const int maxHp = _unit ? _unit->MaxHp() : 0;
    // A maximum of 0 gives an empty bar instead of a division by zero.
    _fillAmount =
        maxHp > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(maxHp), 0.0f, 1.0f) : 0.0f;
    _alpha = value == 0 ? 0.0f : 1.0f;
    Apply();
}

void HpBar::Apply() {
    if (_fill) {
        _fill->size.x = _fullWidth * _fillAmount;
        // The offset is the fill's centre: at 30 of 120 hit points, with full width 1 and left end
        // -0.5, the width is 0.25 and the centre -0.375, so the left end stays put.
        _fill->offset.x = _left + _fill->size.x / 2;
        _fill->color = _fillColor;
        _fill->color.a = _fillColor.a * _alpha;
    }
    if (_background) {
        _background->color = _backgroundColor;
        _background->color.a = _backgroundColor.a * _alpha;
    }
}

}  // namespace Quillfen
