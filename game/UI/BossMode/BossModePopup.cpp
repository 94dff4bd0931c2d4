/*
 * Runs the boss list: it picks a row of the boss table, shows it between its neighbours, and
 * starts its fight or opens its chest. The popup keeps only an index and a pointer to the table's
 * row, and each change of the index is followed by Refresh, which looks the row up and redraws
 * everything from it. Fights are handed to GameManager and claims to BossModeManager, while the
 * chest is paid by the reward popup. Missing tables, rows and units come through as null and hide
 * the widgets concerned.
 */
#include "game/UI/BossMode/BossModePopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIManager.h"
#include "game/BossMode/BossModeConfigSO.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/UI/BossMode/BossItemView.h"
#include "game/UI/BossMode/BossModeRewardPopup.h"
#include "game/UI/BossMode/BossWarningPopup.h"

namespace Quillfen {

namespace {

using EStatus = BossModeData::EStatus;
using UIName = Define::UIName;

// Accepts null, so callers need not check optional widgets, and calls SetActive only on a real
// change, so repeated refreshes do not switch an object that is already right.
void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}
// Switches the part's whole object, so whatever hangs under it, such as an icon below a label,
// goes with it.
void SetShown(engine::Component* part, bool shown) {
    if (part) SetShown(&part->gameObject(), shown);
}

const BossModeConfigSO* Table() {
    return BossModeManager::I()->GetBossModeConfigSO();
}

}  // namespace

// The flag keeps a repeated Awake from adding the handlers twice, which would make one arrow press
// move two bosses. The chest's handler is added in Build instead.
void BossModePopup::Awake() {
    BasePopup::Awake();
    if (_buttonsBound) return;
    _buttonsBound = true;
    if (_leftButton) _leftButton->onClick.Add([this] { Browse(-1); });
    if (_rightButton) _rightButton->onClick.Add([this] { Browse(+1); });
    if (_fightButton) _fightButton->onClick.Add([this] { FightButton_OnClick(); });
}

void BossModePopup::OnOpen() {
    BasePopup::OnOpen();
    BossModeManager& bosses = *BossModeManager::I();
    bosses.SetIsPopupOpened(true);
    Oxbrace::SoundManager::I()->PlayMusicAddressable(Define::SoundName::BGM_BOSS, true, BOSS_MUSIC_VOLUME);

    int index = 0;
    // The search for a boss to fight runs only when no chest is waiting. If neither is found, the
    // last row is taken: index 5 in a table of six.
    if (!bosses.TryGetFirstCanClaimBossIndex(index) && !bosses.TryGetFirstCanFightBossIndex(index))
        index = BossCount() - 1;
    // An empty table gives 0 - 1 = -1, which becomes 0 here; RowAt(0) then returns null and the
    // popup shows no boss.
    _curBossIndex = index < 0 ? 0 : index;
    // The hint may still be open from an earlier visit, and Refresh hides it only for a claimed
    // chest.
    SetShown(_rewardDetail.Get(), false);
    Refresh();
}

// Starts the battle music whatever was playing before the popup opened, and asks for the banner
// again.
void BossModePopup::OnClose() {
    BasePopup::OnClose();
    Oxbrace::SoundManager::I()->PlayMusicAddressable(Define::SoundName::BGM_BATTLE, true, BATTLE_MUSIC_VOLUME,
                                                     1, false, false, BATTLE_MUSIC_FADE_SECONDS);
    GameAds::I()->ShowBanner();
}

int BossModePopup::BossCount() const {
    const BossModeConfigSO* table = Table();
    return table ? static_cast<int>(table->BossModeDatas().size()) : 0;
}

// Out-of-range indices give null on purpose of the callers, which ask for neighbours past both
// ends: with boss 0 shown, RowAt(-1) hides the left figure. The pointer leads into the table's own
// storage, so it holds only while the rows stay in place.
const BossModeData* BossModePopup::RowAt(int index) const {
    const BossModeConfigSO* table = Table();
    if (!table || index < 0 || index >= BossCount()) return nullptr;
    return &table->BossModeDatas()[static_cast<size_t>(index)];
}

const UnitData* BossModePopup::UnitOf(const std::string& unitId) {
    const UnitConfigSO* units = MainManager::I()->unitConfigSO;
    return units ? units->GetUnitData(unitId) : nullptr;
}

// The click sounds even when the step leads nowhere. The index stops at both ends and does not
// wrap round.
void BossModePopup::Browse(int step) {
    GameSound::PlayButtonSFX();
    const int next = _curBossIndex + step;
    if (next < 0 || next >= BossCount()) return;  // a press that slipped past a shut arrow
    _curBossIndex = next;
    Refresh();
}

void BossModePopup::Refresh() {
    // Set before the calls below, since the buttons, the rewards and the middle figure are all
    // drawn from this pointer.
    _bossModeData = RowAt(_curBossIndex);
    RefreshButtons();
    RefreshRewards();
    const UnitData* boss = _bossModeData ? UnitOf(_bossModeData->bossId) : nullptr;
    if (_bossNameText) _bossNameText->text = boss ? boss->displayName : "";
    RefreshBosses();
}

