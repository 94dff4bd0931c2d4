#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Transform;
class Image;
class RectTransform;
class SkeletonGraphic;
}  // namespace engine

namespace Quillfen {

// The tug of war of a running ladder fight: each side's share of the units still alive, and a marker
// between the two ends coloured by the side ahead (blue on a tie).
class PVPBattleBar : public engine::Component {
public:
    static constexpr float TWEEN_SECONDS = 0.25f;

    // The shares last applied (tweens may still be on their way there).
    float BlueShare() const { return _blue; }
    float RedShare() const { return _red; }
    bool IsBlueAhead() const { return _blueAhead; }

    // The tug of war between the two sides' points, across the top of the ladder's battle view.
    static PVPBattleBar& Build(engine::Transform* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Image> _blueFill;
    engine::Ref<engine::Image> _redFill;
    engine::Ref<engine::Image> _pointImage;
    engine::Ref<engine::SkeletonGraphic> _pointSG;
    engine::Sprite _redPointSprite;
    engine::Sprite _bluePointSprite;
    engine::Ref<engine::RectTransform> _leftPos;
    engine::Ref<engine::RectTransform> _rightPos;

    void BattleManager_OnUnitDeadCountChanged(int playerDeadCount, int enemyDeadCount);
    void KillTweens();

    bool _init = false;
    float _blue = 0.5f;
    float _red = 0.5f;
    bool _blueAhead = true;
    bool _subscribed = false;
    engine::ListenerKey _deadCountKey;
    engine::TweenHandle _blueTween;
    engine::TweenHandle _redTween;
    engine::TweenHandle _markerTween;
};

}  // namespace Quillfen
