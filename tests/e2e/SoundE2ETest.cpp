#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/OutputLimiter.h"
#include "engine/core/Time.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/GridData.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Offer/FlyOffersManager.h"
#include "game/PVP/PVPManager.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/LoudestBattle.h"

namespace {

using Quillfen::EGameState;
using Key = Quillfen::Define::SoundName;
using Voice = engine::HeadlessAudioBackend::Voice;

const std::string TUTORIAL = "UIRoot/Menu/GameTutorialMenu";
const std::string MENU = "UIRoot/Menu/GameMenu/buttonGroup";
const std::string RESULT_COLLECT = "UIRoot/Popup/ResultPopup/card/collectButton";
const std::string GACHA = "UIRoot/Popup/GachaPopup/card";
const std::string COLLECTION = "UIRoot/Popup/MyCollectionPopup/card";
const std::string SETTINGS = "UIRoot/Popup/SettingsPopup/card";
const std::string BOSS_LIST = "UIRoot/Popup/BossModePopup/card";
const std::string LADDER = "UIRoot/Popup/PVPRankingPopup/card";

// The ranged units' shot, the rocket's shot and the bonus wheel's sound are clips of the sound assets
// that the game plays as clips rather than by a key of its own.
constexpr const char* RANGED_SHOT = "sfx_Shot_Ranged";
constexpr const char* ROCKET_SHOT = "sfx_Rocket_Shot";
constexpr const char* WHEEL = "sfx_Wheel_Spin";

// How the sound service sends a sound out.
enum class EChannel {
    Music,   // the one music channel: looped, and a new music cuts the one before it off
    Effect,  // one of the pooled effect channels: once
    Wheel,   // the result screen's own looping source for its bonus wheel
};

struct Sound {
    const char* key;
    EChannel channel = EChannel::Effect;
    float gain = 1;               // at the speakers once any fade-in is done: volume x mixer group
    int times = 1;                // at least
    const char* orKey = nullptr;  // the game picks one of two at random
};

// One thing the player does (or, for an offer, the game does) and what they hear because of it.
struct Step {
    const char* action;
    std::function<void()> prepare;  // what leads up to it, whatever it sounds like
    std::function<void()> act;
    std::vector<Sound> heard;
};

bool IsMusic(const Voice& v) {
    return std::string_view(v.clipName).starts_with("bgm_");
}

// What came out of the speakers of a run: the recording back-end its boot chose.
class Speakers {
public:
    explicit Speakers(e2e::GameRun& run) : _run(run) {}

    void Play(const Step& step) {
        SCOPED_TRACE(step.action);
        if (step.prepare) step.prepare();
        if (::testing::Test::HasFatalFailure()) return;
        const engine::VoiceId musicBefore = PlayingMusic();
        const int64_t from = engine::Time::FrameCount();
        step.act();
        if (::testing::Test::HasFatalFailure()) return;
        for (const Sound& sound : step.heard) Expect(sound, from, musicBefore);
    }

    // The music voice playing now, 0 for none.
    engine::VoiceId PlayingMusic() const {
        for (const Voice* v : Audio().Playing())
            if (IsMusic(*v)) return v->id;
        return 0;
    }
    const Voice* Find(engine::VoiceId id) const { return Audio().Find(id); }

    // Every effect goes through the sound service's fixed set of channels: never more at once.
    void ExpectEffectsPooled(int channels) const {
        std::vector<std::pair<int64_t, int>> changes;  // frame, +1 start / -1 stop
        for (const Voice& v : Audio().Voices()) {
            if (IsMusic(v) || v.clipName == WHEEL) continue;
            changes.emplace_back(v.startFrame, +1);
            if (!v.playing) changes.emplace_back(v.stopFrame, -1);
        }
        std::sort(changes.begin(), changes.end());  // a stop sorts before a start of the same frame
        int playing = 0, most = 0;
        for (const auto& [frame, change] : changes) most = std::max(most, playing += change);
        EXPECT_GT(most, 1) << "the effects never overlapped";
        EXPECT_LE(most, channels) << "more effects at once than the sound service has channels";
    }

private:
    const engine::HeadlessAudioBackend& Audio() const { return _run.Audio(); }

