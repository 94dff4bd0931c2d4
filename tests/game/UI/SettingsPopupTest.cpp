/*
 * Checks the settings popup against a real sound service by running a table of cases: set the
 * starting state, open the popup, press switches, then confirm or close. After each press the
 * service, the switches and the music mixer must agree with a local copy of the expected state.
 * Once the popup has gone, the final state, the saved record and the changed flag are checked. One
 * service lives through all the cases, so each case sets both settings before opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Sound/SoundManager.h"
#include "game/Main/Define.h"
#include "game/UI/Settings/SettingsPopup.h"
#include "game/UI/Settings/SwitchButton.h"
#include "tests/game/UI/PopupFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using namespace engine;
using Oxbrace::SoundManager;
using Quillfen::Define;
using Quillfen::SettingsPopup;

// The settings popup of the game's templates over a live sound service.
class SettingsPopupTest : public popuptest::PopupFixture {
protected:
    SettingsPopupTest() {
        sound = &GameObject::Create("SoundManager").AddComponent<SoundManager>();
        sound->SetData("");
        Frame();
    }

    SettingsPopup& OpenSettings() {
        auto* popup = ui->Open<SettingsPopup>(Define::UIName::SETTINGS_POPUP);
        EXPECT_NE(popup, nullptr);
        Seconds(1);  // popped in
        return *popup;
    }
    // Takes any component, because both the switches and the plain buttons are pressed through it.
    // The extra frame lets the press take effect before the checks.
    void Press(const Component& button) {
        Click(Center(button));
        Frame();
    }
    float MixerDecibels(const char* parameter) const {
        // Starts at a value that is neither of the expected levels, 0 and -80, so a read that
        // fails cannot pass for a real one.
        float db = 1;
        EXPECT_TRUE(sound->Mixer()->GetFloat(parameter, db));
        return db;
    }

    SoundManager* sound = nullptr;
};

// The switches act at once; confirm keeps what they did, close puts back the settings of the opening,
// whatever those were, and the kept settings are in the sound record for the next start.
TEST_F(SettingsPopupTest, SwitchesActAtOnceConfirmKeepsAndClosePutsBack) {
    struct Case {
        const char* name;
        bool musicBefore, sfxBefore;
        std::vector<std::string> presses;  // "music", "sound"
        bool confirm;                      // else close
        bool musicAfter, sfxAfter;
    };
    // The cases opened with both off show that closing returns to the state of the opening and not
    // simply to "on". The double press shows that switching off and on again ends where it began.
    const Case cases[] = {
        {"music off, confirm", true, true, {"music"}, true, false, true},
        {"music off, close", true, true, {"music"}, false, true, true},
        {"sound off, confirm", true, true, {"sound"}, true, true, false},
        {"both off, close", true, true, {"music", "sound"}, false, true, true},
        {"music off and on again, confirm", true, true, {"music", "music"}, true, true, true},
        {"opened with both off, music on, close", false, false, {"music"}, false, false, false},
        {"opened with both off, both on, confirm", false, false, {"music", "sound"}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the popup opens, because closing must return to what it finds at that moment.
        sound->SetMusicStatus(c.musicBefore);
        sound->SetSFXStatus(c.sfxBefore);
        SettingsPopup& popup = OpenSettings();
        EXPECT_EQ(viewtest::Part<Quillfen::SwitchButton>(popup, "musicButton").IsShownOn(), c.musicBefore);
        EXPECT_EQ(viewtest::Part<Quillfen::SwitchButton>(popup, "soundButton").IsShownOn(), c.sfxBefore);

        // The expected state, flipped along with each press. The conditional on the left of the
        // assignment picks which of the two variables changes.
        bool music = c.musicBefore, sfx = c.sfxBefore;
        for (const std::string& press : c.presses) {
            bool isMusic = press == "music";
            Press(isMusic
                      ? static_cast<Component&>(viewtest::Part<Quillfen::SwitchButton>(popup, "musicButton"))
                      : viewtest::Part<Quillfen::SwitchButton>(popup, "soundButton"));
            (isMusic ? music : sfx) = !(isMusic ? music : sfx);
            // Both settings are checked after either press, so a switch that moved the other one
            // would be noticed.
            EXPECT_EQ(sound->MusicStatus(), music) << "after " << press;
            EXPECT_EQ(sound->SFXStatus(), sfx) << "after " << press;
            EXPECT_EQ(viewtest::Part<Quillfen::SwitchButton>(popup, "musicButton").IsShownOn(), music);
            EXPECT_EQ(viewtest::Part<Quillfen::SwitchButton>(popup, "soundButton").IsShownOn(), sfx);
            // On means 0 dB, the level left unchanged; off means -80 dB, which is practically
            // silent.
            EXPECT_FLOAT_EQ(MixerDecibels(SoundManager::MUSIC_VOLUME_KEY), music ? 0.0f : -80.0f);
        }

        // The presses may have set this flag, so it is cleared here; what is read at the end then
        // comes from the confirm or close press alone.
        sound->SetDataChanged(false);
        Press(c.confirm ? viewtest::Part<engine::Button>(popup, "confirmButton")
                        : viewtest::Part<engine::Button>(popup, "closeButton"));
        Seconds(1);
        EXPECT_FALSE(Shown(popup)) << "the popup stayed open";
        EXPECT_EQ(sound->MusicStatus(), c.musicAfter);
        EXPECT_EQ(sound->SFXStatus(), c.sfxAfter);
        EXPECT_FLOAT_EQ(MixerDecibels(SoundManager::SFX_VOLUME_KEY), c.sfxAfter ? 0.0f : -80.0f);

        // The record the save service writes brings the same settings back.
        SoundManager::SaveData stored;
        ASSERT_TRUE(Oxbrace::ReadSaveData(sound->GetData(), stored, SoundManager::SAVE_KEY));
        EXPECT_EQ(stored.musicStatus, c.musicAfter);
        EXPECT_EQ(stored.sfxStatus, c.sfxAfter);
        // A put-back must reach the save file too.
        EXPECT_EQ(sound->DataChanged(), c.musicAfter != music || c.sfxAfter != sfx);
    }
}

}  // namespace
