/*
 * Takes a star rating or a remind-later tap, then closes. A star sets the remaining askings to 0,
 * fills the stars up to the tapped one and, if high enough, asks for the store's review dialog;
 * OnOpen empties the stars for the next showing.
 */
#include "game/UI/Result/RateUsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Main/GameSound.h"
#include "game/Main/UserData.h"
#include "services/review/ReviewClientManager.h"

namespace Quillfen {

void RateUsPopup::Awake() {
    BasePopup::Awake();
    for (size_t i = 0; i < _starButtons.size(); ++i)
        if (engine::Button* star = _starButtons[i].Get())
            star->onClick.Add([this, i] { StarButton_OnClick(static_cast<int>(i)); });
    if (_remindLaterButton) _remindLaterButton->onClick.Add([this] { RemindLaterButton_OnClick(); });
}

void RateUsPopup::OnOpen() {
    BasePopup::OnOpen();
    for (auto& star : _fillStars)
        if (star) star->SetActive(false);
}

void RateUsPopup::StarButton_OnClick(int index) {
    if (IsClosing()) return;  // one answer per showing
    GameSound::PlayButtonSFX();
    UserData::I()->SetRateShowRemain(0);
    // A tap on the third star arrives as index 2, so stars 0, 1 and 2 are lit and the rest are
    // off.
    for (size_t i = 0; i < _fillStars.size(); ++i)
        if (_fillStars[i]) _fillStars[i]->SetActive(static_cast<int>(i) <= index);
    if (index >= STORE_REVIEW_FROM_STAR) Dastrel::Libs::ReviewClientManager::I()->ShowNativeRatingPopup();
    CloseSelf(false);
}

void RateUsPopup::RemindLaterButton_OnClick() {
    if (IsClosing()) return;
    GameSound::PlayButtonSFX();
    // The comparison is strict: with the limit at 14, a CurLevel of 14 leaves the count alone and
    // 15 sets it to 0.
    if (UserData::I()->CurLevel() > STOP_ASKING_AFTER_LEVEL) UserData::I()->SetRateShowRemain(0);
    CloseSelf(false);
}

}  // namespace Quillfen
