#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/StaticEvent.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

class DailyGiftConfigSO;
struct RewardData;

// Pays the gift table's rows in order, one per local calendar day, until the last one is claimed.
// Saved under "DailyBonusManager". Missed days are neither made up nor reset the sequence.
class DailyGiftManager : public Oxbrace::SingletonMono<DailyGiftManager>,
                         public Oxbrace::SaveRecord<DailyGiftManager> {
public:
    static constexpr int UNLOCK_LEVEL = 0;
    static constexpr const char* SAVE_KEY = "DailyBonusManager";

    struct SaveData {
        int claimCount = 0;     // gifts claimed so far: the index of the next row
        int lastClaimDay = -1;  // day number of the last claim
        // Maps that earlier builds granted while the map owner was absent; the owner takes them once every
        // record is loaded. Nothing owes a map any more, but stored saves may still hold some.
        std::vector<int> owedMapIds;

        template <class V>
        void Fields(V& v) {
            v("claimCount", claimCount);
            v("lastClaimDay", lastClaimDay);
            v("owedMapIds", owedMapIds);
        }
    };

    static inline engine::StaticEvent<> OnLastClaimDayChanged;

    int ClaimCount() const { return _saveData.claimCount; }
    int LastClaimDay() const { return _saveData.lastClaimDay; }
    bool IsShowIcon() const;
    bool CanClaim() const;
    bool IsShowPopup() const;
    bool AlreadyShowPopup() const { return _alreadyShowPopup; }
    void SetAlreadyShowPopup(bool value) { _alreadyShowPopup = value; }

    // Claims today's gift and opens "RewardPopup" on it, which grants it. Without that popup the gift
    // is granted here, so a recorded claim is never lost. False, and nothing done, when no gift can be
    // claimed today.
    bool ClaimToday();
    // Development builds only: today's gift can be claimed again.
    void CheatResetLastClaimDay();

    const std::vector<int>& OwedMapIds() const { return _saveData.owedMapIds; }
    // Hands the owed maps over and forgets them.
    std::vector<int> TakeOwedMapIds();

    // The row that ClaimToday would pay, or null when every row is claimed.
    const RewardData* NextReward() const;

    static int Today();

    DailyGiftManager() = default;
    // The scene hands the manager its table.
    explicit DailyGiftManager(const DailyGiftConfigSO* config);

    // The table the gifts come from; null until the scene has handed it over.
    const DailyGiftConfigSO* Table() const { return _config; }

protected:
    void OnSetData(bool hadText) override;
    void Start() override;
    void OnDestroy() override;

private:
    // --- set in the scene
    const DailyGiftConfigSO* _config = nullptr;

    void UserData_OnNewDay();
    int RowCount() const;
    void RefreshBadge() const;

    friend class Oxbrace::SaveRecord<DailyGiftManager>;
    SaveData _saveData;
    bool _alreadyShowPopup = false;
    bool _subscribed = false;
    engine::ListenerKey _newDayKey;
};

}  // namespace Quillfen
