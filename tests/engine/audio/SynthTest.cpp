#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"

#include "tests/engine/audio/SoundDescriptions.h"

namespace {

using engine::AudioClipPtr;
using engine::Synth;

using audiotest::ReadDescriptions;

class SynthAssetsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { clips = new std::vector<AudioClipPtr>(Synth::PrepareAssetSounds()); }
    static void TearDownTestSuite() {
        delete clips;
        clips = nullptr;
    }
    static inline std::vector<AudioClipPtr>* clips = nullptr;
};

TEST_F(SynthAssetsTest, EveryDescribedSoundIsAudibleUnclippedAndOfItsLength) {
    const auto described = ReadDescriptions();
    ASSERT_EQ(clips->size(), described.size());
    for (const AudioClipPtr& clip : *clips) {
        SCOPED_TRACE(clip->Name());
        auto d = described.find(clip->Name());
        // Has to be an ASSERT: the lines below dereference d, which would be the end iterator for
        // an undescribed clip.
        ASSERT_NE(d, described.end());
        // The tolerance is one sample period, because a clip holds whole samples while the
        // description may ask for a fraction of one.
        EXPECT_NEAR(clip->Length(), d->second.seconds, 1.0f / static_cast<float>(clip->Frequency()));

        double sumSquares = 0;
        float peak = 0;
        bool finite = true;
        for (float s : clip->Data()) {
            // Tracked separately because the peak cannot reveal a NaN: std::max(peak, NaN)
            // compares false and keeps the old peak.
            finite = finite && std::isfinite(s);
            sumSquares += static_cast<double>(s) * s;
            peak = std::max(peak, std::abs(s));
        }
        ASSERT_TRUE(finite);
        // Mean square in decibels; -30 dB is a mean square of 0.001, an RMS of about 0.032. The
        // tiny addend keeps the logarithm finite, so pure silence reads -300 dB and fails the next
        // check.
        const double rmsDb = 10 * std::log10(sumSquares / static_cast<double>(clip->Data().size()) + 1e-30);
        EXPECT_GT(rmsDb, -30) << "too quiet to hear over the music";
        EXPECT_LE(peak, Synth::PEAK + 1e-6f);
        // Loops are exempt, since their last sample runs on into the first instead of into
        // silence.
        if (!d->second.loop) {
            EXPECT_LT(std::abs(clip->Data().back()), 1e-3f) << "ends with a click";
        }
    }
}

// A music loop must not click where it comes round: its last and first samples are close.
TEST_F(SynthAssetsTest, LoopsJoinSmoothly) {
    for (const AudioClipPtr& clip : *clips) {
        // rfind with position 0 can match only at the start, so this is a prefix test. The name
        // decides here, not the loop flag of the description.
        if (clip->Name().rfind("bgm_", 0) != 0) continue;
        SCOPED_TRACE(clip->Name());
        EXPECT_LT(std::abs(clip->Data().back() - clip->Data().front()), 0.1f);
    }
}

TEST_F(SynthAssetsTest, EverySoundTheGamePlaysIsDescribed) {
    const char* names[] = {
        "bgm_Battle",       "bgm_Boss",           "sfx_Button",       "sfx_Bigbang",     "sfx_Buy",
        "sfx_Coin_Collect", "sfx_Freeze",         "sfx_Hit_Melee_1",  "sfx_Hit_Melee_2", "sfx_Hit_Range",
        "sfx_Lose",         "sfx_Merge",          "sfx_UFO",          "sfx_Warning",     "sfx_Win",
        "sfx_Gacha",        "sfx_merge_new_unit", "sfx_start_battle", "sfx_find_match",  "sfx_countdown",
        "sfx_Shot_Ranged",  "sfx_Rocket_Shot",    "sfx_Wheel_Spin"};
    for (const char* name : names)
        EXPECT_TRUE(std::any_of(clips->begin(), clips->end(), [&](const AudioClipPtr& c) {
            return c->Name() == name;
        })) << name;
}

// Two effects that sound alike are one effect too many: no two clips share their opening.
TEST_F(SynthAssetsTest, SoundsAreDistinct) {
    for (size_t i = 0; i < clips->size(); ++i)
        for (size_t j = i + 1; j < clips->size(); ++j) {
            const auto& a = (*clips)[i]->Data();
            const auto& b = (*clips)[j]->Data();
            // At most the first 4410 samples count, fewer if either clip is shorter, so two sounds
            // that part ways only later still fail.
            const size_t n = std::min({a.size(), b.size(), size_t{4410}});
            double diff = 0;
            double energy = 0;
            for (size_t k = 0; k < n; ++k) {
                diff += std::abs(a[k] - b[k]);
                energy += std::abs(a[k]) + std::abs(b[k]);
            }
            // diff lies between 0 and energy, so the test asks for at least a fifth of the
            // possible difference. A copy at 0.8 volume gives 0.2 against 0.2 * 1.8 = 0.36 and
            // fails; two silent openings also fail, as 0 is not greater than 0.
            EXPECT_GT(diff, 0.2 * energy) << (*clips)[i]->Name() << " and " << (*clips)[j]->Name();
        }
}

