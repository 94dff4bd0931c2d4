#include "game/Skill/SkillsOfferHandler.h"

#include "framework/Extensions/DelayExtension.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Offer/SkillsOfferButton.h"

namespace Quillfen {

void SkillsOfferHandler::Start() {
    if (I() != this) return;
    if (GameManager* game = GameManager::I()) {
        game->GameState.OnValueChanged.Add(this, &SkillsOfferHandler::GameState_OnValueChanged);
        _subscribed = true;
    }
}

void SkillsOfferHandler::OnDestroy() {
    Oxbrace::SingletonMono<SkillsOfferHandler>::OnDestroy();
    if (_subscribed && GameManager::IsSingletonAlive())
        GameManager::I()->GameState.OnValueChanged.Remove(this, &SkillsOfferHandler::GameState_OnValueChanged);
    _subscribed = false;
}

void SkillsOfferHandler::GameState_OnValueChanged(EGameState state) {
    const GameManager* game = GameManager::I();
    const UserData* profile = UserData::I();
    if (game && game->GameMode.Value() == EGameMode::Normal && (!profile || profile->CurLevel() < MIN_LEVEL_INDEX))
        return;
    if (_isHandling) {
        if (state == EGameState::Home || state == EGameState::Win || state == EGameState::Lose) {
            _isHandling = false;
            HideButton();
            StopDelayShow();
        }
        return;
    }
    if (state == EGameState::Skill) {
        _isHandling = true;
        DelayShow();
    }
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
    if (SkillsOfferButton* button = _skillsOfferButton.Get(); button && button->gameObject().ActiveSelf()) button->Hide();
}

void SkillsOfferHandler::Use() {
    HideButton();
    DelayShow();
    if (BattleManager* battle = BattleManager::I()) battle->UseSkill(true);
}

}  // namespace Quillfen
