/*
 * Carries one roll from the button press to the announcement. OnOpen puts a unit into each cell,
 * and the winner's unit is later read back from its cell, so the unit given is the one on show. A
 * press has to pass the checks in OnClaimButtonClicked before an ad is requested; an earned ad
 * reaches StartRoll, which draws, gives the unit and plays the light. FinishRoll ends the roll,
 * whether the light ran its course, was cut short or had no active popup to run on. _rolling marks
 * a roll in progress, and _locked pairs blocking interaction with restoring it.
 */
#include "game/UI/Gacha/GachaPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/UI/UIManager.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Offer/GachaConfigSO.h"
#include "game/UI/Gacha/GachaItemView.h"
#include "game/UI/Other/MessagePopup.h"
#include "game/UI/Result/FreeUnitPopup.h"

namespace Quillfen {

namespace {

const UnitData* FindUnit(const std::string& unitId) {
    const UnitConfigSO* units = MainManager::I()->unitConfigSO;
    return units ? units->GetUnitData(unitId) : nullptr;
}

// The row's ids as the table prepared them at load, else split from the raw text.
std::vector<std::string> UnitIdsOf(const GachaData& row) {
    if (!row.unitIdList.empty()) return row.unitIdList;
    std::vector<std::string> ids;
    size_t from = 0;
    for (size_t comma = row.unitIds.find(','); comma != std::string::npos;
         comma = row.unitIds.find(',', from)) {
        ids.push_back(row.unitIds.substr(from, comma - from));
        from = comma + 1;
    }
    // The last id has no comma after it, so it is added outside the loop: "a,b" gives "a" in the
    // loop, then "b" from position 2 here. An empty text still yields one empty id, so the random
    // pick has something to pick from.
    ids.push_back(row.unitIds.substr(from));
    return ids;
}

void GiveUnit(const UnitData& unit) {
    PlayerController::I()->SpawnPlayerUnit(unit);
}

}  // namespace

void GachaPopup::Awake() {
    BasePopup::Awake();
    if (_bound || !_claimButton) return;
    _claimButton->onClick.Add(this, &GachaPopup::OnClaimButtonClicked);
    _bound = true;
}

void GachaPopup::OnOpen() {
    BasePopup::OnOpen();
    const size_t rows = _gachaConfigSO ? _gachaConfigSO->GachaDatas().size() : 0;
    if (rows != _gachaItemViews.size())
        engine::Debug::LogError("GachaPopup: " + std::to_string(_gachaItemViews.size()) + " cells for " +
                                std::to_string(rows) +
                                " rows of the gacha table; only rows with a cell can win");
    for (size_t i = 0; i < _gachaItemViews.size(); ++i) {
        GachaItemView* cell = _gachaItemViews[i].Get();
        if (!cell) continue;
        if (i >= rows) {
            cell->Init(nullptr);
            continue;
        }
        const GachaData& row = _gachaConfigSO->GachaDatas()[i];
        const std::string id = Oxbrace::RandomItem(UnitIdsOf(row));
        const UnitData* unit = FindUnit(id);
        if (!unit)
            engine::Debug::LogError("GachaPopup: row " + std::to_string(row.id) + " names \"" + id +
                                    "\", which is not in the unit table");
        cell->Init(unit);
    }
}

void GachaPopup::OnClaimButtonClicked() {
    GameSound::PlayButtonSFX();
    if (_rolling) return;
    // Both refusals come before the ad, so the player does not watch one with no free slot for the
    // unit or no cell to win.
    if (PlayerController::I()->IsFullSlot.Value()) {
        MessagePopup::Show(Define::KeyText::NO_EMPTY_SLOT);
        return;
    }
    if (UsableCellCount() == 0) {
        engine::Debug::LogError(
            "GachaPopup: no row of the gacha table has a cell to win; no ad is asked for");
        return;
    }
    // The result may arrive after the popup is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    GameAds::I()->ShowReward(
        [self = engine::Ref<GachaPopup>(this)](bool earned) {
            if (self) self->Ads_OnResult(earned);
        },
        Define::AdsPlacement::GACHA);
}

void GachaPopup::Ads_OnResult(bool earned) {
    if (earned) StartRoll();
}

int GachaPopup::UsableCellCount() const {
    const size_t rows = _gachaConfigSO ? _gachaConfigSO->GachaDatas().size() : 0;
    return static_cast<int>(std::min(rows, _gachaItemViews.size()));
}

const GachaData* GachaPopup::GetRandomGachaData() const {
    if (!_gachaConfigSO || _gachaConfigSO->GachaDatas().empty()) return nullptr;
    // StartRoll turns this pointer into a row index by subtracting the start of GachaDatas(), so
    // DrawRow must return a reference into that same storage, not to a copy.
    return &_gachaConfigSO->DrawRow();
}

