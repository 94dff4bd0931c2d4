/*
 * Passes the request to the scripted hook first, then to GameAds; callers must expect an answer
 * before ShowReward returns.
 */
#include "game/UI/Result/RewardGate.h"

#include "game/Main/GameAds.h"

namespace Quillfen {

void RewardGate::ShowReward(Callback callback, const std::string& placement) {
    if (scripted) {
        scripted(std::move(callback), placement);
        return;
    }
    if (GameAds* ads = GameAds::I()) {
        ads->ShowReward(std::move(callback), placement);
        return;
    }
    if (callback) callback(false);
}

}  // namespace Quillfen
