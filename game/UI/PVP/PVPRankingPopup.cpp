/*
 * Shows the ladder's top ranks, the player's own row and the energy left, and leads on to the
 * rewards or a fight. Awake wires the buttons and the scroller once; OnOpen then subscribes to
 * energy changes and loads fresh rows from PVPManager. Rows are bound from `_scrollerData`, which
 * has to match the count given to the scroller. The subscription ends on close or on destruction,
 * whichever comes first.
 */
#include "game/UI/PVP/PVPRankingPopup.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/PVP/PVPManager.h"
#include "game/UI/Other/MessagePopup.h"
#include "game/UI/PVP/PVPRankingItemView.h"

namespace Quillfen {

void PVPRankingPopup::Awake() {
    BasePopup::Awake();
    if (_rewardsButton) _rewardsButton->onClick.Add([this] { RewardsButton_OnClick(); });
    if (_fightButton) _fightButton->onClick.Add([this] { FightButton_OnClick(); });
    if (_scroller) {
        _scroller->cellFactory = [this](engine::RectTransform& content) -> engine::GameObject& {
            // Checked when a row is created rather than in Awake, so the popup can exist without a
            // template as long as no row is needed.
            if (!_pvpRankingItemViewPf)
                throw std::logic_error("PVPRankingPopup: no ladder row template is set");
            return engine::Templates::Instantiate(*_pvpRankingItemViewPf, &content);
        };
        _scroller->bindCell = [this](engine::GameObject& cell, int index) {
            // An index outside the current data is ignored and leaves the cell as it was.
            if (index < 0 || index >= static_cast<int>(_scrollerData.size())) return;
            if (auto* row = cell.GetComponent<PVPRankingItemView>())
                row->Init(_scrollerData[static_cast<size_t>(index)]);
        };
    }
}

void PVPRankingPopup::OnDestroy() {
    // Covers a popup destroyed without being closed, whose handler would otherwise stay registered
    // for a dead object.
    Unsubscribe();
    BasePopup::OnDestroy();
}

void PVPRankingPopup::Init(std::function<void()> openedCallback) {
    _openedCallback = std::move(openedCallback);
}

void PVPRankingPopup::OnOpen() {
    BasePopup::OnOpen();
    // Opening twice without a close in between would otherwise overwrite `_energyKey` and leave
    // the first listener impossible to remove.
    Unsubscribe();
    _energyKey = PVPManager::OnEnergyChanged.Add(this, &PVPRankingPopup::PVPManager_OnEnergyChanged);
    _subscribed = true;
    const PVPManager& ladder = *PVPManager::I();
    // The event reports only later changes, so the label gets its first value here.
    PVPManager_OnEnergyChanged(ladder.Energy());
    if (_myPVPRankingItemView) _myPVPRankingItemView->Init(ladder.UserTopRankData());
    // Must come before ReloadData, because `bindCell` reads the rows from this member.
    _scrollerData = ladder.GetTopRankDatas();
    if (_scroller) _scroller->ReloadData(static_cast<int>(_scrollerData.size()), 1);
}

void PVPRankingPopup::OnClose() {
    BasePopup::OnClose();
    Unsubscribe();
    GameAds::I()->ShowBanner();
}

void PVPRankingPopup::Unsubscribe() {
    // The flag makes repeated calls harmless, as when OnDestroy follows OnClose.
    if (!_subscribed) return;
    PVPManager::OnEnergyChanged.Remove(_energyKey);
    _subscribed = false;
}

void PVPRankingPopup::PVPManager_OnEnergyChanged(int energy) {
    if (_energyText)
        _energyText->text = std::to_string(energy) + "/" + std::to_string(PVPManager::MAX_ENERGY);
}

// Null when there is no scroller, when the scroller has no cell for the index, or when the cell
// carries no row component.
PVPRankingItemView* PVPRankingPopup::CellAt(int index) const {
    engine::GameObject* cell = _scroller ? _scroller->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<PVPRankingItemView>() : nullptr;
}

void PVPRankingPopup::RewardsButton_OnClick() {
    GameSound::PlayButtonSFX();
    Oxbrace::UIManager::I()->Open(Define::UIName::PVP_REWARD_POPUP);
}

void PVPRankingPopup::FightButton_OnClick() {
    GameSound::PlayButtonSFX();
    PVPManager& ladder = *PVPManager::I();
    // The order of the checks matters: a closing popup does nothing, being offline is reported
    // before energy is looked at, and with no energy left the refill popup opens while this one
    // stays open behind it.
    if (IsClosing()) return;  // a second press while the match starts
    if (MessagePopup::ShowIfOffline()) return;
    if (ladder.Energy() <= 0) {
        Oxbrace::UIManager::I()->Open(Define::UIName::NO_ENERGY_POPUP);
        return;
    }
    // Closing first makes IsClosing stop a further press, so FindEnemy runs once per opening.
    CloseSelf(false);
    ladder.FindEnemy();
}

}  // namespace Quillfen
