/*
 * Fills one list row from an achievement record and keeps its state display in step with the
 * manager's checks. Init stores the record, writes the texts and icons, subscribes to the check
 * event and draws the state; later events redraw only the state. A claim press goes through the
 * manager before coins are added and their flight is started. Disabling or destroying the row ends
 * the subscription.
 */
#include "game/UI/Achievement/AchievementItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Achievement/AchievementData.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"

namespace Quillfen {

namespace {

using EStatus = AchievementData::EStatus;

void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}
void SetShown(engine::Component* part, bool shown) {
    if (part) SetShown(&part->gameObject(), shown);
}

// Null when no unit config is set, so callers must test the result.
const UnitData* UnitOf(const std::string& unitId) {
    const UnitConfigSO* units = MainManager::I()->unitConfigSO;
    return units ? units->GetUnitData(unitId) : nullptr;
}

}  // namespace

void AchievementItemView::Awake() {
    if (_buttonBound) return;
    _buttonBound = true;
    if (_claimButton) _claimButton->onClick.Add(this, &AchievementItemView::ClaimButton_OnClick);
}

void AchievementItemView::Init(const AchievementData& achievementData, CoinBar* coinBar) {
    // Only the address is kept, so the record must outlive its use by this row.
    _achievementData = &achievementData;
    _coinBar = coinBar;
    if (_title) _title->text = achievementData.title;
    if (_coinText) _coinText->text = CoinCalculator::GetNumberText(achievementData.reward, 10000);
    if (_coinIcon) _coinIcon->sprite = achievementData.coinIcon;

    const bool isUnit = achievementData.type == AchievementData::EConditionType::Unit;
    if (isUnit) {
        const UnitData* unit = UnitOf(achievementData.unitId);
        // A unit missing from the config is named by its raw id.
        if (_conditionText)
            _conditionText->text = "Unlock " + (unit ? unit->displayName : achievementData.unitId);
        if (_unitIcon && unit) _unitIcon->sprite = unit->icon();
    } else if (_conditionText) {
        _conditionText->text = "Complete level " + std::to_string(achievementData.completeDisplayLevel);
    }
    SetShown(_achievementIcon.Get(), !isUnit);
    SetShown(_unitIcon.Get(), isUnit);

    // A recycled row is filled repeatedly but needs just one listener. After OnDisable has removed
    // it, the next Init adds it again.
    if (!_listening) {
        _checkedKey = AchievementManager::OnCheckedAchievements.Add(
            this, &AchievementItemView::AchievementManager_OnCheckedAchievements);
        _listening = true;
    }
    ShowState();
}

float AchievementItemView::Height() const {
    return _rectTf ? _rectTf->Size().y : 0;
}

void AchievementItemView::AchievementManager_OnCheckedAchievements() {
    ShowState();
}

void AchievementItemView::ShowState() {
    // A row without data shows as locked. One status selects exactly one of the three buttons.
    const EStatus status = _achievementData ? _achievementData->status : EStatus::Locked;
    SetShown(_claimButton.Get(), status == EStatus::CanClaim);
    SetShown(_lockedButton.Get(), status == EStatus::Locked);
    SetShown(_claimedButton.Get(), status == EStatus::Claimed);
}

// The manager records the claim first: a press it refuses (a row already claimed, a second press in
// the same frame) pays nothing.
void AchievementItemView::ClaimButton_OnClick() {
    GameSound::PlayButtonSFX();
    AchievementManager& manager = *AchievementManager::I();
    if (!_achievementData) return;
    // The amount and both flight ends are read before Claim, so nothing the claim changes on
    // screen can affect them. Without a coin bar, the flight ends where it starts.
    const int reward = _achievementData->reward;
    const engine::Vec2 from = _coinIcon ? _coinIcon->transform().Position().XY() : engine::Vec2{};
    const engine::Vec2 to = _coinBar ? _coinBar->IconPostion() : from;
    if (!manager.Claim(_achievementData->id)) return;

    // A reward of 0 is still recorded as claimed, but adds no coins and starts no flight.
    if (reward <= 0) return;
    UserData::I()->AddCoin(reward, false);
    CoinFlyUI::Fly(reward, from, to, COIN_PARTICLES, nullptr, CoinFlyUI::ROW_CLAIM_SPEED);
}

// Runs from both OnDisable and OnDestroy; the flag makes the second call do nothing. The event
// belongs to the class rather than the row, so a key left in it could call a destroyed row.
void AchievementItemView::StopListening() {
    if (!_listening) return;
    AchievementManager::OnCheckedAchievements.Remove(_checkedKey);
    _listening = false;
}

void AchievementItemView::OnDisable() {
    StopListening();
}

void AchievementItemView::OnDestroy() {
    StopListening();
}

}  // namespace Quillfen
