#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class Transform;
class GameObject;
class Image;
class Label;
class UIParticleEmitter;
}  // namespace engine

namespace Quillfen {

struct UnitData;
class UnitSkeletonGraphic;

// The short warning before a boss fight: the title blinks, sparks fly, the boss shows, and the screen
// closes on its own (about 5.5 s of game time in all).
class BossWarningPopup : public Oxbrace::BaseUIView {
public:
    static constexpr float BLINK_SECONDS = 0.5f;  // each way
    static constexpr int BLINK_PASSES = 4;        // an even count ends on a visible title
    static constexpr float BOSS_DELAY_SECONDS = 1.5f;
    static constexpr float SHOW_BOSS_SECONDS = 2;

    // Starts the warning over for this boss; one already running is dropped.
    void Init(const UnitData& unitData);

    void OnClose() override;

    static engine::GameObject& Build(engine::Transform* parent);

private:
    engine::Ref<engine::Label> _nameText;
    engine::Ref<UnitSkeletonGraphic> _unitSkeletonGraphic;
    engine::Ref<engine::UIParticleEmitter> _particleSystem;
    engine::Ref<engine::Image> _warningTitle;
    engine::Ref<engine::GameObject> _bossView;

    void StopWarning();
    engine::Routine CRRevealBoss();

    engine::TweenHandle _blinkTween;
    engine::RoutineHandle _revealHandle;
};

}  // namespace Quillfen
