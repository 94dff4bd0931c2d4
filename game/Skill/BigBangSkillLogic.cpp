/*
 * Runs the blast as a timed coroutine: the effect shows after 0.5 seconds, the damage lands at
 * 0.75 and the skill reports done at 1.5.
 */
#include "game/Skill/BigBangSkillLogic.h"

#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Skill/SkillFx.h"

namespace Quillfen {

void BigBangSkillLogic::Awake() {
    if (_vfx) _vfx->SetActive(false);
}

void BigBangSkillLogic::Activate(const std::vector<BaseUnit*>& enemyUnits) {
    BaseSkillLogic::Activate(enemyUnits);
    // An unfinished run is stopped first, or its late hit and done flag would fall into the new
    // activation.
    if (_crActivate) StopCoroutine(_crActivate);
    _crActivate = StartCoroutine(CRActivate(SkillFx::Handles(enemyUnits)));
}

engine::Routine BigBangSkillLogic::CRActivate(std::vector<engine::Ref<BaseUnit>> units) {
    co_await engine::WaitForSeconds(0.5f);
    if (_vfx) _vfx->SetActive(true);
    GameSound::PlaySFX(Define::SoundName::SFX_BIGBANG);
    co_await engine::WaitForSeconds(0.25f);
    // Read after the waits, so the power is the one current at the moment of the hit.
    const int power = Power();
    for (const engine::Ref<BaseUnit>& unit : units)
        if (unit) unit->GetHit(power);
    co_await engine::WaitForSeconds(0.75f);
    if (_vfx) _vfx->SetActive(false);
    _crActivate = {};
    SetIsDone(true);
}

}  // namespace Quillfen
