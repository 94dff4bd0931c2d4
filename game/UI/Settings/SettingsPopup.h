#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

class SwitchButton;

// Music and sound effects on and off. The switches change the live settings at once, so the player
// hears the change; confirm keeps them, close puts back what was set when the popup opened.
class SettingsPopup : public BasePopup {
public:
    void OnOpen() override;
    // Remembers the settings as they are now and shows them on the switches.
    void SetPopupData();

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<SwitchButton> _musicButton;
    engine::Ref<SwitchButton> _soundButton;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Label> _versionText;

    void MusicButton_OnClick();
    void SoundButton_OnClick();
    void ConfirmButton_OnClick();
    void CloseButton_OnClick();

    bool _tempMusicStatus = true;
    bool _tempSoundStatus = true;
    bool _bound = false;
    engine::ListenerKey _confirmKey;
    engine::ListenerKey _closeKey;
};

}  // namespace Quillfen
