#pragma once

#include <string>
#include <vector>

#include "engine/core/StaticEvent.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

class BossModeConfigSO;

// Which bosses were beaten and whose chests were opened, saved under "BossModeManager". The rows'
// statuses are never saved: they are worked out from the two lists after loading and kept up to date
// on every change.
class BossModeManager : public Oxbrace::SingletonMono<BossModeManager>,
                        public Oxbrace::SaveRecord<BossModeManager> {
public:
    struct SaveData {
        std::vector<std::string> clearedBossIds;
        std::vector<std::string> claimedBossIds;
        bool isPopupOpened = false;

        template <class V>
        void Fields(V& v) {
            v("clearedBossIds", clearedBossIds);
            v("claimedBossIds", claimedBossIds);
            v("isPopupOpened", isPopupOpened);
        }
    };

    static constexpr const char* SAVE_KEY = "BossModeManager";

    // After the rows' statuses were worked out again or one of them changed.
    static inline engine::StaticEvent<> OnBossStatusChanged;

    BossModeConfigSO* GetBossModeConfigSO() const { return _bossModeConfigSO; }

    bool IsPopupOpened() const { return _saveData.isPopupOpened; }
    void SetIsPopupOpened(bool value);

    // Each row NotCleared, CanClaim or Claimed from the saved lists; nothing without a table.
    void CheckBossModeDataStatus();
    bool IsBossCleared(const std::string& bossId) const;
    bool IsClaimedReward(const std::string& bossId) const;

    // A won boss fight. A boss beaten before keeps its status, so an opened chest is not offered again.
    // Throws std::out_of_range for an id no row has, before anything is recorded.
    void ClearBoss(const std::string& bossId);
    // Opens the chest of a beaten boss. False, and nothing recorded, when the boss is not beaten yet or
    // its chest was already opened: the caller pays the reward only on true. Throws like ClearBoss.
    bool ClaimReward(const std::string& bossId);

    // The first row whose boss is not beaten; false with the row count when all are.
    bool TryGetFirstCanFightBossIndex(int& index) const;
    // The first row whose boss is beaten and whose chest is closed; false with the row count when none.
    bool TryGetFirstCanClaimBossIndex(int& index) const;

    BossModeManager() = default;
    // The scene hands the manager its table.
    explicit BossModeManager(BossModeConfigSO* bossModeConfigSO);

private:
    // --- set in the scene
    BossModeConfigSO* _bossModeConfigSO = nullptr;

    void OnSetData(bool hadText) override;
    static bool Contains(const std::vector<std::string>& ids, const std::string& id);

    friend class Oxbrace::SaveRecord<BossModeManager>;
    SaveData _saveData;
};

}  // namespace Quillfen
