/*
 * Forwards a rating request to the hook if one is set; otherwise only logs it.
 */
#include "game/UI/Result/StoreReview.h"

#include "engine/core/Debug.h"

namespace Quillfen {

void StoreReview::ShowNativeRatingPopup() {
    if (showNativeRatingPopup) {
        showNativeRatingPopup();
        return;
    }
    engine::Debug::Log("StoreReview: the store's review flow was requested");
}

}  // namespace Quillfen