    static bool Is(const Voice& v, const Sound& sound) {
        return v.clipName == sound.key || (sound.orKey && v.clipName == sound.orKey);
    }
    std::vector<engine::VoiceId> Since(const Sound& sound, int64_t frame) const {
        std::vector<engine::VoiceId> ids;
        for (const Voice& v : Audio().Voices())
            if (Is(v, sound) && v.startFrame >= frame) ids.push_back(v.id);
        return ids;
    }

    void Expect(const Sound& sound, int64_t from, engine::VoiceId musicBefore) {
        std::vector<engine::VoiceId> ids;
        const bool heard = _run.RunUntil(
            [&] {
                ids = Since(sound, from);
                return static_cast<int>(ids.size()) >= sound.times;
            },
            20 * 60);
        EXPECT_TRUE(heard) << sound.key << " was heard " << ids.size() << " times, not " << sound.times;
        if (ids.empty()) return;
        const engine::VoiceId id = ids.front();
        const Voice& voice = *Find(id);
        switch (sound.channel) {
            case EChannel::Music: {
                EXPECT_TRUE(voice.loop) << sound.key << " does not loop";
                if (const Voice* before = Find(musicBefore); before && before->id != id)
                    EXPECT_EQ(before->stopFrame, voice.startFrame)
                        << sound.key << " did not replace the music";
                // The game's music fades in over a second.
                _run.RunUntil([&] { return std::abs(Find(id)->gain - sound.gain) < 1e-3f; }, 2 * 60);
                EXPECT_NEAR(Find(id)->gain, sound.gain, 1e-3f) << sound.key;
                EXPECT_EQ(PlayingMusic(), id) << "another music plays over " << sound.key;
                break;
            }
            case EChannel::Effect:
                EXPECT_FALSE(voice.loop) << sound.key << " loops";
                EXPECT_NEAR(voice.gain, sound.gain, 1e-3f) << sound.key;
                if (const Voice* music = Find(musicBefore))
                    EXPECT_TRUE(music->playing || music->stopFrame > voice.startFrame)
                        << sound.key << " cut the music off";
                break;
            case EChannel::Wheel:
                EXPECT_TRUE(voice.loop) << sound.key << " does not loop";
                EXPECT_NEAR(voice.gain, sound.gain, 1e-3f) << sound.key;
                break;
        }
    }

    e2e::GameRun& _run;
};

void PlayAll(Speakers& speakers, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        speakers.Play(step);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

const Quillfen::UnitConfigSO& Units() {
    return *Quillfen::MainManager::I()->unitConfigSO;
}

void WaitClosed(e2e::GameRun& run, const std::string& path) {
    ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(path); }, 600)) << path << " stayed";
}

// A fresh profile's game, headless, with what it plays recorded.
class SoundE2E : public ::testing::Test {
protected:
    e2e::DataFolder data;
    e2e::GameRun run{data};
    e2e::GamePlayer player{run};
    Speakers speakers{run};
};

