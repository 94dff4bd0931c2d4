/*
 * Pays the coins of a finished battle and leads back to the game. OnOpen fixes the outcome and the
 * amount; collect pays it as it is, while the ad button stops the wheel and pays it times the
 * multiplier under the arrow. CollectReward then leads through the coin flight and
 * CheckInterstitial to BackToGameMenu, which spawns the level behind the fader. _openCount marks
 * the opening, so late ad and flight answers are dropped, while _paid and _returning hold payout
 * and return to once per opening.
 */
#include "game/UI/Result/ResultPopup.h"

#include <exception>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/Extensions/DelayExtension.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIManager.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Other/FaderUI.h"
#include "game/UI/Result/BonusSpin.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

namespace {

// A missing icon gives the zero vector, so the coin flight still gets a start point and goes
// ahead.
engine::Vec2 WorldPositionOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->Position().XY() : engine::Vec2{};
}

}  // namespace

void ResultPopup::Awake() {
    BasePopup::Awake();
    if (_collectButton) _collectButton->onClick.Add([this] { CollectButton_OnClick(); });
    if (_adsButton) _adsButton->onClick.Add([this] { AdsButton_OnClick(); });
}

void ResultPopup::OnDestroy() {
    ReleaseLock();
    // The listener captures this popup, so it must not outlive it on the wheel.
    if (_multiplierSubscribed && _bonusSpin) _bonusSpin->CurMultiplier.OnValueChanged.Remove(_multiplierKey);
    _multiplierSubscribed = false;
    BasePopup::OnDestroy();
}

void ResultPopup::OnOpen() {
    BasePopup::OnOpen();
    ++_openCount;
    _paid = false;
    _adPending = false;
    _returning = false;
    // Has to come before GetRewardCoin, which chooses between the win and lose amounts by it.
    _isWin = BattleManager::I()->IsPlayerWin;
    _rewardCoin = GetRewardCoin();
    if (_collectButtonText)
        _collectButtonText->text = "COLLECT +" + CoinCalculator::GetNumberText(_rewardCoin, 10000);
    if (_spinningWheelSFX) _spinningWheelSFX->Play();
    if (_bonusSpin) {
        // A second OnOpen without a close between keeps the one listener, whose key is the one
        // removed later.
        if (!_multiplierSubscribed)
            _multiplierKey =
                _bonusSpin->CurMultiplier.OnValueChanged.Add([this](int value) { WriteAdsText(value); });
        _multiplierSubscribed = true;
        int shown = _bonusSpin->CurMultiplier.Value();
        // Before the wheel's first turn its value is unset; the segment under the arrow says it.
        if (shown <= 0) shown = _bonusSpin->MultiplierUnderArrow();
        WriteAdsText(shown);
    }
    if (_winGroup) _winGroup->SetActive(_isWin);
    if (_loseGroup) _loseGroup->SetActive(!_isWin);
    ShowUnit();

    if (_collectButton) _collectButton->gameObject().SetActive(false);
    if (_adsButton) _adsButton->gameObject().SetActive(true);
    // A timer left from an earlier opening would otherwise show the collect button before this
    // opening's delay is over.
    StopCoroutine(_showCollectHandle);
    _showCollectHandle = Oxbrace::DelayExtension::InvokeDelay(*this, COLLECT_BUTTON_DELAY, [this] {
        if (_collectButton) _collectButton->gameObject().SetActive(true);
    });
    RefreshButtons();
}

void ResultPopup::OnClose() {
    BasePopup::OnClose();
    if (_multiplierSubscribed && _bonusSpin) _bonusSpin->CurMultiplier.OnValueChanged.Remove(_multiplierKey);
    _multiplierSubscribed = false;
    StopCoroutine(_showCollectHandle);
    ReleaseLock();
    // An ad or a flight that answers after the popup has gone is no longer its business.
    ++_openCount;
    _adPending = false;
}

