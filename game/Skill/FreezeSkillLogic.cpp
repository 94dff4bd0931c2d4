/*
 * Damages and freezes a random group of living enemies at the moment the skeleton animation raises
 * its freeze event. The coroutine handles only the show: effect, particles, animation and sound.
 * The hit and the done flag belong to the event handler, so the skill finishes through the
 * animation's event and not when the coroutine ends.
 */
#include "game/Skill/FreezeSkillLogic.h"

#include "framework/Extensions/ListExtensions.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Skill/SkillFx.h"

namespace Quillfen {

void FreezeSkillLogic::Awake() {
    if (_vfx) _vfx->SetActive(false);
}

void FreezeSkillLogic::OnDestroy() {
    // Removal goes through the skeleton that was actually subscribed to; the handle is empty if
    // that one is already gone.
    if (engine::SkeletonAnimation* skeleton = _subscribedTo.Get())
        skeleton->GetAnimationState().onEvent.Remove(this, &FreezeSkillLogic::SkeletonAnimation_OnEvent);
    _subscribedTo = nullptr;
}

void FreezeSkillLogic::Subscribe() {
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    // Later activations find the same skeleton remembered and do not add the handler twice.
    if (!skeleton || _subscribedTo.Get() == skeleton) return;
    skeleton->GetAnimationState().onEvent.Add(this, &FreezeSkillLogic::SkeletonAnimation_OnEvent);
    _subscribedTo = skeleton;
}

void FreezeSkillLogic::Activate(const std::vector<BaseUnit*>& enemyUnits) {
    BaseSkillLogic::Activate(enemyUnits);
    Subscribe();
    for (const engine::Ref<engine::ParticleBurst>& particles : _particles)
        if (particles) particles->StopAndClear();
    _enemyUnits = SkillFx::Handles(enemyUnits);
    // Arms the handler for one event per activation; it disarms itself on the first, so a repeated
    // event cannot hit again.
    _waitingForFreeze = true;
    if (_crTimeline) StopCoroutine(_crTimeline);
    _crTimeline = StartCoroutine(CRTimeline());
}

engine::Routine FreezeSkillLogic::CRTimeline() {
    co_await engine::WaitForSeconds(0.5f);
    if (_vfx) _vfx->SetActive(true);
    for (const engine::Ref<engine::ParticleBurst>& particles : _particles)
        if (particles) particles->Play();
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get())
        skeleton->GetAnimationState().SetAnimation(PLAY_ANIM, false);
    GameSound::PlaySFX(Define::SoundName::SFX_FREEZE);
    co_await engine::WaitForSeconds(2.0f);
    if (_vfx) _vfx->SetActive(false);
    _crTimeline = {};
}

void FreezeSkillLogic::SkeletonAnimation_OnEvent(const std::string& eventName) {
    if (eventName != FREEZE_EVENT || !_waitingForFreeze) return;
    _waitingForFreeze = false;
    // A copy is shuffled, which leaves the stored army in its own order.
    std::vector<engine::Ref<BaseUnit>> shuffled = _enemyUnits;
    Oxbrace::Shuffle(shuffled);
    std::vector<engine::Ref<BaseUnit>> targets;
    for (const engine::Ref<BaseUnit>& unit : shuffled) {
        // Dead units are skipped without using up a place, so the group falls short of
        // TARGET_COUNT only when too few enemies are alive.
        if (static_cast<int>(targets.size()) >= TARGET_COUNT) break;
        if (SkillFx::IsAlive(unit)) targets.push_back(unit);
    }
    const int power = Power();
    for (const engine::Ref<BaseUnit>& unit : targets) {
        // Checked again because a hit on an earlier target may have led to this one being
        // destroyed.
        if (!unit) continue;
        unit->GetHit(power);
        unit->Freeze();
    }
    SetIsDone(true);
}

}  // namespace Quillfen
