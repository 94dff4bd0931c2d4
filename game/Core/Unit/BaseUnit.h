#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/StaticEvent.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider2D.h"
#include "framework/Observer/ObservableValue.h"
#include "framework/Pool/PooledObject.h"
#include "game/Core/EGameState.h"
#include "game/Core/Unit/UnitData.h"

namespace Quillfen {

class BaseAttackState;
class HpBar;
class Slot;
class StateMachine;
class UnitVisual;

// A battle unit of either side, pooled: made from a unit row by UnitData::CreateUnit, standing on a
// board cell, acting through its state machine, which the game state drives.
//
// The health bar and the damage text are widgets of the unit's own: Init calls
// HpBar::Init(BaseUnit* unit, bool isPlayer) on _hpBar, and every hit takes an AttackText from the
// damage-text pool of PoolManager and calls AttackText::Init(bool isPlayer, int damage). A build
// without those widgets (or without a damage-text template) fights without bars and texts.
class BaseUnit : public Oxbrace::PooledObject {
public:
    static constexpr int MAX_LEVEL = 10;

    // After every death, once the unit is in its die state.
    static inline engine::StaticEvent<BaseUnit&> OnDied;

    // What the unit's template makes on and under it. Without a bar the unit takes the first one
    // under it when it wakes.
    struct Parts {
        engine::Collider2D* collider = nullptr;
        UnitVisual* visual = nullptr;
        engine::Transform* unitCanvas = nullptr;  // damage texts are placed under it
        HpBar* hpBar = nullptr;
    };
    // The template hands them over once it has made them, the unit first on its object.
    void TakeParts(const Parts& parts);

    BaseUnit();
    ~BaseUnit() override;

    // Current hit points; the same observable for the unit's whole life.
    Oxbrace::ObservableValue<int> Hp{0};

    UnitVisual* Visual() const { return _visual.Get(); }
    engine::Collider2D* Colldier() const { return _collider.Get(); }
    const Quillfen::UnitData* UnitData() const { return _unitData; }
    Quillfen::Slot* Slot() const { return _slot.Get(); }
    // Kept by Slot::SetUnit.
    void SetSlot(Quillfen::Slot* slot);
    int MaxHp() const { return _maxHp; }
    Quillfen::StateMachine* StateMachine() const { return _stateMachine.get(); }
    bool IsPlayer() const { return _isPlayer; }
    bool IsDead() const { return _isDead; }
    bool IsFreezing() const { return _isFreezing; }
    float StatScale() const { return _statScale; }
    // Written by the states as the unit dies, revives, freezes and thaws.
    void SetDead(bool isDead) { _isDead = isDead; }
    void SetFreezing(bool isFreezing) { _isFreezing = isFreezing; }

    // The attack state of the unit's family; none in the base.
    virtual std::unique_ptr<BaseAttackState> GetAttackState();

    // Prepares a unit taken from its pool: stats, physics layer, health bar, a new state machine in
    // its idle state, and the reaction to the game state. Throws std::logic_error without a
    // GameManager or a MainManager.
    void Init(const Quillfen::UnitData& unitData, bool isPlayer);
    // Nothing when dead or at Home. Hit points go down, not below 0; the text shows the full damage;
    // at 0 the unit dies. A negative damage counts as 0.
    void GetHit(int damage);
    // floor(StatScale * attack) divided by attackHitCount (integer division).
    int GetAttackPerHit() const;
    // Into the die state, then OnDied; nothing for a unit already dead.
    void Die();
    // Into the freeze state, when alive and the game state is not Home.
    void Freeze();
    // Same family and level, and the level is at most 9; ids are not compared.
    bool CanMerge(const BaseUnit& other) const;
    bool IsMaxLevel() const;
    // The unit's world position with the collider's offset added; effects and shots aim here.
    engine::Vec3 GetCenterPos() const;
    // Leaves its cell and goes back to its pool.
    void Destroy();
    void SpawnAttackText(int damage);
    void InitStateMachine();
    void GameState_OnValueChanged(EGameState state);
    void LogCurStateName() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<HpBar> _hpBar;
    engine::Ref<UnitVisual> _visual;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Transform> _unitCanvas;

    void SubscribeGameState();
    void UnsubscribeGameState();

    const Quillfen::UnitData* _unitData = nullptr;
    engine::Ref<Quillfen::Slot> _slot;
    int _maxHp = 0;
    std::unique_ptr<Quillfen::StateMachine> _stateMachine;
    bool _isPlayer = false;
    bool _isDead = false;
    bool _isFreezing = false;
    float _statScale = 1;
    bool _subscribed = false;
};

}  // namespace Quillfen