// A new player's first two levels and the home menu's buttons.
TEST_F(SoundE2E, TheTutorialAndTheHomeMenuSoundEachActionAsItHappens) {
    auto state = [&] { return player.State(); };

    const std::vector<Step> steps = {
        {"the game starts",
         nullptr,
         [&] { ASSERT_TRUE(player.ReachTheTutorialMenu()); },
         {{Key::BGM_BATTLE, EChannel::Music, 0.7f}}},
        {"the archer is bought",
         nullptr,
         [&] { player.Click(TUTORIAL + "/buyRangedButton"); },
         {{Key::SFX_BUY}}},
        {"the battle button is pressed",
         [&] { player.DragCell(12, 2); },
         [&] { player.Click(TUTORIAL + "/startButton"); },
         {{Key::SFX_BUTTON}}},
        {"the first battle is fought and won",
         nullptr,
         [&] { ASSERT_TRUE(run.RunUntil([&] { return state() == EGameState::Win; }, 120 * 60)); },
         {{RANGED_SHOT}, {Key::SFX_HIT_RANGE}, {Key::SFX_WIN}}},
        {"the result screen comes up",
         nullptr,
         [&] { ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(RESULT_COLLECT); }, 10 * 60)); },
         {{WHEEL, EChannel::Wheel}}},
        {"the reward is collected",
         nullptr,
         [&] {
             player.Click(RESULT_COLLECT);
             ASSERT_TRUE(run.RunUntil([&] { return state() == EGameState::Home; }, 10 * 60));
         },
         {{Key::SFX_BUTTON}, {Key::SFX_COIN_COLLECT}, {Key::BGM_BATTLE, EChannel::Music, 0.7f}}},
        {"the swordsman is bought",
         nullptr,
         [&] { player.Click(TUTORIAL + "/buyMeleeButton"); },
         {{Key::SFX_BUY}}},
        {"two swordsmen are merged into a new unit",
         nullptr,
         [&] { player.DragCell(12, 2); },
         {{Key::SFX_MERGE}, {Key::SFX_MERGE_NEW_UNIT}}},
        {"the new unit's popup is closed",
         nullptr,
         [&] { player.Click("UIRoot/Popup/MergeUnitPopup/card/okButton"); },
         {{Key::SFX_BUTTON}}},
        {"a unit is bought on the home menu",
         [&] {
             EXPECT_TRUE(player.Fight(TUTORIAL + "/startButton")) << "level 2 lost";
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(MENU + "/startButton"); }, 600));
             player.PutAwayWhatTheChainBrings();
         },
         [&] { player.Click(MENU + "/buyGroup/buyMeleeUnitButton"); },
         {{Key::SFX_BUY}}},
        {"the chest is spun for an ad",
         [&] { player.Click(MENU + "/gachaButton"); },
         [&] { player.Click(GACHA + "/claimButton"); },
         {{Key::SFX_GACHA}}},
        {"a skill is unlocked for an ad",
         [&] {
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Popup/FreeUnitPopup"); }, 20 * 60));
             player.Click("UIRoot/Popup/FreeUnitPopup/card/closeButton");
             WaitClosed(run, "UIRoot/Popup/FreeUnitPopup");
             player.Click(GACHA + "/closeButton");
             WaitClosed(run, GACHA);
             player.Click(MENU + "/myCollectionButton");
             player.Click(COLLECTION + "/skillTabButton");
         },
         [&] { player.Click(COLLECTION + "/skillScroll/content/skill1/unlockGroup/unlockButton"); },
         {{Key::SFX_BUY}}},
        {"the music is switched off",
         [&] {
             player.Click(COLLECTION + "/closeButton");
             WaitClosed(run, COLLECTION);
             player.Click(MENU + "/settingButton");
         },
         [&] { player.Click(SETTINGS + "/musicButton"); },
         {{Key::SFX_BUTTON}}},
    };
    PlayAll(speakers, steps);
    if (HasFatalFailure()) return;

    // Switched off, the music goes quiet at once and plays on, to come back where it is.
    const Voice* music = speakers.Find(speakers.PlayingMusic());
    ASSERT_NE(music, nullptr) << "switching the music off stopped it";
    EXPECT_EQ(music->gain, 0.0f);
    speakers.ExpectEffectsPooled(10);
}