int ResultPopup::GetRewardCoin() {
    // The bonus mode pays what its manager has counted, whether the battle was won or lost.
    if (GameManager::I()->GameMode.Value() == EGameMode::Bonus) return BonusLevelManager::I()->CurCoinBonus();
    return _isWin ? CoinCalculator::GetWinCoin() : CoinCalculator::GetLoseCoin();
}

void ResultPopup::ShowUnit() {
    UserData& profile = *UserData::I();
    MainManager& main = *MainManager::I();
    // The check for an empty list comes before the random pick, which needs at least one unlocked
    // unit.
    if (!_unitSkeletonGraphic || !main.unitConfigSO || profile.GetUnlockedUnits().empty()) return;
    const std::string id = Oxbrace::RandomItem(profile.GetUnlockedUnits());
    const UnitData* row = main.unitConfigSO->GetUnitData(id);
    if (!row) return;
    try {
        _unitSkeletonGraphic->UpdateUI(*row, _isWin ? "Victory" : "Die", true);
    } catch (const std::exception& e) {
        // A broken look costs the picture, never the payout.
        engine::Debug::LogError("ResultPopup: cannot show unit '" + id + "': " + e.what());
    }
}

void ResultPopup::WriteAdsText(int multiplier) {
    // Runs on opening and at each change of the wheel's multiplier: with a reward of 50 and a
    // multiplier of 3 the text stands for 150.
    if (_adsButtonText) _adsButtonText->text = CoinCalculator::GetNumberText(multiplier * _rewardCoin, 10000);
}

void ResultPopup::RefreshButtons() {
    const bool usable = !_adPending && !_paid;
    if (_collectButton) _collectButton->interactable = usable;
    if (_adsButton) _adsButton->interactable = usable;
}

void ResultPopup::CollectButton_OnClick() {
    if (_adPending || _paid) return;
    GameSound::PlayButtonSFX();
    if (_spinningWheelSFX) _spinningWheelSFX->Stop();
    CollectReward(1);
}

void ResultPopup::AdsButton_OnClick() {
    if (_adPending || _paid) return;
    GameSound::PlayButtonSFX();
    if (_spinningWheelSFX) _spinningWheelSFX->Stop();
    // The arrow has to stand still before the ad starts, because OnAdResult reads the multiplier
    // from its angle only after the answer.
    if (_bonusSpin) _bonusSpin->Stop();
    _adPending = true;
    RefreshButtons();
    engine::Ref<ResultPopup> self(this);
    const int opening = _openCount;
    GameAds::I()->ShowReward(
        [self, opening](bool earned) {
            if (self && self->_openCount == opening) self->OnAdResult(earned);
        },
        Define::AdsPlacement::SPINNING_WHEEL);
}

void ResultPopup::OnAdResult(bool earned) {
    if (!_adPending) return;  // a second answer to the same request
    _adPending = false;
    if (!earned || _paid) {
        // An unearned ad pays nothing and gives both buttons back, so the player can still collect
        // the plain reward.
        RefreshButtons();
        return;
    }
    int multiplier = 1;
    if (_bonusSpin) multiplier = _bonusSpin->MultiplierUnderArrow();
    CollectReward(multiplier);
}

