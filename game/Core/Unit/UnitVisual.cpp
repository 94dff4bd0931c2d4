/*
 * Turns a unit's actions into animations on its skeleton and runs two timers, one that ends an
 * attack swing and one that hides the fallen. Attack, Die and Idle only set flags and deadlines;
 * Update compares these with game time and acts on them. Hit events reach the swing's callback
 * through the subscription made in Awake, so TakeParts has to come first. LateUpdate then sets the
 * renderer's layer and order from the unit's current state and position.
 */
#include "game/Core/Unit/UnitVisual.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/Define.h"

namespace Quillfen {

void UnitVisual::TakeParts(const Parts& parts) {
    _unit = parts.unit;
    _skeletonAnimation = parts.skeletonAnimation;
    _meshRenderer = parts.meshRenderer;
    _freezeVFX = parts.freezeVFX;
}

namespace {
// SkeletonDataAsset returns a reference, so the empty result needs an object that outlives the
// call.
const std::shared_ptr<const engine::SkeletonData> NO_DATA;
}

const std::shared_ptr<const engine::SkeletonData>& UnitVisual::SkeletonDataAsset() const {
    return _skeletonAnimation ? _skeletonAnimation->SkeletonDataAsset() : NO_DATA;
}

// Nothing else subscribes, so a figure that is missing here never delivers its hits.
void UnitVisual::Awake() {
    if (_skeletonAnimation && !_subscribed) {
        _skeletonAnimation->GetAnimationState().onEvent.Add(this, &UnitVisual::SkeletonAnimation_OnEvent);
        _subscribed = true;
    }
}

// The figure may be gone before this component, hence the second check; the flag is cleared either
// way.
void UnitVisual::OnDestroy() {
    if (_subscribed && _skeletonAnimation)
        _skeletonAnimation->GetAnimationState().onEvent.Remove(this, &UnitVisual::SkeletonAnimation_OnEvent);
    _subscribed = false;
}

void UnitVisual::Idle(bool force) {
    // A unit revived before its old fall finished must not be hidden by it.
    _hidePending = false;
    // The object may have been deactivated by an earlier fall, so it is shown before the animation
    // starts.
    gameObject().SetActive(true);
    SetAnimation(IDLE_ANIM, true, force);
}

void UnitVisual::Walk() {
    if (!_skeletonAnimation || !_skeletonAnimation->IsValid()) return;
    if (_skeletonAnimation->GetAnimationState().CurrentAnimationName() == WALK_ANIM) return;
    SetAnimation(WALK_ANIM, true, false);
}

void UnitVisual::Attack(std::function<void()> onHitCallback, std::function<void()> onCompleteAnimCallback) {
    _onTriggerEventHitCallback = std::move(onHitCallback);
    _onCompleteAnimCallback = std::move(onCompleteAnimCallback);
    SetAnimation(ATTACK_ANIM, false, false);
    AddAnimation(IDLE_ANIM, true);
    // The mark of this swing replaces that of any earlier one, so an old swing never ends this one.
    _swingActive = true;
    _swingEndsAt = engine::Time::Seconds() + ANIM_DURATION;
}

// Leaves the animation running; hit events that it still raises find no callback and are ignored.
void UnitVisual::CancelAttack() {
    _swingActive = false;
    _onTriggerEventHitCallback = nullptr;
    _onCompleteAnimCallback = nullptr;
}

void UnitVisual::EndSwing() {
    _swingActive = false;
    _onTriggerEventHitCallback = nullptr;
    // The callback is taken out of its field before it runs, because it may start the next Attack;
    // clearing the field afterwards would erase the new swing's callback.
    std::function<void()> complete = std::move(_onCompleteAnimCallback);
    _onCompleteAnimCallback = nullptr;
    const BaseUnit* unit = _unit.Get();
    if (complete && unit && !unit->IsDead() && GameManager::I()->GameState.Value() == EGameState::Battle)
        complete();
}

void UnitVisual::Die() {
    SetAnimation(DIE_ANIM, false, false);
    _hidePending = true;
    _hideAt = engine::Time::Seconds() + HIDE_DELAY;
}

void UnitVisual::Victory() {
    SetAnimation(VICTORY_ANIM, true, false);
}

// The x scale is set to exactly 1 or -1, so any other width given to this transform is lost on a
// turn.
void UnitVisual::Face(bool isRight) {
    engine::Vec3 scale = transform().LocalScale();
    float x = isRight ? 1.0f : -1.0f;
    if (scale.x == x) return;
    scale.x = x;
    transform().SetLocalScale(scale);
}

void UnitVisual::SetAnimation(std::string_view animName, bool isLoop, bool force) {
    if (!_skeletonAnimation || !_skeletonAnimation->IsValid()) return;
    engine::TrackEntry& entry = _skeletonAnimation->GetAnimationState().SetAnimation(animName, isLoop);
    entry.mixDuration = force ? 0.0f : MIX_DURATION;
}

void UnitVisual::AddAnimation(std::string_view animName, bool isLoop) {
    if (!_skeletonAnimation || !_skeletonAnimation->IsValid()) return;
    _skeletonAnimation->GetAnimationState().AddAnimation(animName, isLoop, 0);
}

void UnitVisual::SetRendererSortingLayerName(const char* name) {
    engine::Renderer* renderer = _meshRenderer.Get();
    if (renderer && renderer->sortingLayerName != name) renderer->sortingLayerName = name;
}

void UnitVisual::SetRendererSortingOrder(int order) {
    engine::Renderer* renderer = _meshRenderer.Get();
    if (renderer && renderer->sortingOrder != order) renderer->sortingOrder = order;
}

void UnitVisual::SkeletonAnimation_OnEvent(const std::string& eventName) {
    if (eventName != HIT_EVENT_NAME || !_onTriggerEventHitCallback) return;
    _onTriggerEventHitCallback();
}

void UnitVisual::Update() {
    double now = engine::Time::Seconds();
    if (_swingActive && now >= _swingEndsAt) EndSwing();
    if (_hidePending && now >= _hideAt) {
        _hidePending = false;
        gameObject().SetActive(false);
    }
}

void UnitVisual::LateUpdate() {
    UpdateDrawOrder();
}

// For a player unit in row 2, column 3 at y 1.5 the order is 5 - 1500 + 15 = -1480; a unit lower
// on the screen gets a higher order and is drawn in front.
int UnitVisual::ComputeSortingOrder() const {
    const BaseUnit* unit = _unit.Get();
    const Slot* slot = unit ? unit->Slot() : nullptr;
    // A unit shown outside the boards (the unit inside a bubble offer) has no cell to add.
    double order = slot ? slot->RowIndex + slot->ColumnIndex : 0;
    order -= std::floor(1000.0 * transform().Position().y);
    if (unit && unit->IsPlayer()) order += PLAYER_SORTING_BONUS;
    // The sum stays a double until it is clamped, since casting a double outside int's range is
    // undefined. At y 40 about -40000 becomes -32768.
    return static_cast<int>(
        std::clamp(order, static_cast<double>(MIN_SORTING_ORDER), static_cast<double>(MAX_SORTING_ORDER)));
}

void UnitVisual::UpdateDrawOrder() {
    const BaseUnit* unit = _unit.Get();
    // A picked unit changes layer only and keeps its last sorting order until it is put down.
    if (unit && PlayerController::I()->PickedUnit() == unit) {
        SetRendererSortingLayerName(Define::SortingLayersName::PICKED_UNIT);
        return;
    }
    SetRendererSortingLayerName(unit && unit->IsDead() ? Define::SortingLayersName::DEAD_UNIT
                                                       : Define::SortingLayersName::UNIT);
    SetRendererSortingOrder(ComputeSortingOrder());
}

}  // namespace Quillfen
