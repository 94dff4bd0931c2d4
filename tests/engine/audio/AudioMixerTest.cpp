/*
 * Checks the mixer as plain arithmetic on groups and named parameters, with no world, clock or
 * back-end running. Most cases build a fresh default mixer, set levels in decibels and read them
 * back as decibels or as a group's linear gain. Mistakes are told by their kind: setting or
 * reading a parameter answers false, while building a group or exposing a volume throws.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using engine::AudioMixer;

TEST(AudioMixerTest, DecibelsAndGainConvertBothWays) {
    struct Case {
        float decibels;
        float gain;
    };
    // The formula alone would give 0.0001 at -80 dB, ten times the tolerance, so the bottom of the
    // range must be true silence.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{20, 10},
                   Case{-80, 0}, Case{-200, 0}}) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-5f) << c.decibels << " dB";
    }
    // Gains outside the range are clamped: 0 and -3 have no logarithm and give -80, and 50, about
    // 34 dB, gives 20.
    for (Case c :
         {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-80, -3}, Case{20, 50}}) {
        EXPECT_NEAR(AudioMixer::GainToDecibels(c.gain), c.decibels, 1e-3f) << "gain " << c.gain;
    }
}

TEST(AudioMixerTest, TheDefaultMixerExposesMusicAndEffectsUnderTheMaster) {
    auto mixer = AudioMixer::CreateDefault();
    auto master = mixer->FindGroup("Master");
    auto music = mixer->FindGroup("Music");
    auto sfx = mixer->FindGroup("SFX");
    ASSERT_TRUE(master && music && sfx);
    EXPECT_EQ(music->Parent(), master);
    EXPECT_EQ(sfx->Parent(), master);

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -20));
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -6.0206f));
    master->SetVolumeDecibels(-6.0206f);
    // A group's gain includes its parent's: 0.1 * 0.5 for the music, 0.5 * 0.5 for the effects.
    EXPECT_NEAR(music->Gain(), 0.05f, 1e-6f);
    EXPECT_NEAR(sfx->Gain(), 0.25f, 1e-6f);
    float value = 1;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -20);
}

TEST(AudioMixerTest, ParametersAreClampedAndUnknownOrNaNOnesRefused) {
    auto mixer = AudioMixer::CreateDefault();
    float value = 0;
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -500));
    mixer->GetFloat("MusicVolume", value);
    EXPECT_FLOAT_EQ(value, AudioMixer::MIN_DECIBELS);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", 99));
    mixer->GetFloat("MusicVolume", value);
    EXPECT_FLOAT_EQ(value, AudioMixer::MAX_DECIBELS);

    EXPECT_FALSE(mixer->SetFloat("musicvolume", 0)) << "names are exact";
    EXPECT_FALSE(mixer->GetFloat("Nope", value));
    EXPECT_FALSE(mixer->SetFloat("SFXVolume", std::nanf("")));
    // Nothing else here sets this parameter, so reading 0 shows that the NaN was not stored.
    mixer->GetFloat("SFXVolume", value);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST(AudioMixerTest, BuildingMistakesAreRefusedWithTheirNames) {
    auto mixer = AudioMixer::CreateDefault();
    auto other = AudioMixer::CreateDefault();
    EXPECT_THROW(mixer->AddGroup("Music", nullptr), std::invalid_argument);
    // Both mixers have a "Master", so the parent must belong to this mixer, not merely share a
    // name.
    EXPECT_THROW(mixer->AddGroup("Voices", other->FindGroup("Master")), std::invalid_argument);
    EXPECT_THROW(mixer->ExposeVolume("MusicVolume", mixer->FindGroup("SFX")), std::invalid_argument);
    try {
        mixer->ExposeVolume("Ambience", other->FindGroup("SFX"));
        FAIL() << "a group of another mixer was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Ambience"), std::string::npos) << e.what();
    }
}

}  // namespace
