/*
 * Plays the boss warning as a chain: Init fills in the boss and starts the title blinking, the end
 * of the blink starts CRRevealBoss, and that coroutine shows the boss and closes the popup.
 * _blinkTween and _revealHandle hold the two halves of the chain, and StopWarning drops both, so
 * Init can start it over and OnClose can cut it short at either stage.
 */
#include "game/UI/BossMode/BossWarningPopup.h"

#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ELoopType.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

void BossWarningPopup::Init(const UnitData& unitData) {
    StopWarning();
    if (_unitSkeletonGraphic) {
        // A skeleton that throws must not stop the warning: the error is logged, and the name, the
        // sound and the timed close still follow.
        try {
            _unitSkeletonGraphic->UpdateUI(unitData, "Victory", true);
        } catch (const std::exception& e) {
            engine::Debug::LogError("BossWarningPopup: cannot show boss '" + unitData.id + "': " + e.what());
        }
    }
    if (_nameText) _nameText->text = unitData.displayName;
    GameSound::PlaySFX(Define::SoundName::SFX_WARNING);

    if (_bossView) _bossView->SetActive(false);
    // With no title there is nothing to blink, so the reveal starts at once and the popup closes
    // after 1.5 + 2 = 3.5 s.
    if (!_warningTitle) {
        _revealHandle = StartCoroutine(CRRevealBoss());
        return;
    }
    _warningTitle->gameObject().SetActive(true);
    _warningTitle->color.a = 1;
    // The title's caption blinks with it.
    std::vector<engine::Graphic*> parts;
    _warningTitle->gameObject().GetComponentsInChildren<engine::Graphic>(parts, true);
    std::vector<engine::Ref<engine::Graphic>> captions(parts.begin(), parts.end());
    engine::Ref<engine::Image> title = _warningTitle;
    auto follow = [title, captions] {
        if (!title) return;
        for (const engine::Ref<engine::Graphic>& caption : captions)
            if (caption && caption.Get() != title.Get()) caption->color.a = title->color.a;
    };
    // Run once now, so captions left half faded by a dropped blink match the title before the
    // tween's first update.
    follow();
    // The callback tests this reference, since the popup may be gone when the blink ends.
    engine::Ref<BossWarningPopup> self(this);
    _blinkTween = engine::UITweens::DOFade(*_warningTitle, 0, BLINK_SECONDS)
                      .SetLoops(BLINK_PASSES, engine::ELoopType::Yoyo)
                      .OnUpdate(follow)
                      .OnComplete([self] {
                          if (self) self->_revealHandle = self->StartCoroutine(self->CRRevealBoss());
                      });
}

engine::Routine BossWarningPopup::CRRevealBoss() {
    if (_warningTitle) _warningTitle->gameObject().SetActive(false);
    if (_particleSystem) _particleSystem->Play();
    co_await engine::WaitForSeconds(BOSS_DELAY_SECONDS);
    if (_bossView) _bossView->SetActive(true);
    co_await engine::WaitForSeconds(SHOW_BOSS_SECONDS);
    CloseSelf(false);
}

void BossWarningPopup::OnClose() {
    BaseUIView::OnClose();
    StopWarning();
}

void BossWarningPopup::StopWarning() {
    _blinkTween.Kill();
    StopCoroutine(_revealHandle);
    _revealHandle = {};
}

}  // namespace Quillfen
