/*
 * Builds the settings popup and the switches it uses, and registers the popup's builder under its
 * UI name. SettingsPopup::Build lays out the card and calls SwitchButton::Build once for music and
 * once for sound, then stores the parts in the view. The layout holds no setting: the popup reads
 * the live sound status when it opens and passes it to each switch.
 */
#include "game/UI/Settings/SettingsViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Settings/SettingsPopup.h"
#include "game/UI/Settings/SwitchButton.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

// Used for both the pill and its OFF face, so the two blend into one shape.
constexpr Color SWITCH_OFF = Color::FromBytes(90, 96, 118);

}  // namespace

GameObject& SettingsPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::SETTINGS_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<SettingsPopup>();
    Image& card = BasePopup::BuildCard(view, root, {900, 1000});
    CardTitle(&card.transform(), "SETTINGS");
    // The last argument is the row's height on the card. 170 and 10 put the rows 160 apart, which
    // leaves 50 between pills 110 high.
    view._musicButton = &SwitchButton::Build(&card.transform(), "musicButton", "MUSIC", 170);
    view._soundButton = &SwitchButton::Build(&card.transform(), "soundButton", "SOUND", 10);
    view._confirmButton = &TextButton(&card.transform(), "confirmButton", "OK", palette::Good,
                                      Anchor::Bottom(), {0, 230}, {420, 140});
    // Starts empty; SettingsPopup::Awake writes the app version into it.
    view._versionText =
        &Text(&card.transform(), "versionText", "", 40, palette::Muted, Anchor::Bottom(), {0, 80}, {600, 70});
    // The close button puts back the settings of the opening; it carries no click sound of its own.
    view._closeButton = &CloseCross(&card.transform());
    return root;
}

// A pill that is green with "ON" in one state and grey with "OFF" in the other, with its caption on
// the left.
SwitchButton& SwitchButton::Build(Transform* card, const std::string& name, const std::string& caption,
                                  float y) {
    Text(card, name + "Caption", caption, 64, palette::Text, Anchor::Center(), {-170, y}, {420, 110}).bold =
        true;
    Image& pill = Panel(card, name, Sprite::Rounded(55), SWITCH_OFF, Anchor::Center(), {230, y}, {260, 110});
    // The button sits on the pill itself, so the whole pill is the press area whichever face is
    // showing.
    Button& button = pill.gameObject().AddComponent<Button>();
    button.targetGraphic = &pill;
    // Makes one face of the switch. The size {-10, -10} is relative to the stretched pill, so a
    // 260 by 110 pill gets a 250 by 100 face with a rim of 5 all round. The radii follow: 55 and
    // 50 are half of each height, which keeps both ends fully round.
    auto group = [&](const char* groupName, Color color, const char* text, float knobX) -> GameObject& {
        Image& face = Panel(&pill.transform(), groupName, Sprite::Rounded(50), color, Anchor::Stretch(), {},
                            {-10, -10});
        // The face, label and knob all ignore raycasts so that they do not take the press from the
        // pill beneath them.
        face.raycastTarget = false;
        // The label goes to the side opposite the knob: a knob at 75 puts it at -45, and one at
        // -75 puts it at 45.
        Text(&face.transform(), "label", text, 48, palette::Text, Anchor::Center(), {-knobX * 0.6f, 0},
             {140, 80})
            .raycastTarget = false;
        Panel(&face.transform(), "knob", Sprite::Circle(), palette::Text, Anchor::Center(), {knobX, 0},
              {80, 80})
            .raycastTarget = false;
        return face.gameObject();
    };
    auto& view = pill.gameObject().AddComponent<SwitchButton>();
    // Both faces fill the same area, so they are kept as separate objects that can be shown one at
    // a time.
    view._onGroup = &group("onGroup", palette::Good, "ON", 75);
    view._offGroup = &group("offGroup", SWITCH_OFF, "OFF", -75);
    view._button = &button;
    return view;
}

// Only the popup is registered; the switches are built directly as parts of its card.
void SettingsViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::SETTINGS_POPUP, SettingsPopup::Build);
}

}  // namespace Quillfen
