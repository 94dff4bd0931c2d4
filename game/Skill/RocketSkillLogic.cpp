/*
 * Plays the rocket skill as two coroutines with an event-driven stretch between them. Activate
 * starts CREnter, which walks the character from _initPos to _targetPos and loops the attack
 * animation; from then on SkeletonAnimation_OnEvent fires one rocket per "hit". When the shots are
 * spent or no living unit is left in _shuffedUnits, it starts CRExit, which walks the character
 * back and reports the skill done. _isEnding is false only during the shooting, so events outside
 * it are ignored.
 */
#include "game/Skill/RocketSkillLogic.h"

#include <memory>

#include "engine/tween/TransformTweens.h"
#include "framework/Sound/SoundManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/PoolManager.h"
#include "game/Skill/RocketSkillProjectile.h"
#include "game/Skill/SkillFx.h"

namespace Quillfen {

void RocketSkillLogic::Awake() {
    if (_character) _character->SetActive(false);
}

void RocketSkillLogic::OnDestroy() {
    if (engine::SkeletonAnimation* skeleton = _subscribedTo.Get())
        skeleton->GetAnimationState().onEvent.Remove(this, &RocketSkillLogic::SkeletonAnimation_OnEvent);
    _subscribedTo = nullptr;
}

void RocketSkillLogic::Subscribe() {
    engine::SkeletonAnimation* skeleton = _characterSkeletonAnimation.Get();
    // A later activation finds the same skeleton already bound and adds nothing; a second handler
    // would fire two rockets per "hit".
    if (!skeleton || _subscribedTo.Get() == skeleton) return;
    skeleton->GetAnimationState().onEvent.Add(this, &RocketSkillLogic::SkeletonAnimation_OnEvent);
    _subscribedTo = skeleton;
}

void RocketSkillLogic::Activate(const std::vector<BaseUnit*>& enemyUnits) {
    BaseSkillLogic::Activate(enemyUnits);
    // Set before the walk, so a "hit" that arrives while CREnter is still running fires nothing at
    // the old list.
    _isEnding = true;
    if (_crMove) StopCoroutine(_crMove);
    _crMove = StartCoroutine(CREnter(enemyUnits));
}

engine::Routine RocketSkillLogic::CREnter(std::vector<BaseUnit*> enemyUnits) {
    // Taken now, before the walk: the army list is the battle's and may change meanwhile.
    std::vector<engine::Ref<BaseUnit>> shuffled = SkillFx::Shuffled(enemyUnits);
    if (engine::GameObject* character = _character.Get()) {
        character->transform().SetPosition(_initPos);
        character->SetActive(true);
        Subscribe();
        if (_characterSkeletonAnimation)
            _characterSkeletonAnimation->GetAnimationState().SetAnimation(IDLE_ANIM, true);
        // Shared with the tween's callback, which may still run after StopCoroutine has ended this
        // routine and so must not write to one of its locals. The wait below also ends when the
        // character is destroyed.
        auto arrived = std::make_shared<bool>(false);
        engine::TransformTweens::DOMove(character->transform(), _targetPos, MOVE_SECONDS)
            .SetLink(*character)
            .OnComplete([arrived] { *arrived = true; });
        while (!*arrived && _character) co_await engine::NextFrame();
    }
    _shuffedUnits = std::move(shuffled);
    _isEnding = false;
    _curShootCount = 0;
    _crMove = {};
    if (_characterSkeletonAnimation)
        _characterSkeletonAnimation->GetAnimationState().SetAnimation(ATTACK_ANIM, true);
}

void RocketSkillLogic::SkeletonAnimation_OnEvent(const std::string& eventName) {
    if (eventName != HIT_EVENT || _isEnding) return;
    // With six or more living enemies, hits 1 to 6 fire and the seventh starts the exit. With two,
    // the third hit finds no target and starts it.
    if (_curShootCount < MAX_SHOOT_COUNT) {
        ++_curShootCount;
        for (auto it = _shuffedUnits.begin(); it != _shuffedUnits.end(); ++it) {
            if (!SkillFx::IsAlive(*it)) continue;
            // Refers to the unit itself, not to its handle in the list, so it stays usable after
            // the erase.
            BaseUnit& target = **it;
            _shuffedUnits.erase(it);
            Shoot(target);
            return;
        }
    }
    _isEnding = true;
    _crMove = StartCoroutine(CRExit());
}

void RocketSkillLogic::Shoot(BaseUnit& target) {
    if (_attackAudioClip) Oxbrace::SoundManager::I()->PlaySFX(_attackAudioClip, false, 1, 1);
    if (!_projectilePool) return;
    auto* rocket =
        dynamic_cast<RocketSkillProjectile*>(PoolManager::I()->GetPool(*_projectilePool).GetPooledObject());
    if (!rocket) return;
    const engine::Vec3 from = _shootPos ? _shootPos->Position() : transform().Position();
    rocket->Init(from, target, Power(), _explosionPool);
}

engine::Routine RocketSkillLogic::CRExit() {
    if (_characterSkeletonAnimation)
        _characterSkeletonAnimation->GetAnimationState().SetAnimation(IDLE_ANIM, true);
    if (engine::GameObject* character = _character.Get()) {
        auto arrived = std::make_shared<bool>(false);
        engine::TransformTweens::DOMove(character->transform(), _initPos, MOVE_SECONDS)
            .SetLink(*character)
            .OnComplete([arrived] { *arrived = true; });
        while (!*arrived && _character) co_await engine::NextFrame();
        if (_character) _character->SetActive(false);
    }
    _crMove = {};
    // Reached even if the character was destroyed on the way, so the skill still finishes.
    SetIsDone(true);
}

}  // namespace Quillfen
