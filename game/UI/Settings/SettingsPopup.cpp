#include "game/UI/Settings/SettingsPopup.h"

#include <string>

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Sound/SoundManager.h"
#include "game/Main/GameSound.h"
#include "game/UI/Settings/SwitchButton.h"

namespace Quillfen {

namespace {
Oxbrace::SoundManager& Sound() {
    return *Oxbrace::SoundManager::I();
}
}  // namespace

// The buttons are bound when the popup is made rather than when it first starts, so a press that
// lands on the frame it opens is not lost.
void SettingsPopup::Awake() {
    BasePopup::Awake();
    if (_versionText) _versionText->text = std::string("ver. ") + engine::Device::AppVersion();
    if (_bound) return;
    _bound = true;
    if (_musicButton) _musicButton->OnClick = [this] { MusicButton_OnClick(); };
    if (_soundButton) _soundButton->OnClick = [this] { SoundButton_OnClick(); };
    if (_confirmButton)
        _confirmKey = _confirmButton->onClick.Add(this, &SettingsPopup::ConfirmButton_OnClick);
    if (_closeButton) _closeKey = _closeButton->onClick.Add(this, &SettingsPopup::CloseButton_OnClick);
}

void SettingsPopup::OnDestroy() {
    if (_bound) {
        if (_musicButton) _musicButton->OnClick = nullptr;
        if (_soundButton) _soundButton->OnClick = nullptr;
        if (_confirmButton) _confirmButton->onClick.Remove(_confirmKey);
        if (_closeButton) _closeButton->onClick.Remove(_closeKey);
        _bound = false;
    }
    BasePopup::OnDestroy();
}

void SettingsPopup::OnOpen() {
    BasePopup::OnOpen();
    SetPopupData();
}

void SettingsPopup::SetPopupData() {
    _tempMusicStatus = Sound().MusicStatus();
    _tempSoundStatus = Sound().SFXStatus();
    if (_musicButton) _musicButton->UpdateUI(_tempMusicStatus);
    if (_soundButton) _soundButton->UpdateUI(_tempSoundStatus);
}

void SettingsPopup::MusicButton_OnClick() {
    Oxbrace::SoundManager& sound = Sound();
    sound.SetMusicStatus(!sound.MusicStatus());
    GameSound::PlayButtonSFX();
    if (_musicButton) _musicButton->UpdateUI(sound.MusicStatus());
}

void SettingsPopup::SoundButton_OnClick() {
    Oxbrace::SoundManager& sound = Sound();
    sound.SetSFXStatus(!sound.SFXStatus());
    // After the switch, so turning effects back on is heard and turning them off is not.
    GameSound::PlayButtonSFX();
    if (_soundButton) _soundButton->UpdateUI(sound.SFXStatus());
}

void SettingsPopup::ConfirmButton_OnClick() {
    GameSound::PlayButtonSFX();
    CloseSelf(false);
}

// Plays no click: leaving without keeping anything should sound like nothing happened.
void SettingsPopup::CloseButton_OnClick() {
    Sound().SetMusicStatus(_tempMusicStatus);
    Sound().SetSFXStatus(_tempSoundStatus);
    CloseSelf(false);
}

}  // namespace Quillfen
