#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Shop/ShopConfigSO.h"

namespace Quillfen {

// The shop's ad coin bundle: how many were claimed today (saved under "ShopManager"), the daily limit
// and what the next one pays. The count goes back to 0 on the profile's new-day event, which is raised
// at start-up, so a day that begins while the game runs refills the bundle at the next start.
class ShopManager : public Oxbrace::SingletonMono<ShopManager>, public Oxbrace::SaveRecord<ShopManager> {
public:
    struct SaveData {
        int adsBundleWatched = 0;  // bundles claimed today

        template <class V>
        void Fields(V& v) {
            v("adsBundleWatched", adsBundleWatched);
        }
    };

    static constexpr const char* SAVE_KEY = "ShopManager";

    int AdsBundleWatched() const { return _saveData.adsBundleWatched; }
    void SetAdsBundleWatched(int value);
    int DailyAdsBundleLimit() const { return _config.DailyAdsBundleLimit; }

    // Nine tenths of a melee and a ranged unit's current prices together, rounded down.
    static int AdsBundleReward();
    bool CanClaimAdsBundle() const { return AdsBundleWatched() < DailyAdsBundleLimit(); }
    // Counts the bundle and credits its coins to the balance, not to the shown balance (a coin flight
    // moves that). Returns the coins credited; past today's limit it pays nothing and returns 0.
    int ClaimAdsBundle();

    // The shop is loaded after the profile, so this is the first new-day check of a start.
    void OnAllDataLoaded() override;

protected:
    // A count below 0 in the stored text (a damaged file) is read as 0: it would hand out extra bundles.
    void OnSetData(bool hadText) override;
    void Start() override;
    void OnDestroy() override;

private:
    // --- set in the scene
    ShopConfigSO _config;

    void UserData_OnNewDay();

    friend class Oxbrace::SaveRecord<ShopManager>;
    SaveData _saveData;
    bool _subscribed = false;
    engine::ListenerKey _newDayKey;
};

}  // namespace Quillfen
