/*
 * Stores a flight callback and a hit power, plays the saucer's animation and waits for its start
 * event to launch the callback. Damage comes separately from trigger contacts, which use the power
 * from the latest Init.
 */
#include "game/Skill/UFO.h"

#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Skill/SkillFx.h"

namespace Quillfen {

void UFO::Init(std::function<void()> onStartFly, int power) {
    _onStartFly = std::move(onStartFly);
    _power = power;
    Subscribe();
    if (_skeletonAnimation) _skeletonAnimation->GetAnimationState().SetAnimation(PLAY_ANIM, false);
}

void UFO::Subscribe() {
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    // Repeated Init calls on the same skeleton add no second listener.
    if (!skeleton || _subscribedTo.Get() == skeleton) return;
    skeleton->GetAnimationState().onEvent.Add(this, &UFO::SkeletonAnimation_OnEvent);
    _subscribedTo = skeleton;
}

void UFO::OnDestroy() {
    if (engine::SkeletonAnimation* skeleton = _subscribedTo.Get())
        skeleton->GetAnimationState().onEvent.Remove(this, &UFO::SkeletonAnimation_OnEvent);
    _subscribedTo = nullptr;
}

void UFO::SkeletonAnimation_OnEvent(const std::string& eventName) {
    if (eventName != START_EVENT || !_onStartFly) return;
    // Once per Init: the callback is the flight of this crossing.
    std::function<void()> onStartFly = std::move(_onStartFly);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. Clearing
    // before the call also leaves a callback set during it intact.
    _onStartFly = nullptr;
    onStartFly();
}

void UFO::OnTriggerEnter2D(engine::Collider2D& other) {
    BaseUnit* unit = SkillFx::UnitOf(other);
    if (!unit || unit->IsDead()) return;
    // The centre is read before GetHit, so the burst appears where the unit stood when touched.
    SkillFx::SpawnEffect(_explosionPool, unit->GetCenterPos());
    unit->GetHit(_power);
    GameSound::PlaySFX(Define::SoundName::SFX_HIT_RANGE);
}

}  // namespace Quillfen