// Offers and fights away from the campaign: the flying unit offer, a boss fight lost with the sound
// switched off (every effect still plays, silently), and a fight whose skills offer runs every skill.
TEST_F(SoundE2E, OffersBossesSkillsAndTheSoundSwitchSoundAsTheyShould) {
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& ui = *Oxbrace::UIManager::I();
    auto state = [&] { return player.State(); };
    auto ended = [&] { return state() == EGameState::Win || state() == EGameState::Lose; };
    auto putAwayPopups = [&] {
        for (Oxbrace::BaseUIView* view : ui.GetOpenedViewsInLayer(Oxbrace::EUILayer::Popup))
            view->CloseSelf(false);
        ASSERT_TRUE(run.RunUntil([&] { return !ui.IsPopupShown(); }, 600));
    };
    // Through the home menu's settings: the sound switch, then confirm.
    auto switchTheSound = [&] {
        player.Click(MENU + "/settingButton");
        player.Click(SETTINGS + "/soundButton");
        player.Click(SETTINGS + "/confirmButton");
        WaitClosed(run, SETTINGS);
    };

    const std::vector<Step> steps = {
        {"a unit offer flies across the home screen",
         nullptr,
         [] { Quillfen::FlyOffersManager::I()->StartUnitOffer(); },
         {{Key::SFX_UFO}}},
        {"the boss list opens",
         nullptr,
         [&] { player.Click(MENU + "/bossButton"); },
         {{Key::BGM_BOSS, EChannel::Music, 1}}},
        {"a boss fight is chosen",
         nullptr,
         [&] { player.Click(BOSS_LIST + "/fightButton"); },
         {{Key::SFX_WARNING}, {Key::BGM_BATTLE, EChannel::Music, 0.7f}}},
        {"the boss fight is lost with the sound switched off",
         [&] {
             ASSERT_TRUE(
                 run.RunUntil([&] { return !run.IsActive("UIRoot/Popup/BossWarningPopup"); }, 10 * 60));
             switchTheSound();
         },
         [&] {
             player.Click(MENU + "/startButton");
             ASSERT_TRUE(run.RunUntil(ended, 120 * 60));
             EXPECT_EQ(state(), EGameState::Lose) << "the first boss fell to the tutorial's army";
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(RESULT_COLLECT); }, 10 * 60));
         },
         {{Key::SFX_BUTTON, EChannel::Effect, 0},
          {Key::SFX_HIT_MELEE_1, EChannel::Effect, 0, 1, Key::SFX_HIT_MELEE_2},
          {Key::SFX_LOSE, EChannel::Effect, 0},
          {WHEEL, EChannel::Wheel, 0}}},
        {"a fight's skills offer is taken with the sound back on",
         [&] {
             player.Click(RESULT_COLLECT);
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(MENU + "/startButton"); }, 20 * 60));
             player.PutAwayWhatTheChainBrings();
             switchTheSound();
             // The skills offer comes in fights from the fifth level; two even armies that take their time.
             Quillfen::UserData::I()->SetCurLevel(4);
             player.Frames(60);
             putAwayPopups();
             auto enemies = Quillfen::GridData::Create(Units(), "K6,K6,K6,, ,,,, ,,,,");
             ASSERT_TRUE(enemies);
             Quillfen::GameManager::I()->enemyGrid->SpawnUnits(*enemies);
             for (const char* id : {"K6", "K6", "K6"})
                 Quillfen::PlayerController::I()->SpawnPlayerUnit(*Units().GetUnitData(id));
             player.Click(MENU + "/startButton");
             ASSERT_TRUE(
                 run.RunUntil([&] { return run.IsActive("BattleCanvas/skillsOfferButton"); }, 8 * 60));
             player.Click("BattleCanvas/skillsOfferButton", true);
         },
         [&] {
             player.Click("UIRoot/Popup/SkillsOfferPopup/card/adsButton");
             ASSERT_TRUE(run.RunUntil([&] { return state() == EGameState::Skill; }, 30 * 60));
             ASSERT_TRUE(run.RunUntil([&] { return state() != EGameState::Skill; }, 30 * 60));
         },
         {{Key::SFX_BIGBANG}, {Key::SFX_FREEZE}, {ROCKET_SHOT}, {Key::SFX_HIT_RANGE}}},
    };
    PlayAll(speakers, steps);
    if (HasFatalFailure()) return;
    speakers.ExpectEffectsPooled(10);
}

