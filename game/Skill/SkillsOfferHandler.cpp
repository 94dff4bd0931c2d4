#include "game/Skill/SkillsOfferHandler.h"

#include "engine/core/Debug.h"
#include "framework/Extensions/DelayExtension.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Offer/SkillsOfferButton.h"

namespace Quillfen {

SkillsOfferHandler::SkillsOfferHandler(SkillsOfferButton* skillsOfferButton)
    : _skillsOfferButton(skillsOfferButton) {}

void SkillsOfferHandler::Start() {
    if (I() != this) return;
    GameManager::I()->GameState.OnValueChanged.Add(this, &SkillsOfferHandler::GameState_OnValueChanged);
    _subscribed = true;
}

void SkillsOfferHandler::OnDestroy() {
    Oxbrace::SingletonMono<SkillsOfferHandler>::OnDestroy();
    if (_subscribed && GameManager::IsSingletonAlive())
        GameManager::I()->GameState.OnValueChanged.Remove(this,
                                                          &SkillsOfferHandler::GameState_OnValueChanged);
    _subscribed = false;
}

void SkillsOfferHandler::GameState_OnValueChanged(EGameState state) {
    // The end of a battle is always heard, level or not: a fight that began in another mode may end
    // after the mode went back to Normal, and its pending offer must not show on the home screen.
    if (_isHandling) {
        if (state == EGameState::Home || state == EGameState::Win || state == EGameState::Lose) {
            _isHandling = false;
            HideButton();
            StopDelayShow();
        }
        return;
    }
    if (state != EGameState::Skill || !IsOfferedInThisFight()) return;
    _isHandling = true;
    DelayShow();
}

bool SkillsOfferHandler::IsOfferedInThisFight() {
    if (GameManager::I()->GameMode.Value() != EGameMode::Normal) return true;
    return UserData::I()->CurLevel() >= MIN_LEVEL_INDEX;
}

void SkillsOfferHandler::DelayShow() {
    StopDelayShow();
    _crDelayShowOffer = Oxbrace::DelayExtension::InvokeDelayRealtime(*this, DELAY_SHOW, [this] {
        _crDelayShowOffer = {};
        ShowButton();
    });
}

void SkillsOfferHandler::StopDelayShow() {
    if (_crDelayShowOffer) StopCoroutine(_crDelayShowOffer);
    _crDelayShowOffer = {};
}

void SkillsOfferHandler::ShowButton() {
    if (SkillsOfferButton* button = _skillsOfferButton.Get()) button->Show();
}

void SkillsOfferHandler::HideButton() {
    if (SkillsOfferButton* button = _skillsOfferButton.Get(); button && button->gameObject().ActiveSelf())
        button->Hide();
}

void SkillsOfferHandler::Use() {
    // Only inside a running fight: a skill phase begun at Home or on a result would pull the game
    // back into a battle that is over.
    const EGameState state = GameManager::I()->GameState.Value();
    if (!_isHandling || (state != EGameState::Battle && state != EGameState::Skill)) {
        engine::Debug::Log("SkillsOfferHandler: no battle is running; the skills offer is not used");
        return;
    }
    HideButton();
    DelayShow();
    BattleManager::I()->UseSkill(true);
}

}  // namespace Quillfen
