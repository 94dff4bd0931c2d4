/*
 * Runs a unit's life from pool to board and back. Init sets its stats and builds a state machine,
 * then game state changes and Update drive that machine. Damage enters through GetHit, which
 * lowers Hp, shows the number and ends in Die at zero. The dead and freezing flags are written by
 * the states and only read here, so they gate hits, freezing and attacks. Subclasses take part by
 * supplying an attack state.
 */
#include "game/Core/Unit/BaseUnit.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/Unit/StateMachine/StateMachine.h"
#include "game/Core/Unit/UnitLayers.h"
#include "game/Core/Unit/UnitVisual.h"
#include "game/Main/MainManager.h"
#include "game/Main/PoolManager.h"
#include "game/UI/Unit/AttackText.h"
#include "game/UI/Unit/HpBar.h"

namespace Quillfen {

void BaseUnit::TakeParts(const Parts& parts) {
    _collider = parts.collider;
    _visual = parts.visual;
    _unitCanvas = parts.unitCanvas;
    // A missing bar leaves _hpBar as it was, so Awake can still look for one under the unit.
    if (parts.hpBar) _hpBar = parts.hpBar;
}

// Both are defined here because the header only forward-declares StateMachine, and the unique_ptr
// needs the complete type to delete it.
BaseUnit::BaseUnit() = default;
BaseUnit::~BaseUnit() = default;

std::unique_ptr<BaseAttackState> BaseUnit::GetAttackState() {
    // Without an attack state, a change to Battle leaves the unit in its current state.
    return nullptr;
}

void BaseUnit::SetSlot(Quillfen::Slot* slot) {
    _slot = slot;
}

void BaseUnit::Awake() {
    if (!_hpBar) _hpBar = gameObject().GetComponentInChildren<HpBar>(true);
}

void BaseUnit::Init(const Quillfen::UnitData& unitData, bool isPlayer) {
    const GameManager& game = *GameManager::I();
    const MainManager& main = *MainManager::I();
    _statScale = isPlayer ? 1.0f : game.EnemyStatScale;
    _unitData = &unitData;
    _isPlayer = isPlayer;
    gameObject().SetLayer(FirstNamedLayer(isPlayer ? main.playerUnitLM : main.enemyUnitLM));
    _maxHp = UnitData::ScaledStat(unitData.hp, _statScale);
    if (_hpBar) _hpBar->Init(this, _isPlayer);
    InitStateMachine();
    SubscribeGameState();
    // The subscription reports only later changes, so the present state is applied by hand. A unit
    // created during Battle thus starts attacking at once. The state machine must exist by now, or
    // the call would do nothing.
    GameState_OnValueChanged(game.GameState.Value());
}

void BaseUnit::InitStateMachine() {
    // The swing of the machine being replaced must not call into it once it is gone.
    if (_visual) _visual->CancelAttack();
    _stateMachine = std::make_unique<Quillfen::StateMachine>(*this, GetAttackState());
    _stateMachine->Initialize(_stateMachine->IdleState());
}

void BaseUnit::GameState_OnValueChanged(EGameState state) {
    if (!_stateMachine) return;
    switch (state) {
        case EGameState::Home:
            // Unlike the other cases this one has no dead check: returning Home brings fallen
            // units to idle as well.
            _stateMachine->TransitionTo(_stateMachine->IdleState());
            break;
        case EGameState::PreBattle:
        case EGameState::Skill:
            break;
        case EGameState::Battle:
            if (!_isDead && !_isFreezing && _stateMachine->AttackState())
                _stateMachine->TransitionTo(*_stateMachine->AttackState());
            break;
        case EGameState::Win:
        case EGameState::Lose:
            // Either result puts the living units of both sides, frozen ones included, into the
            // win state.
            if (!_isDead) _stateMachine->TransitionTo(_stateMachine->WinState());
            break;
    }
}

void BaseUnit::GetHit(int damage) {
    if (_isDead) return;
    if (GameManager::I()->GameState.Value() == EGameState::Home) return;
    damage = std::max(damage, 0);
    // Hp 5 hit for 8 becomes 0, not -3. Hp is written before Die runs, so OnDied listeners already
    // read 0.
    Hp.SetValue(std::max(Hp.Value() - damage, 0));
    SpawnAttackText(damage);
    if (Hp.Value() == 0) Die();
}

int BaseUnit::GetAttackPerHit() const {
    if (!_unitData) return 0;
    if (_unitData->attackHitCount < 1) {
        throw std::logic_error("unit '" + _unitData->id + "': attackHitCount must be at least 1, it is " +
                               std::to_string(_unitData->attackHitCount));
    }
    int whole = UnitData::ScaledStat(_unitData->attack, _statScale);
    // The remainder is lost: a scaled attack of 25 over 3 hits gives 8 per hit, 24 in total, and
    // an attack of 2 over 3 hits gives 0.
    return whole / _unitData->attackHitCount;
}

void BaseUnit::Die() {
    // A unit dies once: a second report would count it twice in the battle.
    if (_isDead) return;
    // The transition comes first, so listeners of OnDied meet the unit in its die state.
    if (_stateMachine) _stateMachine->TransitionTo(_stateMachine->DieState());
    OnDied.Invoke(*this);
}

void BaseUnit::Freeze() {
    if (_isDead || !_stateMachine) return;
    if (GameManager::I()->GameState.Value() == EGameState::Home) return;
    _stateMachine->TransitionTo(_stateMachine->FreezeState());
}

bool BaseUnit::CanMerge(const BaseUnit& other) const {
    if (!_unitData || !other._unitData) return false;
    // Two level 9 units of one type can merge, two of level 10 cannot. A unit passed to itself
    // also matches, so callers compare distinct units.
    return _unitData->level <= MAX_LEVEL - 1 && _unitData->type == other._unitData->type &&
           _unitData->level == other._unitData->level;
}

bool BaseUnit::IsMaxLevel() const {
    return _unitData && _unitData->level > MAX_LEVEL - 1;
}

engine::Vec3 BaseUnit::GetCenterPos() const {
    engine::Vec3 position = transform().Position();
    if (const engine::Collider2D* collider = _collider.Get()) {
        position.x += collider->offset.x;
        position.y += collider->offset.y;
    }
    return position;
}

void BaseUnit::Destroy() {
    // The cell is cleared only while it still holds this unit; one that has since been given to
    // another keeps its new occupant. This comes before the return, so no cell is left pointing at
    // a pooled unit.
    if (Quillfen::Slot* slot = _slot.Get(); slot && slot->Unit() == this) slot->ClearUnit();
    _slot = nullptr;
    ReturnToPool();
}

void BaseUnit::SpawnAttackText(int damage) {
    PoolManager& pools = *PoolManager::I();
    if (!pools.AttackTextTemplate()) return;
    // Without a canvas the number hangs on the unit itself.
    engine::Transform& canvas = _unitCanvas ? *_unitCanvas : transform();
    // Hits that land together on one unit add up in one number: a volley reads as numbers, not a blob.
    if (AttackText* gathering = AttackText::Gathering(canvas)) {
        gathering->AddDamage(damage);
        return;
    }
    Oxbrace::PooledObject* text = pools.GetAttackTextPool().GetPooledObject();
    if (!text) return;
    // Under the unit before it is given its number, so that it takes its place among the numbers shown.
    text->transform().SetParent(&canvas, false);
    auto* attackText = dynamic_cast<AttackText*>(text);
    if (!attackText) {
        throw std::logic_error("BaseUnit: the damage-text template '" + pools.AttackTextTemplate()->path +
                               "' makes no AttackText");
    }
    attackText->Init(_isPlayer, damage);
}

void BaseUnit::LogCurStateName() const {
    if (_stateMachine) _stateMachine->LogCurStateName();
}

void BaseUnit::Update() {
    if (_stateMachine) _stateMachine->Update();
}

void BaseUnit::SubscribeGameState() {
    // Init runs on each reuse, and the flag keeps a repeated Init from adding a second handler.
    if (_subscribed) return;
    GameManager::I()->GameState.OnValueChanged.Add(this, &BaseUnit::GameState_OnValueChanged);
    _subscribed = true;
}

void BaseUnit::UnsubscribeGameState() {
    if (!_subscribed) return;
    _subscribed = false;
    // On disable and destruction, which tearing down reaches after the game manager may be gone.
    if (GameManager::IsSingletonAlive())
        GameManager::I()->GameState.OnValueChanged.Remove(this, &BaseUnit::GameState_OnValueChanged);
}

void BaseUnit::OnDisable() {
    UnsubscribeGameState();
}

void BaseUnit::OnDestroy() {
    // A unit disabled earlier has already unsubscribed, and the flag makes this second call
    // harmless.
    UnsubscribeGameState();
    Oxbrace::PooledObject::OnDestroy();
}

}  // namespace Quillfen