void BossModePopup::RefreshButtons() {
    SetShown(_fightButton.Get(), _bossModeData && _bossModeData->status == EStatus::NotCleared);
    const bool canLeft = _curBossIndex > 0;
    // In a table of five, index 0 can only go right and index 4 only left. With an empty table, 0
    // < -1 is false, so both arrows are shut.
    const bool canRight = _curBossIndex < BossCount() - 1;
    if (_leftButton) _leftButton->interactable = canLeft;
    if (_rightButton) _rightButton->interactable = canRight;
    if (_leftButtonImage) _leftButtonImage->sprite = canLeft ? _activeSprite : _deactiveSprite;
    if (_rightButtonImage) _rightButtonImage->sprite = canRight ? _activeSprite : _deactiveSprite;
}

void BossModePopup::RefreshRewards() {
    // A missing row counts as claimed and so takes the early return below; past that return the
    // row pointer is known not to be null.
    const EStatus status = _bossModeData ? _bossModeData->status : EStatus::Claimed;
    SetShown(_chestHighlightVFX.Get(), status == EStatus::CanClaim);
    SetShown(_chestOpen.Get(), status == EStatus::Claimed);
    SetShown(_chestClose.Get(), status != EStatus::Claimed);
    if (status == EStatus::Claimed) {
        // An opened chest holds nothing more to show.
        SetShown(_rewardDetail.Get(), false);
        if (_coinRewardText) _coinRewardText->text = "";
        SetShown(_coinRewardText.Get(), false);
        SetShown(_unitRewardImage.Get(), false);
        return;
    }
    SetShown(_coinRewardText.Get(), true);
    if (_coinRewardText)
        _coinRewardText->text = CoinCalculator::GetNumberText(_bossModeData->coinReward, 10000);
    const UnitData* reward = UnitOf(_bossModeData->unitIdReward);
    // A reward unit that is not in the unit table hides only the picture; the coins are still
    // shown.
    SetShown(_unitRewardImage.Get(), reward != nullptr);
    if (_unitRewardImage && reward) _unitRewardImage->sprite = reward->buyIcon();
}

void BossModePopup::ShowBoss(BossItemView* view, const BossModeData* row) {
    const UnitData* boss = row ? UnitOf(row->bossId) : nullptr;
    SetShown(view, boss != nullptr);
    if (view && boss) view->Init(*boss);
}

void BossModePopup::RefreshBosses() {
    ShowBoss(_leftBoss.Get(), RowAt(_curBossIndex - 1));
    ShowBoss(_rightBoss.Get(), RowAt(_curBossIndex + 1));
    ShowBoss(_curBoss.Get(), _bossModeData);
}

void BossModePopup::FightButton_OnClick() {
    GameSound::PlayButtonSFX();
    GameManager& game = *GameManager::I();
    // A second press while the popup is already on its way out would set the army up twice.
    if (!_bossModeData || _bossModeData->status != EStatus::NotCleared || IsClosing() ||
        game.GameState.Value() != EGameState::Home)
        return;
    // Copied before the calls below, so the boss id used for the warning does not depend on what
    // they do to the table or to this popup.
    const BossModeData row = *_bossModeData;
    game.SpawnBoss(row);
    CloseSelf(false);
    const UnitData* boss = UnitOf(row.bossId);
    // With no unit data the fight is already set up and the popup closing; only the warning is
    // skipped.
    if (!boss) return;
    // The callback captures the unit and not this popup, which is already closing when the warning
    // is asked for.
    Oxbrace::UIManager::I()->Open<BossWarningPopup>(UIName::BOSS_WARNING_POPUP,
                                                    [boss](BossWarningPopup* warning) {
                                                        if (warning) warning->Init(*boss);
                                                    });
}

// What a tap does depends on the row's status: a hint before the win, the payout after it, nothing
// once claimed. The claim is recorded before the reward screen opens and pays, so a second tap is
// turned away by the status or by ClaimReward.
void BossModePopup::OnTapChestReward() {
    if (!_bossModeData) return;
    switch (_bossModeData->status) {
        case EStatus::NotCleared:
            SetShown(_rewardDetail.Get(), true);
            return;
        case EStatus::CanClaim: {
            SetShown(_rewardDetail.Get(), false);
            const BossModeData row = *_bossModeData;
            // The record says whether this chest may still be opened; only a yes pays.
            if (!BossModeManager::I()->ClaimReward(row.bossId)) return;
            // Reads the status again through the same row pointer, so the chest is drawn from the
            // row as the claim left it. The figures do not depend on the status and are not
            // redrawn.
            RefreshRewards();
            RefreshButtons();
            BossModeRewardPopup::OpenFor(row);
            return;
        }
        case EStatus::Claimed:
            return;
    }
}

}  // namespace Quillfen
