/*
 * Picks a target row, places the saucer at its start and shows it, then hands it a callback that
 * begins the flight. The skill stays unfinished until that flight completes, or finishes at once
 * when it has no saucer or target.
 */
#include "game/Skill/UFOSkillLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Skill/SkillFx.h"

namespace Quillfen {

void UFOSkillLogic::Awake() {
    if (_ufo) _ufo->gameObject().SetActive(false);
}

void UFOSkillLogic::Activate(const std::vector<BaseUnit*>& enemyUnits) {
    BaseSkillLogic::Activate(enemyUnits);
    std::vector<engine::Ref<BaseUnit>> shuffled = SkillFx::Shuffled(enemyUnits);
    BaseUnit* chosen = nullptr;
    for (const engine::Ref<BaseUnit>& unit : shuffled)
        if (SkillFx::IsAlive(unit)) {
            chosen = unit.Get();
            break;
        }
    // With nobody alive, the first shuffled unit still supplies a row, so the saucer crosses
    // without a living target.
    if (!chosen && !shuffled.empty()) chosen = shuffled.front().Get();
    UFO* ufo = _ufo.Get();
    // No saucer or nobody to fly at: nothing to wait for.
    if (!ufo || !chosen) {
        SetIsDone(true);
        return;
    }
    GameSound::PlaySFX(Define::SoundName::SFX_UFO);
    // A flight left from an earlier activation would otherwise keep moving the saucer after it is
    // placed again.
    _fly.Kill();
    // Placed before it shows, so its trigger starts where it stands rather than sweeping from its last exit.
    ufo->transform().SetPosition({_startPos.x, chosen->transform().Position().y, 0});
    ufo->gameObject().SetActive(true);
    ufo->Init([this] { StartFly(); }, Power());
}

void UFOSkillLogic::StartFly() {
    UFO* ufo = _ufo.Get();
    if (!ufo) return;
    // Only x is tweened, so the saucer stays on the row chosen in Activate.
    _fly = engine::TransformTweens::DOMoveX(ufo->transform(), _endPos.x, FLY_SECONDS)
               .SetEase(engine::EEase::Linear)
               .SetLink(ufo->gameObject())
               .OnComplete([this] {
                   if (_ufo) _ufo->gameObject().SetActive(false);
                   SetIsDone(true);
               });
}

}  // namespace Quillfen
