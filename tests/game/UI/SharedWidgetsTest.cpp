/*
 * Checks three small widgets: the message popup, the screen fader and the coin bar. The first two
 * are opened through the UI service and watched over timed steps, with callbacks writing to a list
 * so that both their number and their moment can be checked. The coin bar is built directly on a
 * canvas and driven by the profile's displayed balance and by the game state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Core/GameManager.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/FaderUI.h"
#include "game/UI/Other/MessagePopup.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/UI/PopupFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using namespace engine;
using Quillfen::Define;

class SharedWidgetsTest : public popuptest::PopupFixture {
protected:
    SharedWidgetsTest() { Quillfen::testing_main::CompleteMainScene(); }
};

TEST_F(SharedWidgetsTest, MessagePopupShowsItsTextAndRunsItsActionOnceAfterClosing) {
    auto* popup = ui->Open<Quillfen::MessagePopup>(Define::UIName::MESSAGE_POPUP);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->UILayer(), Oxbrace::EUILayer::AlwaysOnTop);  // over the loading screen
    // One entry for each call, saying whether the popup was still on screen then. The list {false}
    // checked below therefore means exactly one call, made after closing.
    std::vector<bool> shownWhenCalled;
    popup->Init(Define::KeyText::INTERNET_NOT_AVAILABLE, [&] { shownWhenCalled.push_back(Shown(*popup)); });
    EXPECT_EQ(viewtest::Part<Label>(*popup, "messageText").text, "Internet not available");
    Seconds(1);
    Click(Center(viewtest::Part<Button>(*popup, "okButton")));
    Click(Center(viewtest::Part<Button>(*popup, "okButton")));  // a second press while it closes
    // The presses only start the closing; the action must wait for its end, which the next half
    // second covers.
    EXPECT_TRUE(shownWhenCalled.empty());
    Seconds(0.5);
    EXPECT_EQ(shownWhenCalled, std::vector<bool>{false});
    EXPECT_FALSE(Locked());
}

// The fader keeps real time, so it works the same while the game is paused.
TEST_F(SharedWidgetsTest, FaderCoversAndClearsTheScreenInOneRealSecondEach) {
    // With game time stopped, any progress seen below must come from real time.
    Time::SetTimeScale(0);
    auto* fader = ui->Open<Quillfen::FaderUI>(Define::UIName::FADER_UI);
    ASSERT_NE(fader, nullptr);
    const Image& curtain = viewtest::Part<Image>(*fader, "backgroundImage");
    std::vector<std::string> events;
    fader->FadeIn([&] { events.push_back("covered"); });
    EXPECT_FLOAT_EQ(curtain.color.a, 0);
    Seconds(0.5);
    // The bounds at the halfway point are loose on purpose of the check: the curtain must be on
    // its way, whatever the exact curve.
    EXPECT_GT(curtain.color.a, 0.1f);
    EXPECT_LT(curtain.color.a, 0.99f);
    EXPECT_TRUE(events.empty());
    // Brings the total to 1.05 seconds, just past the full second, so the curtain has arrived and
    // the callback has run.
    Seconds(0.55);
    EXPECT_FLOAT_EQ(curtain.color.a, 1);
    EXPECT_EQ(events, std::vector<std::string>{"covered"});

    // Notes whether the fader is still shown when called, which fixes the order: the callback runs
    // first, then the fader closes by itself.
    fader->FadeOut([&] { events.push_back(Shown(*fader) ? "cleared while open" : "cleared after close"); });
    // At 0.9 seconds nothing may have ended yet; the further 0.15 goes past the one-second mark.
    Seconds(0.9);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(Shown(*fader));
    Seconds(0.15);
    EXPECT_FLOAT_EQ(curtain.color.a, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"covered", "cleared while open"}));
    EXPECT_FALSE(Shown(*fader));
}

class CoinBarTest : public popuptest::PopupFixture {
protected:
    CoinBarTest() {
        user = &GameObject::Create("UserData").AddComponent<Quillfen::UserData>();
        game = &GameObject::Create("GameManager").AddComponent<Quillfen::GameManager>();
        game->SetEnabled(false);  // holds the game state; no level to spawn here
        // Puts a bare view in place of the shop, so the plus button can be tested without the
        // shop's own needs, and counts how often one is made. The function holds a pointer to this
        // fixture.
        Oxbrace::ViewTemplates::Register("ShopPopup", [this](Transform* parent) -> GameObject& {
            ++shopsMade;
            GameObject& go = GameObject::Create<RectTransform>("ShopPopup", parent);
            go.AddComponent<Oxbrace::BaseUIView>();
            return go;
        });
        RectTransform& canvas = MakeCanvas("Hud");
        Quillfen::testing_main::CompleteMainScene();
        World::BuildScope build(*world);
        bar = &Quillfen::CoinBar::Build(&canvas, Quillfen::ui::Anchor::Center(), {0, 800});
        bar->gameObject().SetActive(false);  // it first wakes when a test shows it
        plus = &viewtest::Part<Button>(*bar, "plusButton");
    }
    // The registration is static and its function refers to this fixture, so it must not outlive
    // it.
    ~CoinBarTest() override { Oxbrace::ViewTemplates::Unregister("ShopPopup"); }

    Quillfen::UserData* user = nullptr;
    Quillfen::GameManager* game = nullptr;
    Quillfen::CoinBar* bar = nullptr;
    Button* plus = nullptr;
    int shopsMade = 0;
};

TEST_F(CoinBarTest, ShowsTheShownBalanceWhileOnScreenInFullBelowAHundredThousand) {
    user->SetDisplayCoin(99999);
    bar->gameObject().SetActive(true);
    EXPECT_EQ(viewtest::Part<Label>(*bar, "text").text, "99999");  // written at once on enable
    // Shortened figures are cut, not rounded: 123456 reads 123.4K and not 123.5K.
    user->SetDisplayCoin(123456);
    EXPECT_EQ(viewtest::Part<Label>(*bar, "text").text, "123.4K");
    bar->gameObject().SetActive(false);
    // Changed while the bar is off; the label keeps its old text until the next activation reads
    // the balance afresh.
    user->SetDisplayCoin(2500000);
    EXPECT_EQ(viewtest::Part<Label>(*bar, "text").text, "123.4K");  // no longer listening
    bar->gameObject().SetActive(true);
    EXPECT_EQ(viewtest::Part<Label>(*bar, "text").text, "2.5M");
    // Activating a bar that is already active must leave it listening, as the next change shows.
    bar->gameObject().SetActive(true);
    user->SetDisplayCoin(7);
    EXPECT_EQ(viewtest::Part<Label>(*bar, "text").text, "7");
    EXPECT_TRUE(
        NearlyEqual(bar->IconPostion(), viewtest::PartObject(*bar, "icon").transform().Position().XY()));
}

TEST_F(CoinBarTest, PlusOpensTheShopOnlyOnTheHomeScreen) {
    using Quillfen::EGameState;
    bar->gameObject().SetActive(true);
    Frame();
    // Home comes last because the shop it opens stays up, and would make the check fail for any
    // state after it.
    for (EGameState state : {EGameState::PreBattle, EGameState::Skill, EGameState::Battle, EGameState::Win,
                             EGameState::Lose, EGameState::Home}) {
        // Sets the state without telling listeners, so nothing else in the game reacts to the
        // change.
        game->GameState.SetWithoutNotify(state);
        Click(Center(*plus));
        EXPECT_EQ(ui->IsSpecificViewShown("ShopPopup"), state == EGameState::Home) << static_cast<int>(state);
    }
    // The five refused clicks must not have made a shop in the background either.
    EXPECT_EQ(shopsMade, 1);
}

}  // namespace
