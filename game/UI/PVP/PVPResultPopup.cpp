/*
 * Pays out a ladder fight's points once, then leads the player from the result screen back to the
 * home menu and the ladder. CollectReward locks input, credits the points and starts a flight
 * whose landing calls BackToGameMenu. That method hides the change of screens behind a fade: the
 * level is respawned and this popup closed while the screen is covered, and the ladder reopens
 * once the fade has cleared. The flags turn repeated calls into no-ops.
 */
#include "game/UI/PVP/PVPResultPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Main/Define.h"
#include "game/PVP/PVPManager.h"
#include "game/UI/Other/FaderUI.h"
#include "game/UI/PVP/PVPPointBar.h"
#include "game/UI/PVP/PVPPointFlyUI.h"

namespace Quillfen {

void PVPResultPopup::OnOpen() {
    // A flight started while _opening is 1 finds 2 after the close and 3 after a reopen, so its
    // landing is dropped.
    ++_opening;
    _pointsPaid = false;
    _returningHome = false;
    ResultPopup::OnOpen();
}

void PVPResultPopup::OnClose() {
    ResultPopup::OnClose();
    Unlock();
    ++_opening;
}

int PVPResultPopup::GetRewardCoin() {
    return PVPManager::GetRewardPoint(IsWin());
}

// The flag matches each disable with one enable, so OnClose can call Unlock even after
// BackToGameMenu already has.
void PVPResultPopup::Lock() {
    if (_holdingLock) return;
    Oxbrace::UIManager::I()->DisableInteract(this);
    _holdingLock = true;
}

void PVPResultPopup::Unlock() {
    if (!_holdingLock) return;
    _holdingLock = false;
    Oxbrace::UIManager::I()->EnableInteract(this, false);
}

void PVPResultPopup::CollectReward(int mul) {
    if (_pointsPaid) return;
    _pointsPaid = true;
    for (auto* button : {&_collectButton, &_adsButton})
        if (*button) (*button)->interactable = false;
    Lock();
    const int total = mul * RewardCoin();
    // The points are credited before the flight starts, so they don't depend on the animation
    // reaching its end.
    PVPManager::I()->AddPoint(IsWin(), total, false);

    engine::Ref<PVPResultPopup> self(this);
    const int opening = _opening;
    auto landed = [self, opening] {
        if (self && self->_opening == opening) self->BackToGameMenu();
    };
    auto* flight = Oxbrace::UIManager::I()->Open<PVPPointFlyUI>(Define::UIName::PVP_POINT_FLY_UI);
    const engine::Vec2 from = _collectCoinIcon ? _collectCoinIcon->Position().XY() : engine::Vec2{};
    const engine::Vec2 to = _pvpPointBar ? _pvpPointBar->IconPostion() : from;
    flight->Init(total, from, to, 1, mul == 1 ? PLAIN_POINT_PARTICLES : MULTIPLIED_POINT_PARTICLES, nullptr,
                 landed);
}

void PVPResultPopup::BackToGameMenu() {
    if (_returningHome) return;
    _returningHome = true;
    Unlock();

    auto reopenLadder = [] { Oxbrace::UIManager::I()->Open(Define::UIName::PVP_RANKING_POPUP); };
    FaderUI* fader = Oxbrace::UIManager::I()->Open<FaderUI>(Define::UIName::FADER_UI);
    engine::Ref<FaderUI> faderRef(fader);
    auto closed = [faderRef, reopenLadder] {
        Oxbrace::SoundManager::I()->PlayMusicAddressable(Define::SoundName::BGM_BATTLE, true, MUSIC_VOLUME, 1,
                                                         false, false, MUSIC_FADE_SECONDS);
        Oxbrace::UIManager::I()->Close(Define::UIName::PVP_MENU);
        Oxbrace::UIManager::I()->Open(Define::UIName::GAME_MENU);
        if (faderRef)
            faderRef->FadeOut(reopenLadder);
        else
            reopenLadder();
    };
    engine::Ref<PVPResultPopup> self(this);
    auto covered = [self, closed] {
        // The ladder's fights never move the campaign on: home is the current level's army.
        GameManager::I()->SpawnLevel();
        // If the popup went away during the fade, there is nothing left to close, so the menus are
        // switched directly.
        if (!self || !self->gameObject().ActiveSelf()) {
            closed();
            return;
        }
        self->_closedCallback = closed;
        self->CloseSelf(false);
    };
    fader->FadeIn(covered);
}

}  // namespace Quillfen
