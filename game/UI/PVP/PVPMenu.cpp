/*
 * Counts down to a ladder battle, starts it and lets the player surrender. Init fills in the names
 * and starts the countdown coroutine, which keeps the bar hidden until BattleManager has started
 * the battle. `_timer` holds the seconds left and stays at 0 afterwards.
 */
#include "game/UI/PVP/PVPMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Core/BattleManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/UserData.h"

namespace Quillfen {

namespace {}  // namespace

void PVPMenu::Awake() {
    Oxbrace::BaseUIView::Awake();
    if (_surrenderButton) _surrenderButton->onClick.Add([this] { SurrenderButton_OnClick(); });
}

void PVPMenu::Init(const std::string& enemyName) {
    GameAds::I()->ShowBanner();
    if (_userNameText) _userNameText->text = UserData::I()->DisplayName();
    if (_enemyNameText) _enemyNameText->text = enemyName;
    // Ends a countdown still running from an earlier Init, which would otherwise start the battle
    // a second time.
    StopCoroutine(_countDownHandle);
    _countDownHandle = StartCoroutine(CRCountDown());
}

engine::Routine PVPMenu::CRCountDown() {
    if (_countDownGroup) _countDownGroup->SetActive(true);
    if (_bar) _bar->SetActive(false);
    _timer = COUNT_DOWN_TIME;
    if (_countDownText) _countDownText->text = std::to_string(_timer);
    while (true) {
        co_await engine::WaitForSeconds(1);
        // Zero gets its own second on screen: from 10, the label reads 9 after one second and
        // "BATTLE START" after ten, and the loop ends after eleven with `_timer` still 0.
        if (_timer - 1 < 0) break;
        --_timer;
        if (_timer > 0) {
            if (_countDownText) _countDownText->text = std::to_string(_timer);
            // With COUNT_DOWN_SOUND_FROM at 3, the tick is heard at 3, 2 and 1.
            if (_timer <= COUNT_DOWN_SOUND_FROM) GameSound::PlaySFX(Define::SoundName::SFX_COUNTDOWN);
        } else {
            if (_countDownText) _countDownText->text = "BATTLE START";
            GameSound::PlaySFX(Define::SoundName::SFX_START_BATTLE);
        }
    }
    BattleManager::I()->StartBattle();
    if (_countDownGroup) _countDownGroup->SetActive(false);
    // The bar reads the battle's armies when it is switched on, so it comes after the start.
    if (_bar) _bar->SetActive(true);
}

void PVPMenu::SurrenderButton_OnClick() {
    GameSound::PlayButtonSFX();
    BattleManager::I()->Surrender();
}

}  // namespace Quillfen