void ResultPopup::CollectReward(int mul) {
    if (_paid) return;
    // Set before anything is paid, so a further call during the payout or the flight stops at the
    // check above.
    _paid = true;
    RefreshButtons();
    // Input stays off from the payout until BackToGameMenu, OnClose or OnDestroy releases it.
    if (!_locked) {
        Oxbrace::UIManager::I()->DisableInteract(this);
        _locked = true;
    }
    const int total = mul * _rewardCoin;
    // The coins and the next level go to the profile together, in this one call: a save made while
    // the coins fly, the interstitial shows or the screen fades holds both or neither, so a restart
    // never plays a paid level again.
    UserData::I()->AddCoin(total, false);
    // Only a win in the Normal mode moves the level on; a loss, or a win in another mode, pays
    // coins and leaves the level as it was.
    if (_isWin && GameManager::I()->GameMode.Value() == EGameMode::Normal)
        UserData::I()->SetCurLevel(UserData::I()->CurLevel() + 1);

    engine::Ref<ResultPopup> self(this);
    const int opening = _openCount;
    auto landed = [self, opening] {
        if (self && self->_openCount == opening) self->CheckInterstitial();
    };
    const engine::Vec2 from = WorldPositionOf(mul == 1 ? _collectCoinIcon : _adsCoinIcon);
    // Without a coin bar the coins end where they start, and the landing callback that carries the
    // flow onward is still passed.
    const engine::Vec2 to = _coinBar ? _coinBar->IconPostion() : from;
    CoinFlyUI::Fly(total, from, to, mul == 1 ? PLAIN_PARTICLES : MULTIPLIED_PARTICLES, landed);
}

void ResultPopup::CheckInterstitial() {
    GameAds& ads = *GameAds::I();
    // With no interstitial ready the return starts at once, as nothing else would call it.
    if (!ads.IsInterstitialAdsReady()) {
        BackToGameMenu();
        return;
    }
    engine::Ref<ResultPopup> self(this);
    const int opening = _openCount;
    ads.ShowInterstitial(
        [self, opening](bool) {
            // The answer's flag is ignored: the player goes back whether or not the interstitial
            // was shown.
            if (self && self->_openCount == opening) self->BackToGameMenu();
        },
        Define::AdsPlacement::BATTLE_RESULT_TO_HOME);
}

void ResultPopup::BackToGameMenu() {
    // A second call in the same opening would open the fader and spawn the level again.
    if (_returning) return;
    _returning = true;
    ReleaseLock();
    Oxbrace::SoundManager::I()->PlayMusicAddressable(Define::SoundName::BGM_BATTLE, true, MUSIC_VOLUME, 1,
                                                     false, false, MUSIC_FADE_SECONDS);
    // Copied, because afterFade may run when this popup is closed or destroyed.
    const bool isWin = _isWin;
    auto afterFade = [isWin] {
        // The mode is read when the curtain has lifted, after SpawnLevel. A won Boss battle leads
        // back to the boss popup; in the other cases the banner is shown.
        if (isWin && GameManager::I()->LastGameMode.Value() == EGameMode::Boss)
            Oxbrace::UIManager::I()->Open(Define::UIName::BOSS_MODE_POPUP);
        else
            GameAds::I()->ShowBanner();
    };
    FaderUI* fader = Oxbrace::UIManager::I()->Open<FaderUI>(Define::UIName::FADER_UI);
    engine::Ref<ResultPopup> self(this);
    engine::Ref<FaderUI> faderRef(fader);
    auto covered = [self, faderRef, afterFade] {
        // The level is replaced only once the fader has covered the screen, so the change is not
        // seen.
        GameManager::I()->SpawnLevel();
        auto uncover = [faderRef, afterFade] {
            if (faderRef)
                faderRef->FadeOut(afterFade);
            else
                afterFade();
        };
        // The spawn can close this popup behind its back (the tutorial's end opens the home menu, which
        // clears the popup layer); the curtain must lift all the same, or it covers the screen for good.
        if (!self || !self->gameObject().ActiveSelf()) {
            uncover();
            return;
        }
        // Handing uncover to the closing keeps the curtain down until this popup is gone; it has
        // to be set before CloseSelf.
        self->_closedCallback = uncover;
        self->CloseSelf(false);
    };
    fader->FadeIn(covered);
}

void ResultPopup::ReleaseLock() {
    // Several paths call this for one lock; the flag lets only the first through, so each
    // DisableInteract is matched by one EnableInteract.
    if (!_locked) return;
    _locked = false;
    // Also on destruction, which tearing down reaches after the view manager may be gone.
    if (Oxbrace::UIManager::IsSingletonAlive()) Oxbrace::UIManager::I()->EnableInteract(this);
}

}  // namespace Quillfen
