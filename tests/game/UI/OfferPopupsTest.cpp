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
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/PopupFixture.h"

namespace {

using namespace engine;
using Quillfen::Define;

// The offer popups of the game's templates over a live sound service, with the game's rewarded ads.
class OfferPopupsTest : public popuptest::PopupFixture, protected Quillfen::testing_profile::ShippedTables {
protected:
    OfferPopupsTest() {
        AddNewProfile(engine::GameObject::Create("UserData"));
        AudioClips::Register(
            AudioClip::FromFloat(Define::SoundName::SFX_BUTTON, std::vector<float>(800, 0.5f), 1, 8000));
        auto& sound = GameObject::Create("SoundManager").AddComponent<Oxbrace::SoundManager>();
        sound.SetData("");
        ads.Start();
        Quillfen::testing_main::CompleteMainScene();
        Quillfen::testing_main::CompleteGameScene();
        Frames(3);
    }
    // Its button sound is a clip of its own: a later test in this process finds the game's sounds again.
    ~OfferPopupsTest() override { AudioClips::Clear(); }

    static int ButtonSoundsPlayed() {
        auto& backend = dynamic_cast<HeadlessAudioBackend&>(AudioSystem::Backend());
        const std::vector<std::string> played = backend.PlayedClipNames();
        return static_cast<int>(std::count(played.begin(), played.end(), Define::SoundName::SFX_BUTTON));
    }

    rewardedtest::RewardedAds ads{*world};
};

// Each offer's ad button plays the button sound; an ad not earned leaves the popup open with the input
// free, and an earned one, reported with the offer's own placement, ends it.
TEST_F(OfferPopupsTest, EachAdButtonSoundsAsksForItsPlacementAndAnUnearnedAdChangesNothing) {
    struct Case {
        const char* view;
        const char* button;
        const char* placement;
        std::function<void(Quillfen::BasePopup&)> init;
    };
    const Case cases[] = {
        {Define::UIName::EXTRA_CASH_POPUP, "adsButton", Define::AdsPlacement::FLY_COIN_OFFER,
         [](Quillfen::BasePopup& p) {
             dynamic_cast<Quillfen::ExtraCashPopup&>(p).Init(320, nullptr, nullptr);
         }},
        {Define::UIName::EXTRA_UNIT_POPUP, "claimButton", Define::AdsPlacement::FLY_UNIT_OFFER,
         [](Quillfen::BasePopup& p) { dynamic_cast<Quillfen::ExtraUnitPopup&>(p).Init({}); }},
        {Define::UIName::SKILLS_OFFER_POPUP, "adsButton", Define::AdsPlacement::SKILLS_OFFER, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        auto& popup = OpenPopup<Quillfen::BasePopup>(c.view);
        if (c.init) c.init(popup);
        Seconds(1);  // popped in
        const int soundsBefore = ButtonSoundsPlayed();
        rewardedtest::RewardedAds::Next(sdk::EShowOutcome::ClosedEarly);
        Click(Center(ButtonOf(popup, c.button)));
        Frames(3);  // the sound loads by address
        EXPECT_EQ(ButtonSoundsPlayed(), soundsBefore + 1);
        Seconds(1.5);  // the closed ad's reward can come no more
        EXPECT_TRUE(Shown(popup));
        EXPECT_FALSE(Locked());

        rewardedtest::RewardedAds::Next(sdk::EShowOutcome::Completed);
        Click(Center(ButtonOf(popup, c.button)));
        Seconds(3);
        EXPECT_EQ(rewardedtest::RewardedAds::Earned(c.placement), 1);
        EXPECT_FALSE(Shown(popup));
        EXPECT_FALSE(Locked());
    }
}

}  // namespace
