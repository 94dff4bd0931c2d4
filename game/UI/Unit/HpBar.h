#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Transform;
class GameObject;
class ShapeRenderer;
}  // namespace engine

namespace Quillfen {

class BaseUnit;

// The hit-point bar over a unit in the field: a fill that shrinks from the right as the unit is hurt,
// in the side's colour, and hidden once the unit is down. The board is drawn in the world, so the bar
// is drawn there too, with world renderers that follow the unit: _fill is the coloured part and
// _background the frame behind it; the fill's authored width is the full bar.
//
// It listens to the unit's hit points once, however often the unit is set up again, and lets go
// while the unit waits in its pool.
class HpBar : public engine::Component {
public:
    static constexpr engine::Color ENEMY_COLOR{1, 0, 0, 1};

    // Called by BaseUnit::Init each time the unit is set up.
    void Init(BaseUnit* unit, bool isPlayer);

    // Hit points over the unit's maximum, within 0..1.
    float FillAmount() const { return _fillAmount; }
    // 0 while the unit has no hit points left, else 1.
    float Alpha() const { return _alpha; }
    bool IsListening() const { return _subscribed; }

    // The template "Units/HpBar" that each unit carries above its head.
    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ShapeRenderer> _fill;
    engine::Ref<engine::ShapeRenderer> _background;
    engine::Color _playerColor = engine::Color::FromBytes(72, 200, 96);
    engine::Ref<BaseUnit> _unit;

    void Hp_OnValueChanged(int value);
    void Subscribe();
    void Unsubscribe();
    void Apply();

    engine::Color _fillColor = ENEMY_COLOR;
    engine::Color _backgroundColor = engine::Color::Black();
    float _fullWidth = 1;
    float _left = -0.5f;  // the fill's left end in its local space
    float _fillAmount = 1;
    float _alpha = 1;
    bool _subscribed = false;
    engine::ListenerKey _hpKey;
};

}  // namespace Quillfen
