/*
 * Opens each offer popup in turn, presses its ad button and checks the button sound, the placement
 * requested and the popup's state after an ad that was not earned. The fixture replaces the ad
 * gate with a lambda that stores callbacks instead of answering, so a request stays open until
 * Answer is called. Sounds are read back from the headless audio backend's record of played clip
 * names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/GameObject.h"
#include "framework/Sound/SoundManager.h"
#include "game/Main/Define.h"
#include "game/UI/Offer/ExtraCashPopup.h"
#include "game/UI/Offer/ExtraUnitPopup.h"
#include "game/UI/Result/RewardGate.h"
#include "tests/game/UI/PopupFixture.h"

namespace {

using namespace engine;
using Quillfen::Define;
using Quillfen::RewardGate;

// The offer popups of the game's templates over a live sound service; the ad gate answers as the test
// says.
class OfferPopupsTest : public popuptest::PopupFixture {
protected:
    OfferPopupsTest() {
        // 800 samples on one channel at 8000 per second make a clip of a tenth of a second. It is
        // registered under the button sound's name, which ButtonSoundsPlayed later counts.
        AudioClips::Register(AudioClip::FromFloat(Define::SoundName::SFX_BUTTON, std::vector<float>(800, 0.5f), 1, 8000));
        auto& sound = GameObject::Create("SoundManager").AddComponent<Oxbrace::SoundManager>();
        sound.SetData("");
        RewardGate::scripted = [this](RewardGate::Callback callback, const std::string& placement) {
            placements.push_back(placement);
            pending.push_back(std::move(callback));
        };
        Frame();
    }
    // The gate is static and its lambda holds this fixture's pointer, so it must be emptied before
    // the fixture goes.
    ~OfferPopupsTest() override { RewardGate::scripted = nullptr; }

    void Answer(bool earned) {
        // The list is moved out before the calls, so a callback that asks for another ad appends
        // to pending and not to the vector being walked.
        auto callbacks = std::move(pending);
        pending.clear();
        for (auto& callback : callbacks) callback(earned);
    }
    // The count is a running total, so a caller compares it before and after an action. The
    // reference cast throws if the backend is not the headless one.
    static int ButtonSoundsPlayed() {
        auto& backend = dynamic_cast<HeadlessAudioBackend&>(AudioSystem::Backend());
        const std::vector<std::string> played = backend.PlayedClipNames();
        return static_cast<int>(std::count(played.begin(), played.end(), Define::SoundName::SFX_BUTTON));
    }

    std::vector<std::string> placements;
    std::vector<RewardGate::Callback> pending;
};

// Each offer's ad button plays the button sound, asks for its own placement, and an ad not earned
// leaves the popup open with the input free.
TEST_F(OfferPopupsTest, EachAdButtonSoundsAsksForItsPlacementAndAnUnearnedAdChangesNothing) {
    struct Case {
        const char* view;
        const char* button;
        const char* placement;
        // Left null for a popup that the test opens without handing it data; the loop checks it
        // before calling.
        std::function<void(Quillfen::BasePopup&)> init;
    };
    const Case cases[] = {
        {Define::UIName::EXTRA_CASH_POPUP, "adsButton", Define::AdsPlacement::FLY_COIN_OFFER,
         [](Quillfen::BasePopup& p) { dynamic_cast<Quillfen::ExtraCashPopup&>(p).Init(320, nullptr, nullptr); }},
        {Define::UIName::EXTRA_UNIT_POPUP, "claimButton", Define::AdsPlacement::FLY_UNIT_OFFER,
         [](Quillfen::BasePopup& p) { dynamic_cast<Quillfen::ExtraUnitPopup&>(p).Init({}); }},
        {Define::UIName::SKILLS_OFFER_POPUP, "adsButton", Define::AdsPlacement::SKILLS_OFFER, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Quillfen::BasePopup& popup = OpenPopup(c.view);
        if (c.init) c.init(popup);
        Seconds(1);  // popped in
        const int soundsBefore = ButtonSoundsPlayed();
        Click(Center(ButtonOf(popup, c.button)));
        Frames(3);  // the sound loads by address
        EXPECT_EQ(ButtonSoundsPlayed(), soundsBefore + 1);
        // A count of exactly one also shows that Answer emptied the list in the round before. It
        // is fatal because the next line reads the last placement.
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(placements.back(), c.placement);
        Answer(false);
        Frame();
        EXPECT_TRUE(Shown(popup));
        EXPECT_FALSE(Locked());
        // The popup is closed and given a second to go, so the next case's click at a screen
        // position does not meet it.
        popup.CloseSelf(false);
        Seconds(1);
    }
}

}  // namespace
