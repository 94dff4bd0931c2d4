/*
 * Keeps the working fields of the skill rows in step with the player's saved progress. Loading a
 * record, a change of the current level, a watched ad and an upgrade all lead to
 * CheckSkillsStatus, which rewrites each row from _saveData, makes missing logics and then raises
 * its event. The saved lists and dictionaries are the source; the row fields are derived from them
 * and are overwritten at the next check. Logics are kept by skill id in _skillLogicDic and handed
 * out in row order.
 */
#include "game/Skill/SkillManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "framework/Save/SaveLoadReport.h"
#include "game/Main/UserData.h"
#include "game/RedDot/RedDotManager.h"
#include "game/Skill/BaseSkillLogic.h"
#include "game/Skill/SkillConfigSO.h"

namespace Quillfen {

SkillManager::SkillManager(SkillConfigSO* skillConfigSO) : _skillConfigSO(skillConfigSO) {}

using EStatus = SkillData::EStatus;

namespace {
int CurLevel() {
    return UserData::I()->CurLevel();
}
}  // namespace

bool SkillManager::Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SkillManager::Start() {
    // A duplicate that is not the singleton instance stays unsubscribed; _subscribed remembers
    // this, so OnDestroy removes only a handler that was added.
    if (I() != this) return;
    UserData::OnCurLevelChanged.Add(this, &SkillManager::UserData_OnCurLevelChanged);
    _subscribed = true;
}

void SkillManager::OnDestroy() {
    if (_subscribed) UserData::OnCurLevelChanged.Remove(this, &SkillManager::UserData_OnCurLevelChanged);
    _subscribed = false;
    Oxbrace::SingletonMono<SkillManager>::OnDestroy();
}

void SkillManager::UserData_OnCurLevelChanged(int) {
    CheckSkillsStatus();
}

// Turns an unknown id, or a missing table, into an exception, so callers can use the row without a
// null check.
const SkillData& SkillManager::RowOf(int skillId) const {
    const SkillData* row = _skillConfigSO ? _skillConfigSO->GetSkillData(skillId) : nullptr;
    if (!row) throw std::out_of_range("SkillManager: no skill row has the id " + std::to_string(skillId));
    return *row;
}

void SkillManager::CheckSkillsStatus() {
    if (_skillConfigSO) {
        const int curLevel = CurLevel();
        for (SkillData& row : _skillConfigSO->SkillDatas()) {
            // The current level is compared with the shown level less one: for
            // completeDisplayLevel 5, a current level of 4 leaves the skill locked and 5 opens it.
            // A row with 0 is open from current level 0.
            if (curLevel > row.completeDisplayLevel - 1) {
                row.status = IsSkillUnlocked(row.id) ? EStatus::Unlocked : EStatus::CanUnlock;
                if (row.status == EStatus::CanUnlock && !Contains(_saveData.notifiedSkills, row.id))
                    RedDotManager::SetRedDotStatus(ERedDotType::Skill, true);
            } else {
                row.status = EStatus::Locked;
            }
            // The level has to be set before the next two lines, because both calculations read it
            // from the row.
            row.level = GetSkillLevel(row.id);
            row.power = CalculateSkillPower(row);
            row.upgradePrice = CalculateSkillUpgradePrice(row);
            row.adsCount = GetAdsCount(row.id);
            // Locked skills get their logic too. A row whose template failed is tried again, and
            // logged again, at each check.
            if (!GetSkillLogic(row.id)) CreateSkillLogic(row);
        }
    }
    OnCheckedSkillsStatus();
}

bool SkillManager::IsSkillUnlocked(int id) const {
    return Contains(_saveData.unlockedSkills, id);
}

int SkillManager::GetSkillLevel(int skillId) const {
    const int* level = _saveData.skillLevelDic.Find(skillId);
    return level ? *level : 1;
}

int SkillManager::GetAdsCount(int skillId) const {
    const int* count = _saveData.skillAdsCountDic.Find(skillId);
    return count ? *count : 0;
}

// Level 1 gives the initial power: with 10 to start and 5 per level, level 3 gives 10 + 2 * 5 =
// 20.
int SkillManager::CalculateSkillPower(const SkillData& skillData) const {
    return skillData.initialPower + (skillData.level - 1) * skillData.increasePowerPerLevel;
}

// The price of the next level up: with 100 for level 2 and an increase of 50, a level 1 skill
// costs 100 and a level 3 skill 200.
int SkillManager::CalculateSkillUpgradePrice(const SkillData& skillData) const {
    return skillData.level2UpgradeCoin + (skillData.level - 1) * skillData.increaseUpgradeCoinPerLevel;
}

bool SkillManager::CreateSkillLogic(const SkillData& skillData) {
    const engine::Template* pf = skillData.skillLogicPf;
    if (!pf) pf = engine::Templates::Load(skillData.skillLogicPfPath);
    if (!pf) {
        engine::Debug::LogError("SkillManager: skill " + std::to_string(skillData.id) +
                                " has no logic template at \"" + skillData.skillLogicPfPath +
                                "\"; it sits out every battle");
        return false;
    }
    engine::GameObject& made = engine::Templates::Instantiate(*pf, &transform());
    // The component can only be looked for on a built object, so a template without one is
    // instantiated first and destroyed again.
    BaseSkillLogic* logic = made.GetComponent<BaseSkillLogic>();
    if (!logic) {
        engine::GameObject::Destroy(made);
        engine::Debug::LogError("SkillManager: the template \"" + pf->path + "\" of skill " +
                                std::to_string(skillData.id) +
                                " carries no skill logic; it sits out every battle");
        return false;
    }
    logic->Init(skillData);
    _skillLogicDic[skillData.id] = engine::Ref<BaseSkillLogic>(logic);
    return true;
}

void SkillManager::WatchAds(int skillId) {
    // Looked up before the record is touched, so an unknown id throws without leaving a count in
    // the save.
    const SkillData& row = RowOf(skillId);
    // With unlockAdsCount 3, the third ad unlocks the skill. With 0, the skill still waits as
    // CanUnlock until one ad is watched, since this is where ids are added to unlockedSkills.
    const int count = GetAdsCount(skillId) + 1;
    _saveData.skillAdsCountDic.Set(skillId, count);
    // An ad watched after the unlock still counts, but the id is listed once.
    if (count >= row.unlockAdsCount && !IsSkillUnlocked(skillId)) _saveData.unlockedSkills.push_back(skillId);
    CheckSkillsStatus();
    MarkChanged();
}

void SkillManager::UpgradeSkill(int skillId) {
    // Called only for its exception: an unknown id must not enter the level dictionary.
    RowOf(skillId);
    _saveData.skillLevelDic.Set(skillId, GetSkillLevel(skillId) + 1);
    MarkChanged();
    CheckSkillsStatus();
}

void SkillManager::ClearNotifyNewSkillStatus() {
    RedDotManager::SetRedDotStatus(ERedDotType::Skill, false);
    if (!_skillConfigSO) return;
    for (const SkillData& row : _skillConfigSO->SkillDatas()) {
        // Relies on the status left by the last CheckSkillsStatus. Ids already noted are skipped,
        // so the list gets no duplicates and the record is marked changed only when something was
        // added.
        if (row.status != EStatus::CanUnlock || Contains(_saveData.notifiedSkills, row.id)) continue;
        _saveData.notifiedSkills.push_back(row.id);
        MarkChanged();
    }
}

std::vector<BaseSkillLogic*> SkillManager::GetSkillLogics(bool includeLocked) const {
    std::vector<BaseSkillLogic*> logics;
    if (!_skillConfigSO) return logics;
    for (const SkillData& row : _skillConfigSO->SkillDatas()) {
        if (!includeLocked && !IsSkillUnlocked(row.id)) continue;
        if (BaseSkillLogic* logic = GetSkillLogic(row.id)) logics.push_back(logic);
    }
    return logics;
}

// Null covers both a logic that was never made and one that has since been destroyed.
BaseSkillLogic* SkillManager::GetSkillLogic(int skillId) const {
    auto found = _skillLogicDic.find(skillId);
    return found == _skillLogicDic.end() ? nullptr : found->second.Get();
}

// A skill the table does not have is left out; a level below 1 or a negative ad count is brought to the
// nearest that can be: the price and power of a level, and the unlock count, are reckoned from them.
void SkillManager::RepairLoadedRecord() {
    using Oxbrace::SaveLoadReport;
    // Without a table every id would look unknown and the whole record would be emptied.
    if (!_skillConfigSO) return;
    auto known = [this](int id) { return _skillConfigSO->GetSkillData(id) != nullptr; };
    const char* why = "is not a skill of the skill table";
    SaveLoadReport::LeaveOut(SAVE_KEY, "notifiedSkills", _saveData.notifiedSkills, known, why);
    SaveLoadReport::LeaveOut(SAVE_KEY, "unlockedSkills", _saveData.unlockedSkills, known, why);
    auto repairCounts = [&](const char* field, engine::SerializableDictionary<int, int>& counts, int lowest) {
        // The entries that stay are gathered in a new dictionary, so nothing is removed from the
        // one being iterated.
        engine::SerializableDictionary<int, int> kept;
        for (auto [id, count] : counts) {
            if (!known(id)) {
                SaveLoadReport::NoteLeftOut(SAVE_KEY, field, "skill " + std::to_string(id), why);
                continue;
            }
            SaveLoadReport::Clamp(SAVE_KEY, std::string(field) + " of skill " + std::to_string(id), count,
                                  lowest, std::numeric_limits<int>::max());
            kept.Set(id, count);
        }
        counts = std::move(kept);
    };
    repairCounts("skillAdsCountDic", _saveData.skillAdsCountDic, 0);
    repairCounts("skillLevelDic", _saveData.skillLevelDic, 1);
}

void SkillManager::OnSetData(bool) {
    // Has to come before the check, which works out powers and prices from the levels repaired
    // here.
    RepairLoadedRecord();
    // A fault of the content is logged there, never thrown: the save service would start the record
    // afresh and the player's progress would go with it.
    CheckSkillsStatus();
}

}  // namespace Quillfen
