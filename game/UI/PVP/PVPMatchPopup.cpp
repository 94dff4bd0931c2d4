/*
 * Runs the opponent search from its first count to the handover to the battle view. Init resets
 * the view, fills the player's side and starts a coroutine, which counts the seconds, fills the
 * enemy's side through the same UpdateUI, and finally closes this view and opens PVPMenu with the
 * enemy's name. The opponent is already known when Init is called, so the wait is only for show.
 * UpdateUI draws random numbers, so the same army can look different from one call to the next.
 */
#include "game/UI/PVP/PVPMatchPopup.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/UI/UIManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/PVP/PVPMenu.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

namespace {

// Compares pointers, so a unit standing in several grid slots is listed once as long as the table
// returns the same entry for its id.
void AddDistinct(std::vector<const UnitData*>& list, const UnitData* unit) {
    if (std::find(list.begin(), list.end(), unit) == list.end()) list.push_back(unit);
}

void ShowIcon(std::vector<engine::Ref<engine::Image>>& icons, size_t index, const UnitData& unit) {
    // Fewer icon images than expected is allowed: a missing slot is skipped.
    if (index >= icons.size() || !icons[index]) return;
    icons[index]->sprite = unit.buyIcon();
    icons[index]->gameObject().SetActive(true);
}

}  // namespace

void PVPMatchPopup::Init(const std::string& enemyName, const GridData& enemyGridData) {
    if (_matchingEnemyText) _matchingEnemyText->text = "Matching Enemy...";
    if (_countDownText) {
        _countDownText->text = "0";
        _countDownText->gameObject().SetActive(true);
    }
    if (_enemyGroup) _enemyGroup->SetActive(false);
    if (_searchingGroup) _searchingGroup->SetActive(true);
    _enemyShowcaseId.clear();

    const UserData& profile = *UserData::I();
    const UnitData* showcase =
        UpdateUI(profile.GetPlayerGridData(), _userUnitIcons, _userUSG, _userNameText, profile.DisplayName());
    _userShowcaseId = showcase ? showcase->id : std::string{};

    _drawnWait = engine::Random::Range(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS + 1);
    // A repeated Init must end the earlier count first, or two coroutines would write the same
    // label and each would open the battle view.
    StopCoroutine(_countDownHandle);
    _countDownHandle = StartCoroutine(CRCountDown(_drawnWait, enemyName, enemyGridData));
}

const UnitData* PVPMatchPopup::UpdateUI(const GridData& gridData,
                                        std::vector<engine::Ref<engine::Image>>& iconImages,
                                        const engine::Ref<UnitSkeletonGraphic>& usg,
                                        const engine::Ref<engine::Label>& nameText, const std::string& name) {
    if (nameText) nameText->text = name;

    std::vector<const UnitData*> melee, ranged, all;
    const UnitConfigSO* table = MainManager::I()->unitConfigSO;
    for (const auto& [slot, unitId] : gridData.slotUnitDic) {
        const UnitData* unit = table ? table->GetUnitData(unitId) : nullptr;
        // Ids the table does not know are skipped, and without a table the army counts as empty.
        if (!unit) continue;
        AddDistinct(unit->type == EUnitType::Melee ? melee : ranged, unit);
        AddDistinct(all, unit);
    }
    auto byLevelDescending = [](const UnitData* a, const UnitData* b) { return a->level > b->level; };
    // The sort is stable, so among units of equal level the one met first in the grid stays in
    // front.
    std::stable_sort(melee.begin(), melee.end(), byLevelDescending);
    std::stable_sort(ranged.begin(), ranged.end(), byLevelDescending);

    const UnitData* showcase = nullptr;
    // True when exactly one of the two lists has units, so the showcase comes from that list
    // without a comparison.
    if (melee.empty() != ranged.empty()) {
        showcase = melee.empty() ? ranged.front() : melee.front();
    } else if (!melee.empty()) {
        const UnitData* bestMelee = melee.front();
        const UnitData* bestRanged = ranged.front();
        // The higher level wins and a tie is drawn at random: melee 5 against ranged 4 shows the
        // melee unit, 5 against 5 shows either.
        if (bestMelee->level != bestRanged->level)
            showcase = bestMelee->level > bestRanged->level ? bestMelee : bestRanged;
        else
            showcase = engine::Random::Value() < 0.5f ? bestRanged : bestMelee;
    }
    // A side without units has no showcase and no icons; the search goes on all the same.
    if (usg) usg->gameObject().SetActive(showcase != nullptr);
    if (showcase && usg) {
        try {
            usg->UpdateUI(*showcase, "Idle", true);
        } catch (const std::exception& e) {
            // A unit whose skeleton cannot be shown is logged and passed over; letting the
            // exception out would end the search before the battle view opens.
            engine::Debug::LogError("PVPMatchPopup: cannot show unit '" + showcase->id + "': " + e.what());
        }
    }

    // All icons are hidden first, so slots this army does not fill show nothing left from an
    // earlier call.
    for (auto& icon : iconImages)
        if (icon) icon->gameObject().SetActive(false);
    // Slot 0 belongs to the best melee unit and slot 1 to the best ranged one. Both are taken out
    // of `all`, so the random pick for slot 2 cannot repeat them. Melee units A and B with ranged
    // C, A being the higher, give A, C, B; an army of A and B alone leaves slot 1 hidden and puts
    // B in slot 2.
    auto showAndRemove = [&](size_t index, const UnitData* unit) {
        ShowIcon(iconImages, index, *unit);
        all.erase(std::remove(all.begin(), all.end(), unit), all.end());
    };
    if (!melee.empty()) showAndRemove(0, melee.front());
    if (!ranged.empty()) showAndRemove(1, ranged.front());
    if (!all.empty()) ShowIcon(iconImages, 2, *Oxbrace::RandomItem(all));
    return showcase;
}

// The name and grid are taken by value because the coroutine goes on after Init returns, when
// references to the caller's objects might no longer be valid.
engine::Routine PVPMatchPopup::CRCountDown(int wait, std::string enemyName, GridData enemyGridData) {
    int i = 1;
    // The "0" set by Init stays up for this second. A wait of 3 then shows 1, 2 and 3 for a second
    // each, so the enemy appears after 4 seconds and the battle view opens FOUND_SECONDS later.
    co_await engine::WaitForSeconds(1);
    while (i <= wait) {
        if (_countDownText) _countDownText->text = std::to_string(i);
        ++i;
        co_await engine::WaitForSeconds(1);
    }
    const UnitData* showcase = UpdateUI(enemyGridData, _enemyUnitIcons, _enemyUSG, _enemyNameText, enemyName);
    _enemyShowcaseId = showcase ? showcase->id : std::string{};
    GameSound::PlaySFX(Define::SoundName::SFX_FIND_MATCH);
    if (_enemyGroup) _enemyGroup->SetActive(true);
    if (_searchingGroup) _searchingGroup->SetActive(false);
    if (_matchingEnemyText) _matchingEnemyText->text = "Found The Enemy";
    if (_countDownText) _countDownText->gameObject().SetActive(false);
    co_await engine::WaitForSeconds(FOUND_SECONDS);

    Oxbrace::UIManager& ui = *Oxbrace::UIManager::I();
    ui.Close(*this);
    if (auto* menu = ui.Open<PVPMenu>(Define::UIName::PVP_MENU)) menu->Init(enemyName);
}

}  // namespace Quillfen
