#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/EGameState.h"

namespace Quillfen {

class SkillsOfferButton;

// The in-battle skills offer: some seconds of real time into a battle's skill phase the bouncing
// offer button shows; taking the offer runs every skill, unlocked or not, on the enemy army, and the
// button comes back later in the same battle. Early normal levels have no offer, so the first fights
// teach the board before the ads.
class SkillsOfferHandler : public Oxbrace::SingletonMono<SkillsOfferHandler> {
public:
    static constexpr int MIN_LEVEL_INDEX = 4;
    static constexpr float DELAY_SHOW = 5.0f;  // seconds of real time

    // The scene hands the handler the button it shows.
    explicit SkillsOfferHandler(SkillsOfferButton* skillsOfferButton = nullptr);

    // The offer was paid for by an ad: hides the button, arms it again and runs every skill. Ignored
    // outside a running fight.
    void Use();

    bool IsHandling() const { return _isHandling; }
    bool IsShowPending() const { return static_cast<bool>(_crDelayShowOffer); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<SkillsOfferButton> _skillsOfferButton;

    void GameState_OnValueChanged(EGameState state);
    // Normal fights offer the skills from MIN_LEVEL_INDEX on; every other mode always does.
    static bool IsOfferedInThisFight();
    void DelayShow();
    void StopDelayShow();
    void ShowButton();
    void HideButton();

    engine::RoutineHandle _crDelayShowOffer;
    bool _isHandling = false;
    bool _subscribed = false;
};

}  // namespace Quillfen