TEST(SynthTest, RenderingIsDeterministicAndFollowsTheDescription) {
    const char* text = R"({"sampleRate": 8000, "sounds": [
        {"name": "beep", "length": 0.5, "gain": 1,
         "voices": [{"wave": "square", "freq": 500, "attack": 0, "decay": 0, "sustain": 1, "release": 0}]},
        {"name": "late", "length": 1, "gain": 1,
         "voices": [{"wave": "sine", "freq": 200, "start": 0.5, "length": 0.25, "attack": 0, "release": 0}]},
        {"name": "beat", "tempo": 120, "bars": 1, "beatsPerBar": 2, "gain": 1,
         "voices": [{"wave": "saw", "notes": "A4 .", "step": 1, "gate": 1, "attack": 0, "sustain": 1,
                     "release": 0}]}
    ]})";
    auto first = Synth::PrepareBank(text, "test.json");
    auto second = Synth::PrepareBank(text, "test.json");
    ASSERT_EQ(first.size(), 3u);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->Data(), second[i]->Data());

    auto countNonZero = [](const std::vector<float>& d, size_t from, size_t to) {
        return std::count_if(d.begin() + static_cast<std::ptrdiff_t>(from),
                             d.begin() + static_cast<std::ptrdiff_t>(to),
                             [](float s) { return std::abs(s) > 1e-4f; });
    };
    const auto& beep = first[0]->Data();
    EXPECT_EQ(beep.size(), 4000u);
    EXPECT_NEAR(*std::max_element(beep.begin(), beep.end()), Synth::PEAK, 1e-4f)
        << "a full-scale square is limited";

    const auto& late = first[1]->Data();
    EXPECT_EQ(countNonZero(late, 0, 4000), 0) << "silent before its start";
    EXPECT_GT(countNonZero(late, 4000, 6000), 1500);
    EXPECT_EQ(countNonZero(late, 6010, 8000), 0) << "silent after its length";

    const auto& beat = first[2]->Data();  // one beat of A4, one of rest, at 120 bpm
    EXPECT_EQ(beat.size(), 8000u);
    EXPECT_GT(countNonZero(beat, 0, 4000), 3500);
    EXPECT_EQ(countNonZero(beat, 4010, 8000), 0);
}

TEST(SynthTest, MistakesInADescriptionSayWhereAndWhat) {
    struct Case {
        const char* sounds;
        const char* expected;
    };
    const Case cases[] = {
        {R"([{"name": "a", "length": 1, "voices": [{"wave": "sqaure"}]}])",
         "sound 'a' voice 1: unknown wave 'sqaure'"},
        {R"([{"name": "b", "tempo": 120, "bars": 1, "voices": [{"notes": "C4 H4"}]}])", "note 2 'H4'"},
        {R"([{"name": "c", "length": 1, "voices": [{"notes": "C4"}]}])",
         "sound 'c' voice 1: notes need the sound's tempo"},
        {R"([{"name": "d", "voices": [{}]}])", "sound 'd': give its length"},
        {R"([{"name": "e", "length": 1, "voices": []}])", "sound 'e': has no voices"},
        {R"([{"name": "f", "length": 1, "voices": [{}]}, {"name": "f", "length": 1, "voices": [{}]}])",
         "sound 'f' is described twice"},
        {R"([{"name": "g", "length": 1, "voices": [{"sustain": 2}]}])", "sound 'g' voice 1: sustain is 2"},
        {R"([{"name": "h", "length": 1, "voices": [{"freq": "high"}]}])", "sounds[0].voices[0].freq"},
        {R"([{"name": "i", "length": 99, "voices": [{}]}])", "sound 'i': length is 99"},
        {R"([{"name": "j", "length": 1, "voices": [{"start": 1}]}])", "sound 'j' voice 1: start is 1"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"sounds": )") + c.sounds + "}";
        try {
            Synth::ParseBank(text, "broken.json");
            ADD_FAILURE() << "accepted: " << c.sounds;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("broken.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

}  // namespace