std::vector<int> GachaPopup::GetGachaIndexList(int indexOfRandGachaData) const {
    const int n = static_cast<int>(_gachaItemViews.size());
    std::vector<int> first(static_cast<size_t>(n)), second(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) first[static_cast<size_t>(i)] = second[static_cast<size_t>(i)] = i;
    Oxbrace::Shuffle(first);
    Oxbrace::Shuffle(second);
    // Moves the winner to the end of the second pass. With three cells, winner 1 and second = {1,
    // 2, 0}, the swap at i = 0 gives {0, 2, 1}. The loop stops before the last place, so a winner
    // already there, or just moved there, is left alone.
    for (int i = 0; i < n - 1; ++i)
        if (second[static_cast<size_t>(i)] == indexOfRandGachaData) Oxbrace::Swap(second, i, n - 1);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void GachaPopup::HighlightItem(int index) {
    for (size_t i = 0; i < _gachaItemViews.size(); ++i)
        if (GachaItemView* cell = _gachaItemViews[i].Get()) cell->UpdateBg(static_cast<int>(i) == index);
}

void GachaPopup::StartRoll() {
    if (_rolling) return;
    const GachaData* row = GetRandomGachaData();
    if (!row) return;
    // The row's offset in the table is also its cell index. With 8 rows and 6 cells, a draw of row
    // 7 is brought down to cell 5; with no usable cell the index becomes -1 and the roll stops
    // below.
    int winner = static_cast<int>(row - _gachaConfigSO->GachaDatas().data());
    // Cells missing for the last rows: the earned ad still ends on a cell, the last one there is.
    if (winner >= UsableCellCount()) winner = UsableCellCount() - 1;
    if (winner < 0) return;
    const std::vector<int> steps = GetGachaIndexList(winner);

    // Both are set before the steps that follow: GiveWinner finds the cell through _winnerIndex,
    // and FinishRoll does nothing unless _rolling is true.
    _winnerIndex = winner;
    _rolling = true;
    Lock();
    SetClaimButtonShown(false);
    GameSound::PlaySFX(Define::SoundName::SFX_GACHA);
    // The ad is watched: the unit is the player's now, whatever stops the roll (a quit, a kill). The
    // roll only shows which one it is; the card covers the board meanwhile.
    GiveWinner();

    if (!gameObject().ActiveInHierarchy()) {  // the ad ended after the popup had gone: no show, just the unit
        FinishRoll(false);
        return;
    }
    // Six cells make 12 steps, so the show lasts 0.25 + 12 * 0.2 + 0.5 = 3.15 seconds.
    engine::SequenceHandle roll = engine::Tweens::CreateSequence();
    roll.AppendInterval(START_DELAY);
    for (int step : steps) {
        roll.AppendInterval(STEP_SECONDS);
        roll.AppendCallback([this, step] { HighlightItem(step); });
    }
    roll.AppendInterval(END_DELAY);
    roll.OnComplete([this] { FinishRoll(true); });
    roll.SetLink(*this);
    _rollSequence = roll;
}

// Valid only once StartRoll has set _winnerIndex; its initial -1 is no index into the cells.
const UnitData* GachaPopup::WinnerUnit() const {
    const GachaItemView* cell = _gachaItemViews[static_cast<size_t>(_winnerIndex)].Get();
    return cell ? cell->unitData : nullptr;
}

void GachaPopup::GiveWinner() {
    if (const UnitData* unit = WinnerUnit())
        GiveUnit(*unit);
    else
        engine::Debug::LogError("GachaPopup: the winning cell " + std::to_string(_winnerIndex) +
                                " shows no unit");
}

void GachaPopup::FinishRoll(bool announce) {
    if (!_rolling) return;
    _rolling = false;
    Unlock();
    SetClaimButtonShown(true);
    const UnitData* unit = WinnerUnit();
    if (!announce || !unit) return;
    Oxbrace::UIManager::I()->Open<FreeUnitPopup>(Define::UIName::FREE_UNIT_POPUP,
                                                 [unit](FreeUnitPopup* popup) { popup->Init(*unit, 1); });
}

// The unit was given when the roll began; a roll cut short only ends, unannounced.
void GachaPopup::OnDisable() {
    BasePopup::OnDisable();
    if (!_rolling) return;
    // The sequence is killed first so that no later step lights a cell; FinishRoll then releases
    // the lock and brings the button back.
    _rollSequence.Kill();
    FinishRoll(false);
}

void GachaPopup::OnDestroy() {
    _rolling = false;
    Unlock();
    BasePopup::OnDestroy();
}

void GachaPopup::SetClaimButtonShown(bool shown) {
    if (_claimButton) _claimButton->gameObject().SetActive(shown);
}

void GachaPopup::Lock() {
    // The flag allows one DisableInteract per EnableInteract, so Unlock can be called from every
    // ending, even when no roll took place.
    if (_locked) return;
    Oxbrace::UIManager::I()->DisableInteract(this);
    _locked = true;
}

void GachaPopup::Unlock() {
    if (!_locked) return;
    _locked = false;
    // Also on disable and destruction, which tearing down reaches after the view manager may be gone.
    if (Oxbrace::UIManager::IsSingletonAlive()) Oxbrace::UIManager::I()->EnableInteract(this, false);
}

}  // namespace Quillfen
