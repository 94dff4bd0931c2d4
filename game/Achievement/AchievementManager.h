#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/StaticEvent.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Achievement/AchievementData.h"

namespace Quillfen {

class AchievementConfigSO;

// Which achievements were claimed, saved under "AchievementManager". The rows' statuses are worked
// out again after loading, after each claim and whenever the level or the owned units change.
class AchievementManager : public Oxbrace::SingletonMono<AchievementManager>,
                           public Oxbrace::SaveRecord<AchievementManager> {
public:
    struct SaveData {
        std::vector<int> claimedList;  // in claim order

        template <class V>
        void Fields(V& v) {
            v("claimedList", claimedList);
        }
    };

    static constexpr const char* SAVE_KEY = "AchievementManager";

    // After every recheck of the rows' statuses.
    static inline engine::StaticEvent<> OnCheckedAchievements;

    // Sets each row's status and the Achievement badge (on while a row can be claimed).
    void CheckAchievements();
    bool IsClaimed(int achievementId) const;
    bool IsUnlocked(const AchievementData& data) const;
    // Records the claim of a row that can be claimed; the caller pays the row's coins only on true.
    // False, and nothing recorded, for an id no row has or one that is locked or already claimed, so a
    // second press cannot pay twice.
    bool Claim(int achievementId);

    AchievementManager() = default;
    // The scene hands the manager its table.
    explicit AchievementManager(AchievementConfigSO* achievementConfigSO);

    // The table the achievements come from; null until the scene has handed it over.
    const AchievementConfigSO* Table() const { return _achievementConfigSO; }

protected:
    void OnSetData(bool hadText) override;
    void Start() override;
    void OnDestroy() override;

private:
    // --- set in the scene
    AchievementConfigSO* _achievementConfigSO = nullptr;

    void UserData_OnUnlockedUnitsChanged(const std::vector<std::string>& unlockedUnits);
    void UserData_OnCurLevelChanged(int curLevel);
    AchievementData* FindRow(int achievementId) const;

    friend class Oxbrace::SaveRecord<AchievementManager>;
    SaveData _saveData;
    bool _subscribed = false;
    engine::ListenerKey _unitsKey;
    engine::ListenerKey _levelKey;
};

}  // namespace Quillfen
