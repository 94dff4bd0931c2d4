/*
 * Shows one of four faces for a unit family and passes a click on with the family and the face.
 * Init supplies the callback, and UpdateButton, called whenever the face may change, sets the
 * group, texts, icon and pulse. A press notes the count of face changes and whether the face had
 * stood long enough, and the click that follows is checked against both before the callback runs.
 */
#include "game/UI/Unit/BuyUnitButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/EEase.h"
#include "engine/tween/ELoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"

namespace Quillfen {

namespace {

constexpr int PRICE_TEXT_FROM = 10000;
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 1;

const UnitConfigSO* Units() {
    return MainManager::I()->unitConfigSO;
}

std::string FreeCaption(int count) {
    return "FREE +" + std::to_string(count);
}

}  // namespace

void BuyUnitButton::Init(std::function<void(EUnitType, EState)> onClickAction) {
    _onClickAction = std::move(onClickAction);
    // Calling Init again replaces the callback but adds no second listener, so one click is
    // reported once.
    if (_button && !_clickBound) {
        _clickKey = _button->onClick.Add(this, &BuyUnitButton::Button_OnClick);
        _clickBound = true;
    }
    if (_adsText) _adsText->text = FreeCaption(ADS_CAPTION_COUNT);
    if (_offerText) _offerText->text = FreeCaption(OFFER_CAPTION_COUNT);
}

void BuyUnitButton::OnPointerDown(engine::PointerEventData&) {
    _pressing = true;
    _pressFaceChanges = _faceChanges;
    // A face changed at 10.0 s and pressed at 10.2 s has stood for 0.2 s, under the 0.3 needed, so
    // its click is dropped; with NEVER the difference is infinite and passes.
    _pressOnSettledFace = engine::Time::UnscaledSeconds() - _faceChangedAt >= FACE_SETTLE_SECONDS;
}

void BuyUnitButton::Button_OnClick() {
    // A click raised by code rather than by a press has no press to check.
    bool fromPress = _pressing;
    _pressing = false;
    // The counts differ when the face changed between press and click, even if it has changed back
    // since.
    if (fromPress && (!_pressOnSettledFace || _pressFaceChanges != _faceChanges)) return;
    if (_onClickAction) _onClickAction(_unitType, _state);
}

void BuyUnitButton::NoteFaceChange() {
    ++_faceChanges;
    // A face that changes while the button is hidden, or as it comes into view, was never under a
    // pointer aimed at the face before.
    bool inView = gameObject().ActiveInHierarchy() && engine::Time::FrameCount() > _shownFromFrame;
    _faceChangedAt = inView ? engine::Time::UnscaledSeconds() : NEVER;
}

void BuyUnitButton::UpdateButton(EState state) {
    if (state != _state) NoteFaceChange();
    // Set before GetUnitData, which reads the state to choose between the free queue and the
    // level-1 unit.
    _state = state;
    _unitData = GetUnitData();
    struct Face {
        EState state;
        engine::GameObject* group;
    };
    const Face faces[] = {{EState::Normal, _normalGroup.Get()},
                          {EState::Free, _freeGroup.Get()},
                          {EState::Ads, _adsGroup.Get()},
                          {EState::Offer, _offerGroup.Get()}};
    for (const Face& face : faces)
        if (face.group) face.group->SetActive(face.state == state);
    StopPulse();
    if (state == EState::Offer) {
        _scaleTween = engine::TransformTweens::DOScale(transform(), PULSE_SCALE, PULSE_SECONDS)
                          .SetEase(engine::EEase::Linear)
                          .SetLoops(-1, engine::ELoopType::Yoyo);
    } else if (state == EState::Normal && _buttonText) {
        _buttonText->text =
            CoinCalculator::GetNumberText(CoinCalculator::GetUnitPrice(_unitType), PRICE_TEXT_FROM);
    }
    // Without a row the old icon stays, while the names below are cleared.
    if (_unitIcon && _unitData) _unitIcon->sprite = _unitData->buyIcon();
    for (const engine::Ref<engine::Label>& name : _unitNameTexts)
        if (name) name->text = _unitData ? _unitData->displayName : "";
}

const UnitData* BuyUnitButton::GetUnitData() const {
    const UnitConfigSO* units = Units();
    if (!units) return nullptr;
    if (_state == EState::Free) {
        const auto& queue = UserData::I()->GetFreeUnitQueue(_unitType);
        // A queue entry with no row in the table falls through to the level-1 unit.
        if (!queue.empty())
            if (const UnitData* row = units->GetUnitData(queue.front())) return row;
    }
    return units->GetUnitData(_unitType, 1);
}

void BuyUnitButton::StopPulse() {
    // Killed first, so that the tween cannot write a scale after the reset.
    _scaleTween.Kill();
    transform().SetLocalScale({1, 1, 1});
}

void BuyUnitButton::OnEnable() {
    // Faces set in this same frame count as not yet seen, because NoteFaceChange asks for a later
    // frame.
    _shownFromFrame = engine::Time::FrameCount();
    _pressing = false;
}

void BuyUnitButton::OnDisable() {
    StopPulse();
}

void BuyUnitButton::OnDestroy() {
    if (_button && _clickBound) _button->onClick.Remove(_clickKey);
}

}  // namespace Quillfen