// The ladder: the search, the count to the fight, and the result's way home with the battle music.
TEST_F(SoundE2E, TheLadderSoundsItsSearchItsCountAndTheWayHome) {
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& game = *Quillfen::GameManager::I();
    const std::string pvpCollect = "UIRoot/Popup/PVPResultPopup/card/collectButton";

    const std::vector<Step> steps = {
        {"a ladder fight is asked for",
         [&] {
             Quillfen::UserData::I()->SetCurLevel(Quillfen::PVPManager::UNLOCK_LEVEL);
             for (const char* id : {"K10", "K10", "K10", "V10", "V10", "V10"})
                 Quillfen::PlayerController::I()->SpawnPlayerUnit(*Units().GetUnitData(id));
             player.Click(MENU + "/pvpButton");
             player.Click("UIRoot/Popup/SelectModePopup/card/activeGroup/startButton");
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(LADDER + "/fightButton"); }, 300));
         },
         [&] {
             player.Click(LADDER + "/fightButton");
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Menu/PVPMenu"); }, 60 * 10));
         },
         {{Key::SFX_BUTTON}, {Key::SFX_FIND_MATCH}}},
        {"the count runs to the fight",
         nullptr,
         [&] {
             ASSERT_TRUE(run.RunUntil([&] { return game.GameState.Value() != EGameState::Home; }, 60 * 12));
         },
         {{Key::SFX_COUNTDOWN, EChannel::Effect, 1, 3}, {Key::SFX_START_BATTLE}}},
        {"the won fight's result screen comes up",
         nullptr,
         [&] { ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(pvpCollect); }, 60 * 120)); },
         {{Key::SFX_WIN}, {WHEEL, EChannel::Wheel}}},
        {"the ladder points are collected and the way leads home",
         nullptr,
         [&] {
             player.Click(pvpCollect);
             ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(LADDER + "/fightButton"); }, 60 * 10));
         },
         {{Key::SFX_BUTTON}, {Key::BGM_BATTLE, EChannel::Music, 0.7f}}},
    };
    PlayAll(speakers, steps);
    if (HasFatalFailure()) return;
    speakers.ExpectEffectsPooled(10);
}

// The loudest battle, as the speakers would give it: a full board against a full army, every unit
// striking or shooting, hits landing together all the time, the music off. However many sounds meet,
// no sample comes near full scale and no wave is cut flat: the mix keeps its headroom and the limiter
// rounds the rest.
TEST_F(SoundE2E, TheLoudestBattleNeverReachesTheCeiling) {
    ASSERT_TRUE(player.ReachTheHomeMenu());
    e2e::ArrangeTheLoudestBattle();
    player.Frames(30);
    const double from = engine::Time::UnscaledSeconds();
    player.Click(MENU + "/startButton");
    ASSERT_TRUE(run.RunUntil(
        [&] { return player.State() == EGameState::Win || player.State() == EGameState::Lose; }, 120 * 60));
    const double to = engine::Time::UnscaledSeconds();
    const auto& voices = run.Audio().Voices();
    ASSERT_LT(voices.size(), engine::HeadlessAudioBackend::MAX_VOICES)
        << "the record forgot some of the fight";
    std::vector<double> starts;
    for (const Voice& v : voices)
        if (v.startTime >= from && !IsMusic(v)) starts.push_back(v.startTime);
    ASSERT_GT(starts.size(), 100u) << "a quiet fight";
    std::sort(starts.begin(), starts.end());
    size_t together = 0;  // the most sounds that began within a tenth of a second
    for (size_t i = 0, j = 0; i < starts.size(); ++i) {
        while (starts[i] - starts[j] > 0.1) ++j;
        together = std::max(together, i - j + 1);
    }
    EXPECT_GE(together, 6u) << "no volley of hits";

    const std::vector<float> mix = run.Audio().Mixdown(from, to);
    constexpr float FULL_SCALE = 32767;
    constexpr float OLD_CEILING = 31205 / FULL_SCALE;  // where the clipped mix sat before
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::fabs(sample));
    // Samples at the old ceiling, and runs of equal samples at the top on one speaker: a wave cut flat.
    size_t atTheTop = 0, longestRun = 0;
    size_t run[2] = {};
    for (size_t i = 0; i < mix.size(); ++i) {
        const float level = std::fabs(mix[i]);
        atTheTop += level >= OLD_CEILING ? 1 : 0;
        size_t& speaker = run[i % 2];
        speaker = i >= 2 && level >= 0.99f * peak && mix[i] == mix[i - 2] ? speaker + 1 : 0;
        longestRun = std::max(longestRun, speaker);
    }
    EXPECT_GT(peak, 0.5f) << "the fight is not loud";
    EXPECT_EQ(atTheTop, 0u) << "of " << mix.size() << " samples; the peak is " << peak * FULL_SCALE;
    EXPECT_LE(peak, engine::OutputLimiter::CEILING * 1.0001f);
    EXPECT_LT(longestRun, 2u) << "the loudest samples sit flat at the top";
}

}  // namespace
