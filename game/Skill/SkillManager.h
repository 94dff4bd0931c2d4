#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/StaticEvent.h"
#include "engine/json/SerializableDictionary.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Skill/SkillData.h"

namespace Quillfen {

class BaseSkillLogic;
class SkillConfigSO;

// The player's progress with the battle skills, saved under "SkillManager": ads watched towards
// unlocking, upgrade levels, and which newly available skills were already shown. The rows' statuses,
// levels, powers and prices are never saved: every status check works them out again. The manager also
// owns one logic per skill, made as a child of its object, for the battle's skill phase.
class SkillManager : public Oxbrace::SingletonMono<SkillManager>, public Oxbrace::SaveRecord<SkillManager> {
public:
    struct SaveData {
        int curMapId = 0;  // kept in the record for older saves; nothing reads it
        std::vector<int> notifiedSkills;
        std::vector<int> unlockedSkills;
        engine::SerializableDictionary<int, int> skillAdsCountDic;
        engine::SerializableDictionary<int, int> skillLevelDic;

        template <class V>
        void Fields(V& v) {
            v("curMapId", curMapId);
            v("notifiedSkills", notifiedSkills);
            v("unlockedSkills", unlockedSkills);
            v("skillAdsCountDic", skillAdsCountDic);
            v("skillLevelDic", skillLevelDic);
        }
    };

    static constexpr const char* SAVE_KEY = "SkillManager";

    // After every status check.
    static inline engine::StaticEvent<> OnCheckedSkillsStatus;

    SkillConfigSO* GetSkillConfigSO() const { return _skillConfigSO; }

    // Works out every row again and raises OnCheckedSkillsStatus; makes the missing logics.
    void CheckSkillsStatus();
    bool IsSkillUnlocked(int id) const;
    int GetSkillLevel(int skillId) const;
    int GetAdsCount(int skillId) const;
    int CalculateSkillPower(const SkillData& skillData) const;
    int CalculateSkillUpgradePrice(const SkillData& skillData) const;
    // False, with an error logged, when the row's logic template is missing or carries no skill logic;
    // that skill then has no logic and sits out the battles.
    bool CreateSkillLogic(const SkillData& skillData);

    // One earned rewarded ad towards unlocking. Throws std::out_of_range for an id no row has.
    void WatchAds(int skillId);
    // One level up; the caller has paid for it. Throws std::out_of_range for an id no row has.
    void UpgradeSkill(int skillId);
    // Every skill that can be unlocked now counts as shown; the Skill badge goes off.
    void ClearNotifyNewSkillStatus();

    // In row order: every logic, or only those of the unlocked skills.
    std::vector<BaseSkillLogic*> GetSkillLogics(bool includeLocked) const;
    BaseSkillLogic* GetSkillLogic(int skillId) const;

    SkillManager() = default;
    // The scene hands the manager its table.
    explicit SkillManager(SkillConfigSO* skillConfigSO);

protected:
    void OnSetData(bool hadText) override;
    void Start() override;
    void OnDestroy() override;

private:
    // --- set in the scene
    SkillConfigSO* _skillConfigSO = nullptr;

    static bool Contains(const std::vector<int>& ids, int id);
    const SkillData& RowOf(int skillId) const;
    void RepairLoadedRecord();
    void UserData_OnCurLevelChanged(int level);

    friend class Oxbrace::SaveRecord<SkillManager>;
    SaveData _saveData;
    std::map<int, engine::Ref<BaseSkillLogic>> _skillLogicDic;
    bool _subscribed = false;
};

}  // namespace Quillfen
