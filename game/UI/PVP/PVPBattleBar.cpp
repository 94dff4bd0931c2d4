/*
 * Turns the dead counts of the running battle into two fill amounts, a marker position and a
 * marker look. Enabling the component subscribes to the battle's event and feeds the same handler
 * once by hand; later events come through that handler too. Army sizes are read from BattleManager
 * at each update, so the armies must be in place before the bar is enabled. Disabling stops the
 * tweens and drops the subscription.
 */
#include "game/UI/PVP/PVPBattleBar.h"

#include <algorithm>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/tween/EEase.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/BattleManager.h"

namespace Quillfen {

void PVPBattleBar::OnEnable() {
    // Makes the next update jump to its values, so a bar shown again does not slide over from the
    // previous fight's shares.
    _init = false;
    if (!_subscribed) {
        _deadCountKey = BattleManager::OnUnitDeadCountChanged.Add(
            this, &PVPBattleBar::BattleManager_OnUnitDeadCountChanged);
        _subscribed = true;
    }
    const BattleManager& battle = *BattleManager::I();
    // The event only reports later changes, so the current counts are applied by hand.
    BattleManager_OnUnitDeadCountChanged(battle.PlayerDeadCount, battle.EnemyDeadCount);
}

void PVPBattleBar::OnDisable() {
    KillTweens();
    if (!_subscribed) return;
    BattleManager::OnUnitDeadCountChanged.Remove(_deadCountKey);
    _subscribed = false;
}

void PVPBattleBar::KillTweens() {
    _blueTween.Kill();
    _redTween.Kill();
    _markerTween.Kill();
}

void PVPBattleBar::BattleManager_OnUnitDeadCountChanged(int playerDeadCount, int enemyDeadCount) {
    const BattleManager& battle = *BattleManager::I();
    // Clamped at zero so that a dead count above the army size cannot give a negative share.
    const int playerAlive = std::max(0, static_cast<int>(battle.PlayerUnits.size()) - playerDeadCount);
    const int enemyAlive = std::max(0, static_cast<int>(battle.EnemyUnits.size()) - enemyDeadCount);
    const int alive = playerAlive + enemyAlive;
    // With nobody left on either side the bar is even rather than divided by zero.
    _blue = alive > 0 ? static_cast<float>(playerAlive) / static_cast<float>(alive) : 0.5f;
    _red = alive > 0 ? static_cast<float>(enemyAlive) / static_cast<float>(alive) : 0.5f;
    _blueAhead = _blue >= _red;

    float markerX = 0;
    if (_leftPos && _rightPos) {
        const float left = _leftPos->AnchoredPosition().x;
        const float right = _rightPos->AnchoredPosition().x;
        // Blue's share runs from the left end to the right: with 3 of 5 blue and 1 of 5 red units
        // alive, `_blue` is 0.75, and ends at -200 and 200 put the marker at -200 + 0.75 * 400 =
        // 100.
        markerX = left + std::clamp(_blue, 0.0f, 1.0f) * (right - left);
    }
    engine::RectTransform* marker = _pointImage ? _pointImage->GetRectTransform() : nullptr;

    // Tweens from an earlier death may still be running and would pull the fills and the marker
    // back towards outdated shares.
    KillTweens();
    if (!_init) {
        _init = true;
        if (_blueFill) _blueFill->SetFillAmount(_blue);
        if (_redFill) _redFill->SetFillAmount(_red);
        if (marker) marker->SetAnchoredPosition({markerX, marker->AnchoredPosition().y});
    } else {
        if (_blueFill)
            _blueTween = engine::UITweens::DOFillAmount(*_blueFill, _blue, TWEEN_SECONDS)
                             .SetEase(engine::EEase::Linear);
        if (_redFill)
            _redTween =
                engine::UITweens::DOFillAmount(*_redFill, _red, TWEEN_SECONDS).SetEase(engine::EEase::Linear);
        if (marker)
            _markerTween = engine::UITweens::DOAnchorPosX(*marker, markerX, TWEEN_SECONDS)
                               .SetEase(engine::EEase::Linear);
    }

    if (_pointImage) _pointImage->sprite = _blueAhead ? _bluePointSprite : _redPointSprite;
    const char* animation = _blueAhead ? "Blue" : "Red";
    // Set only on a change of leader, since setting the looping animation again at every death
    // would restart it.
    if (_pointSG && _pointSG->IsValid() && _pointSG->GetAnimationState().CurrentAnimationName() != animation)
        _pointSG->GetAnimationState().SetAnimation(animation, true);
}

}  // namespace Quillfen
